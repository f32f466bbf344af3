#pragma once
// A tween moving a transform (world or local position) along a path that starts where the
// transform is when the tween starts and goes through the given points, at an even speed.
// Relative points are offsets from that start. Incremental loops add the path's end-to-start
// offset per pass. From-tweens are not supported (the flag is ignored).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class PathTween : public TweenCore {
 public:
  PathTween(Transform* t, bool local, std::vector<Vector3> points, PathType type, double seconds);

 protected:
  void Startup() override;
  void Evaluate(float eased, int loopIndex) override;

 private:
  Ref<Transform> transform_;
  bool local_;
  std::vector<Vector3> given_;
  PathType type_;
  PathCurve curve_;
};

}  // namespace engine
