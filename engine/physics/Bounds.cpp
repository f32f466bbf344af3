/*
 * Converts corners to centre and half size, and tests overlap one axis at a time.
 */
#include "engine/physics/Bounds.h"

namespace engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
  // Corners at 2 and 6 give centre 4 and extent 2.
  center_ = (min + max) * 0.5f;
  extents_ = (max - min) * 0.5f;
}

bool Bounds::Intersects(const Bounds& other) const {
  Vector3 lo = min(), hi = max(), olo = other.min(), ohi = other.max();
  return lo.x <= ohi.x && olo.x <= hi.x && lo.y <= ohi.y && olo.y <= hi.y && lo.z <= ohi.z && olo.z <= hi.z;
}

}  // namespace engine
