#pragma once
// A box in the world's x-y plane, turned about z. Touching boxes overlap.
#include "engine/core/MathTypes.h"

namespace engine {

struct OrientedBox2D {
  Vector2 center{0.f, 0.f};
  Vector2 axisX{1.f, 0.f};  // unit
  Vector2 axisY{0.f, 1.f};  // unit, at right angles to axisX
  Vector2 halfSize{0.5f, 0.5f};

  float minX() const;
  float maxX() const;
  bool Overlaps(const OrientedBox2D& other) const;
};

}  // namespace engine
