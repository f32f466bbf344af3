#pragma once
// NavGeometry: the solids a navigation mesh is built from, as world-space triangles. Each solid
// keeps its own triangle range and box, so a tile rasterizes only the solids over it. Faces are
// wound the way Recast reads an outward normal, so the top of a box is ground and its sides are
// walls.
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class NavGeometry {
 public:
  struct Solid {
    int firstTriangle = 0;
    int triangleCount = 0;
    Vector3 min{0.0f}, max{0.0f};
  };

  // An oriented box: 12 triangles.
  void AddBox(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents);
  // Boxes as they are; a sphere or a capsule as the box around it.
  void AddShape(const WorldShape& shape);

  bool empty() const { return solids_.empty(); }
  const std::vector<float>& vertices() const { return vertices_; }  // x, y, z per vertex
  const std::vector<int>& triangles() const { return triangles_; }  // three vertex indices each
  const std::vector<Solid>& solids() const { return solids_; }
  Vector3 min() const { return min_; }
  Vector3 max() const { return max_; }

 private:
  std::vector<float> vertices_;
  std::vector<int> triangles_;
  std::vector<Solid> solids_;
  Vector3 min_{0.0f}, max_{0.0f};
};

}  // namespace engine
