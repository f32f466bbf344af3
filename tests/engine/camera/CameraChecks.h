#pragma once
// The point comparison the camera tests share: a camera counts as there within a millimetre.
#include "engine/core/Math.h"

namespace camera_test {

inline bool Near(const engine::Vector3& a, const engine::Vector3& b, float eps = 1e-3f) {
  return engine::Vec3::Distance(a, b) < eps;
}

}  // namespace camera_test
