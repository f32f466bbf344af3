#pragma once
// A half-line: an origin and a unit direction (normalised on construction; zero stays zero).
#include "engine/core/Math.h"

namespace engine {

struct Ray {
  Ray() = default;
  Ray(const Vector3& origin, const Vector3& direction) : origin(origin), direction(Vec3::Normalize(direction)) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }

  Vector3 origin{0.f, 0.f, 0.f};
  Vector3 direction{0.f, 0.f, 1.f};
};

}  // namespace engine
