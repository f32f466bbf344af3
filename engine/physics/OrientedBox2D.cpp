/*
 * Tests turned rectangles for overlap by searching for an axis on which their projections are
 * apart.
 */
#include "engine/physics/OrientedBox2D.h"

#include <cmath>
#include <initializer_list>

namespace engine {

namespace {
// Half the box's extent along the unit axis `n`.
float Reach(const OrientedBox2D& b, const Vector2& n) {
  // An unturned box with half size (2, 1) reaches 2 along x.
  return b.halfSize.x * std::abs(glm::dot(b.axisX, n)) + b.halfSize.y * std::abs(glm::dot(b.axisY, n));
}
}  // namespace

float OrientedBox2D::minX() const { return center.x - Reach(*this, Vector2(1.f, 0.f)); }
float OrientedBox2D::maxX() const { return center.x + Reach(*this, Vector2(1.f, 0.f)); }

bool OrientedBox2D::Overlaps(const OrientedBox2D& other) const {
  Vector2 d = other.center - center;
  // For rectangles these four side directions are enough. The 1e-6 slack keeps touching boxes
  // overlapping despite rounding.
  for (const Vector2& n : {axisX, axisY, other.axisX, other.axisY})
    if (std::abs(glm::dot(d, n)) > Reach(*this, n) + Reach(other, n) + 1e-6f) return false;
  return true;
}

}  // namespace engine
