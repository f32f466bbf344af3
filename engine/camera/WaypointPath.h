#pragma once
// A path for movers: waypoints as transforms, in order. With no waypoints listed, the path
// object's children are its waypoints, in sibling order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {


class WaypointPath : public Component {
 public:
  // The waypoints that still exist.
  std::vector<Transform*> waypoints() const;
  int waypointCount() const { return static_cast<int>(waypoints().size()); }
  void SetWaypoints(std::vector<Ref<Transform>> list) { waypoints_ = std::move(list); }
  // Their world positions now.
  std::vector<Vector3> GetPathPoints() const;

  static void Bind(ClassBinder<WaypointPath>& b) { b.Field("waypoints", &WaypointPath::waypoints_); }

 private:
  std::vector<Ref<Transform>> waypoints_;
};

}  // namespace engine
