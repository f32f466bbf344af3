#pragma once
// What a camera shows: where it is, where it looks, and how wide.
#include "engine/core/Math.h"
#include "engine/core/MathTypes.h"

namespace engine {

struct CameraState {
  Vector3 position{0, 0, 0};
  Quaternion rotation{1, 0, 0, 0};
  float fieldOfView = 60.f;

  // Position and field of view linearly, rotation along the shortest arc.
  static CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
    return {Vec3::LerpUnclamped(a.position, b.position, t), Quat::Slerp(a.rotation, b.rotation, t),
            Mathf::LerpUnclamped(a.fieldOfView, b.fieldOfView, t)};
  }
};

}  // namespace engine
