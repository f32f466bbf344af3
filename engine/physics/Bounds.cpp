#include "engine/physics/Bounds.h"

#include <cmath>

namespace engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
  center_ = (min + max) * 0.5f;
  extents_ = (max - min) * 0.5f;
}

bool Bounds::Contains(const Vector3& point) const {
  Vector3 d = point - center_;
  return std::abs(d.x) <= extents_.x && std::abs(d.y) <= extents_.y && std::abs(d.z) <= extents_.z;
}

bool Bounds::Intersects(const Bounds& other) const {
  Vector3 lo = min(), hi = max(), olo = other.min(), ohi = other.max();
  return lo.x <= ohi.x && olo.x <= hi.x && lo.y <= ohi.y && olo.y <= hi.y && lo.z <= ohi.z && olo.z <= hi.z;
}

}  // namespace engine
