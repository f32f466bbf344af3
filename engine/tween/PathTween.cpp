/*
 * Startup builds the curve from the transform's current position and the given points, and
 * Evaluate looks up a point on it for each eased value and writes it back.
 */
#include "engine/tween/PathTween.h"

namespace engine {

PathTween::PathTween(Transform* t, bool local, std::vector<Vector3> points, PathType type, double seconds)
    : transform_(t), local_(local), given_(std::move(points)), type_(type) {
  duration = seconds;
}

void PathTween::Startup() {
  const Vector3 start = local_ ? transform_->localPosition() : transform_->position();
  std::vector<Vector3> points{start};
  for (const Vector3& p : given_) points.push_back(relative ? start + p : p);
  curve_ = PathCurve(std::move(points), type_);
}

void PathTween::Evaluate(float eased, int loopIndex) {
  Transform* t = transform_.Get();
  if (!t) return;
  // PointAt clamps, so an ease that overshoots stops at the path's end.
  Vector3 p = curve_.PointAt(eased);
  // With loopIndex 2 and a path from x = 0 to x = 5, the pass is shifted by 10.
  if (loopType == LoopType::Incremental)
    p += (curve_.points().back() - curve_.points().front()) * static_cast<float>(loopIndex);
  if (local_) t->SetLocalPosition(p);
  else t->SetPosition(p);
}

}  // namespace engine
