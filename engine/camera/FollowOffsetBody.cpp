/*
 * Places a camera at an offset from a target: the gap from the previous position to the wanted
 * point is turned into the binding frame, shrunk there per axis, and turned back to world space.
 */
#include "engine/camera/FollowOffsetBody.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

float FollowOffsetBody::DampFraction(float d, float dt) {
  if (d <= 0.f) return 1.f;
  if (dt <= 0.f) return 0.f;
  // With d = 1 and dt = 0.5 this is 1 - 100^-0.5 = 0.9; a second such step leaves 0.1 * 0.1 = 0.01
  // of the gap, the same as one step of 1 second.
  return 1.f - std::exp(-std::log(100.f) * dt / d);
}

Quaternion FollowOffsetBody::Frame(const Transform& target) const {
  if (binding_ == FollowBinding::WorldSpace) return Quat::Identity;
  Vector3 f = target.forward();
  f.y = 0.f;
  // A target facing straight up or down has no heading once y is dropped, so the world axes stand
  // in.
  if (Vec3::SqrMagnitude(f) < 1e-10f) return Quat::Identity;
  return Quat::LookRotation(Vec3::Normalize(f), Vec3::Up);
}

Vector3 FollowOffsetBody::Solve(const Transform& target, const Vector3* previous, float dt) const {
  Quaternion frame = Frame(target);
  Vector3 desired = target.position() + Quat::Rotate(frame, followOffset_);
  if (!previous) return desired;
  Vector3 gap = Quat::Rotate(Quat::Inverse(frame), desired - *previous);
  gap.x *= DampFraction(damping_.x, dt);
  gap.y *= DampFraction(damping_.y, dt);
  gap.z *= DampFraction(damping_.z, dt);
  return *previous + Quat::Rotate(frame, gap);
}

}  // namespace engine
