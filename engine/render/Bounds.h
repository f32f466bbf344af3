#pragma once
// An axis-aligned box by centre and size.
#include "engine/core/MathTypes.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

struct Bounds {
  Vector3 center{0, 0, 0};
  Vector3 size{0, 0, 0};

  Vector3 extents() const { return size * 0.5f; }
  Vector3 min() const { return center - extents(); }
  Vector3 max() const { return center + extents(); }
  void SetMinMax(const Vector3& lo, const Vector3& hi);
  // Grows the box to hold the point.
  void Encapsulate(const Vector3& p);
  // Faces count as inside.
  bool Contains(const Vector3& p) const;
  // Touching counts as intersecting.
  bool Intersects(const Bounds& other) const;

  static void Bind(ClassBinder<Bounds>& b) {
    b.Field("center", &Bounds::center);
    b.Field("size", &Bounds::size);
  }
};

}  // namespace engine
