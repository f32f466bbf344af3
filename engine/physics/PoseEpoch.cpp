/*
 * Detects movement anywhere by touching a private transform and comparing the version it draws
 * with the previous reading, which each call replaces.
 */
#include "engine/physics/PoseEpoch.h"

namespace engine {

PoseEpoch::PoseEpoch() {
  Transform other;
  unsigned long long a = Read();
  other.SetLocalPosition(Vector3(0.f, 0.f, 0.f));
  unsigned long long b = other.poseVersion();
  unsigned long long c = Read();
  shared_ = a < b && b < c;
  last_ = c;
}

unsigned long long PoseEpoch::Read() {
  probe_.SetLocalPosition(Vector3(0.f, 0.f, 0.f));
  return probe_.poseVersion();
}

bool PoseEpoch::Moved() {
  unsigned long long now = Read();
  // The probe's own touch uses one version: after 41, reading 42 means nothing else changed.
  bool moved = !shared_ || now != last_ + 1;
  last_ = now;
  return moved;
}

}  // namespace engine
