#pragma once
// WorldShape: a collider's shape placed in the world, and the exact geometry that queries and
// trigger tests run on.
//
// Guarantees: every test is closed (touching counts as overlapping); a ray or a swept sphere that
// starts inside a shape, or within kStartSkin of its surface, does not hit it, so a ray leaving a
// surface it just hit does not hit that surface again. Box normals are the box's own face axes,
// so a face hit reports exactly the rotated axis (e.g. the object's forward or its reverse).
// Assumes unit ray directions and a unit rotation. Boxes are oriented; a capsule is the set of
// points within `radius` of its inner segment; a sphere is a capsule without a segment.
#include "engine/core/MathTypes.h"
#include "engine/physics/Bounds.h"

namespace engine {

struct ShapeHit {
  float distance = 0.f;
  Vector3 point{0.f, 0.f, 0.f};
  Vector3 normal{0.f, 0.f, 0.f};
};

struct WorldShape {
  enum class Kind { Box, Sphere, Capsule };
  static constexpr float kStartSkin = 1e-4f;

  static WorldShape Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents);
  static WorldShape Sphere(const Vector3& center, float radius);
  // `axis` is the local axis of the segment: 0 x, 1 y, 2 z.
  static WorldShape Capsule(const Vector3& center, const Quaternion& rotation, int axis, float radius,
                            float halfSegment);

  Kind kind = Kind::Box;
  Vector3 center{0.f, 0.f, 0.f};
  Quaternion rotation{1.f, 0.f, 0.f, 0.f};
  Vector3 halfExtents{0.5f, 0.5f, 0.5f};  // box
  float radius = 0.5f;                    // sphere, capsule
  float halfSegment = 0.f;                // capsule: half the distance between its cap centres
  int axis = 1;                           // capsule

  // Capsule segment ends (both the centre for a sphere).
  Vector3 SegmentStart() const;
  Vector3 SegmentEnd() const;

  Bounds bounds() const;
  bool Contains(const Vector3& point, float skin = 0.f) const;
  // The nearest point of the solid shape: the point itself when it lies inside.
  Vector3 ClosestPoint(const Vector3& point) const;
  float DistanceTo(const Vector3& point) const;  // 0 inside

  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, ShapeHit& hit) const;
  // A sphere of `sweepRadius` moved from `origin`; hit.distance is how far its centre travelled and
  // hit.point the touching point on this shape.
  bool SphereCast(const Vector3& origin, float sweepRadius, const Vector3& direction, float maxDistance,
                  ShapeHit& hit) const;
  bool Overlaps(const WorldShape& other) const;
};

}  // namespace engine
