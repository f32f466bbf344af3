/*
 * Turns each shape into an oriented box and appends its 8 vertices and 12 triangles to arrays that
 * all solids share. AddShape picks the half extents, and AddBox makes the corners, bounds and
 * faces. Triangle indices count from the start of the shared vertex array, not from the solid's
 * own corners.
 */
#include "engine/nav/NavGeometry.h"

#include <algorithm>
#include <array>

#include "engine/core/Math.h"

namespace engine {
namespace {
// Recast's normal of (a, b, c) is (b - a) x (c - a); flips the pair when it points inwards.
void Wind(std::array<int, 3>& tri, const std::array<Vector3, 8>& v, const Vector3& outward) {
  Vector3 n = glm::cross(v[tri[1]] - v[tri[0]], v[tri[2]] - v[tri[0]]);
  if (glm::dot(n, outward) < 0.0f) std::swap(tri[1], tri[2]);
}
}  // namespace

void NavGeometry::AddBox(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents) {
  // Corner i has its x, y, z sign from bits 0, 1, 2.
  std::array<Vector3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    Vector3 local((i & 1) ? halfExtents.x : -halfExtents.x, (i & 2) ? halfExtents.y : -halfExtents.y,
                  (i & 4) ? halfExtents.z : -halfExtents.z);
    corners[static_cast<size_t>(i)] = center + Quat::Rotate(rotation, local);
  }
  Solid solid;
  // Read before this box's triangles are added: after one box the array holds 36 indices, so the
  // second starts at triangle 12.
  solid.firstTriangle = static_cast<int>(triangles_.size() / 3);
  solid.triangleCount = 12;
  solid.min = solid.max = corners[0];
  for (const Vector3& c : corners) {
    solid.min = glm::min(solid.min, c);
    solid.max = glm::max(solid.max, c);
  }
  // Must be taken before the corners go in; for a second box it is 24 / 3 = 8.
  const int base = static_cast<int>(vertices_.size() / 3);
  for (const Vector3& c : corners) vertices_.insert(vertices_.end(), {c.x, c.y, c.z});
  // Each face: the axis it faces along and the bit that axis sets.
  for (int axis = 0; axis < 3; ++axis)
    for (int side = 0; side < 2; ++side) {
      // For the +x face, bit is 1, a is 2, b is 4 and on is 1, giving triangles (1, 3, 7) and (1,
      // 7, 5).
      const int bit = 1 << axis, a = 1 << ((axis + 1) % 3), b = 1 << ((axis + 2) % 3);
      const int on = side ? bit : 0;
      Vector3 outward(0.0f);
      outward[axis] = side ? 1.0f : -1.0f;
      outward = Quat::Rotate(rotation, outward);
      std::array<std::array<int, 3>, 2> tris{{{on, on | a, on | a | b}, {on, on | a | b, on | b}}};
      for (auto& t : tris) {
        // Both sides of an axis list their corners in the same order, so one of them faces inwards
        // until its triangles are flipped.
        Wind(t, corners, outward);
        for (int k : t) triangles_.push_back(base + k);
      }
    }
  // The first solid replaces the zero defaults, which would otherwise stretch the bounds to the
  // origin.
  min_ = solids_.empty() ? solid.min : glm::min(min_, solid.min);
  max_ = solids_.empty() ? solid.max : glm::max(max_, solid.max);
  solids_.push_back(solid);
}

void NavGeometry::AddShape(const WorldShape& shape) {
  switch (shape.kind) {
    case WorldShape::Kind::Box:
      AddBox(shape.center, shape.rotation, shape.halfExtents);
      return;
    case WorldShape::Kind::Sphere:
      AddBox(shape.center, shape.rotation, Vector3(shape.radius));
      return;
    case WorldShape::Kind::Capsule: {
      Vector3 half(shape.radius);
      // Only the capsule's own axis grows: radius 0.5 and halfSegment 1 on axis 1 give (0.5, 1.5,
      // 0.5).
      half[shape.axis] += shape.halfSegment;
      AddBox(shape.center, shape.rotation, half);
      return;
    }
  }
}

}  // namespace engine
