/*
 * All draws come from one generator state shared by the whole process, so integers, floats and
 * vectors consume a single sequence, and an extra draw shifts everything that follows it.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {
namespace {
// xorshift128: small, fast and the same sequence on every machine.
struct State {
  uint32_t x = 123456789, y = 362436069, z = 521288629, w = 88675123;
} s;

uint32_t Next() {
  uint32_t t = s.x ^ (s.x << 11);
  s.x = s.y;
  s.y = s.z;
  s.z = s.w;
  s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
  return s.w;
}
}  // namespace

void Random::InitState(uint32_t seed) {
  // Seed 0 still works: y becomes 1, whereas an all-zero state would produce zeros forever.
  s.x = seed;
  s.y = s.x * 1812433253u + 1;
  s.z = s.y * 1812433253u + 1;
  s.w = s.z * 1812433253u + 1;
  for (int i = 0; i < 8; ++i) Next();
}

void Random::ResetState() { s = State{}; }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The 64-bit difference cannot overflow: -2147483648 to 2147483647 gives a span of 4294967295,
  // too large for int.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

float Random::value() { return static_cast<float>(Next() / 4294967295.0); }

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

Vector3 Random::insideUnitSphere() {
  // Redraws points that fall outside the sphere, so one call may use more than three draws.
  for (;;) {
    Vector3 v(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (v.x * v.x + v.y * v.y + v.z * v.z <= 1.f) return v;
  }
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    Vector2 v(Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (v.x * v.x + v.y * v.y <= 1.f) return v;
  }
}

}  // namespace engine
