#pragma once
// The ride camera's follow offset while the glider's cart is nearest a given track waypoint.
#include "engine/core/MathTypes.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

struct CameraOffsetChange {
  int waypointIndex = 0;
  engine::Vector3 offset{0.f, 0.f, 0.f};

  static void Bind(engine::ClassBinder<CameraOffsetChange>& b) {
    b.Field("waypointIndex", &CameraOffsetChange::waypointIndex).Field("offset", &CameraOffsetChange::offset);
  }
};

}  // namespace game
