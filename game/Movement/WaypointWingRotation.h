#pragma once
// The wing bank the glider turns to once its cart is nearest a given track waypoint.
#include "engine/core/MathTypes.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

struct WaypointWingRotation {
  int waypointIndex = 0;
  engine::Vector3 rotationEuler{0.f, 0.f, 0.f};  // degrees

  static void Bind(engine::ClassBinder<WaypointWingRotation>& b) {
    b.Field("waypointIndex", &WaypointWingRotation::waypointIndex)
        .Field("rotationEuler", &WaypointWingRotation::rotationEuler);
  }
};

}  // namespace game
