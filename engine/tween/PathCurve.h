#pragma once
// A path through points, read by the fraction of its length travelled, so a tween along it moves
// at an even speed. Linear paths are straight segments; CatmullRom paths pass smoothly through
// every point (the ends reuse their own point as the outer control point).
// Keeps a table of lengths along the path (per segment, or per sample of curved segments).
#include <vector>

#include "engine/core/MathTypes.h"

namespace engine {

enum class PathType { Linear = 0, CatmullRom = 1 };

class PathCurve {
 public:
  PathCurve() = default;
  PathCurve(std::vector<Vector3> points, PathType type);

  // The point at `fraction` (clamped to 0..1) of the length.
  Vector3 PointAt(float fraction) const;
  float length() const { return lengths_.empty() ? 0.f : lengths_.back(); }
  const std::vector<Vector3>& points() const { return points_; }

 private:
  Vector3 OnSegment(size_t segment, float t) const;

  std::vector<Vector3> points_;
  PathType type_ = PathType::Linear;
  int samplesPerSegment_ = 1;
  std::vector<float> lengths_;  // cumulative, one per sample point (the first is 0)
};

}  // namespace engine
