#pragma once
// A waypoint of a dolly path: a point in the path's local space and a roll about the path.
#include "engine/core/MathTypes.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

struct DollyWaypoint {
  Vector3 position{0, 0, 0};
  float roll = 0.f;  // degrees

  static void Bind(ClassBinder<DollyWaypoint>& b) {
    b.Field("position", &DollyWaypoint::position);
    b.Field("roll", &DollyWaypoint::roll);
  }
};

}  // namespace engine
