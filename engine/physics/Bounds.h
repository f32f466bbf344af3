#pragma once
// An axis-aligned box in world space (a collider's bounds). Touching boxes intersect.
#include "engine/core/MathTypes.h"

namespace engine {

class Bounds {
 public:
  Bounds() = default;
  Bounds(const Vector3& center, const Vector3& size) : center_(center), extents_(size * 0.5f) {}

  const Vector3& center() const { return center_; }
  const Vector3& extents() const { return extents_; }
  Vector3 size() const { return extents_ * 2.f; }
  Vector3 min() const { return center_ - extents_; }
  Vector3 max() const { return center_ + extents_; }
  void SetMinMax(const Vector3& min, const Vector3& max);

  bool Intersects(const Bounds& other) const;

 private:
  Vector3 center_{0.f, 0.f, 0.f};
  Vector3 extents_{0.f, 0.f, 0.f};
};

}  // namespace engine
