#pragma once
// A path over the navigation mesh: its corners and how far it got.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class NavPathStatus {
  Complete,  // reaches the target, or the mesh point nearest it
  Partial,   // the target's mesh point cannot be reached: ends as near it as the mesh allows
  Invalid,   // no path: the start or the target is nowhere near the mesh
};

struct NavPath {
  NavPathStatus status = NavPathStatus::Invalid;
  // From the start on the mesh to the path's end; empty for an invalid path.
  std::vector<Vector3> corners;
  // The mesh point nearest the target asked for (the last corner of a complete path).
  Vector3 target{0.0f};

  float Length() const {
    float length = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) length += Vec3::Distance(corners[i - 1], corners[i]);
    return length;
  }
};

}  // namespace engine
