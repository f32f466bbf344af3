#pragma once
// SplineMover: walks its object along a waypoint path while it is switched on.
//
// Each frame while enabled and holding a path, the object moves at `speed` units per second of
// scaled time from where it stands towards the next waypoint, then on to the following ones in
// order (a frame's distance carries over past a waypoint), turning its yaw to the way it goes when
// orientToPath is set. At the last waypoint it stops and reachedEnd() holds. Switching it off
// pauses the walk; on again, it goes on towards the same waypoint. Assigning a path (or clearing
// it) starts over from the path's first waypoint.
#include "engine/camera/WaypointPath.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class SplineMover : public Script {
 public:
  WaypointPath* path() const { return path_.Get(); }
  void SetPath(WaypointPath* p);
  void ClearPath() { SetPath(nullptr); }
  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }
  bool orientToPath() const { return orientToPath_; }
  void SetOrientToPath(bool on) { orientToPath_ = on; }
  // Index of the waypoint it walks towards.
  int currentPoint() const { return currentPoint_; }
  bool reachedEnd() const { return reachedEnd_; }

  void Update() override;

  static void Bind(ClassBinder<SplineMover>& b);

 private:
  Ref<WaypointPath> path_;
  float speed_ = 2.f;
  bool orientToPath_ = true;
  int currentPoint_ = 0;
  bool reachedEnd_ = false;
};

}  // namespace engine
