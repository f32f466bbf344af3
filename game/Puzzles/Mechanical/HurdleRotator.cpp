/*
 * Splits a turn into request and motion: the two rotate methods shift targetAngle and raise
 * isRotating, and Update turns the wheel until it arrives and lowers the flag. Requests made
 * during a turn are dropped, not queued.
 */
#include "game/Puzzles/Mechanical/HurdleRotator.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

namespace {

// Modulo 360, then moved into (-180, 180] (values below -180 after the modulo stay as they are).
float SignedDegrees(float degrees) {
  // For example, 450 becomes 90 and 270 becomes -90.
  float a = std::fmod(degrees, 360.f);
  return a > 180.f ? a - 360.f : a;
}

}  // namespace

void HurdleRotator::Update() {
  if (!isRotating) return;
  float current = SignedDegrees(transform()->localEulerAngles().z);
  float next = engine::Mathf::MoveTowardsAngle(current, targetAngle, rotationSpeed * engine::Time::deltaTime());
  transform()->SetLocalEulerAngles({0.f, 0.f, next});
  // Both sides are reduced because the target is not wrapped: a target of 450 is reached at an
  // angle of 90.
  if (engine::Mathf::Approximately(SignedDegrees(next), SignedDegrees(targetAngle))) isRotating = false;
}

void HurdleRotator::RotateClockwise() {
  if (isRotating) return;
  isRotating = true;
  // Counts from the previous target rather than the measured angle, so small errors do not add up
  // over many steps.
  targetAngle += 90.f;
}

void HurdleRotator::RotateCounterClockwise() {
  if (isRotating) return;
  isRotating = true;
  targetAngle -= 90.f;
}

bool HurdleRotator::IsTeethAligned() const {
  // Reads the live angle, so the answer can be true in mid-turn. With the defaults, 355 becomes -5
  // and just counts as aligned.
  float z = SignedDegrees(transform()->localEulerAngles().z);
  float d = SignedDegrees(z - teethAlignedAngle);
  return std::fabs(d) <= angleThreshold;
}

void HurdleRotator::Bind(engine::ClassBinder<HurdleRotator>& b) {
  using H = HurdleRotator;
  b.Field("rotationSpeed", &H::rotationSpeed)
      .Field("targetAngle", &H::targetAngle)
      .Field("isRotating", &H::isRotating)
      .Field("teethAlignedAngle", &H::teethAlignedAngle)
      .Field("angleThreshold", &H::angleThreshold)
      .Method("RotateClockwise", &H::RotateClockwise)
      .Method("RotateCounterClockwise", &H::RotateCounterClockwise)
      .Method("IsTeethAligned", &H::IsTeethAligned);
}

}  // namespace game
