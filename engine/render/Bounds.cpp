/*
 * Box arithmetic that converts centre and size to corners for the tests, and back through
 * SetMinMax.
 */
#include "engine/render/Bounds.h"

#include <glm/common.hpp>

namespace engine {

void Bounds::SetMinMax(const Vector3& lo, const Vector3& hi) {
  center = (lo + hi) * 0.5f;
  size = hi - lo;
}

// A default box is the origin point, so adding (4,0,0) gives centre (2,0,0) and size (4,0,0).
void Bounds::Encapsulate(const Vector3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }

bool Bounds::Contains(const Vector3& p) const {
  Vector3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
  Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

}  // namespace engine
