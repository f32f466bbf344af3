#pragma once
// GearRotator: moves an object from waypoint to waypoint at a speed proportional to a push
// handle's deflection. It always heads for its current waypoint, whichever way the handle turns;
// on arrival the sign of the input picks the next or the previous one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Movement/PushingObject.h"
#include "game/Puzzles/Mechanical/PushSubscription.h"

namespace game {

class GearRotator : public engine::Script {
 public:
  static constexpr float kArrivedDistance = 0.2f;

  std::vector<engine::Ref<engine::Transform>> waypoints;
  float moveSpeed = 5.f;
  float turnSpeed = 5.f;
  int currentWaypointIndex = 0;
  bool isMovingForward = true;  // declared; not read
  bool allowRotation = true;
  std::vector<engine::Ref<PushingObject>> pushingObjects;
  engine::Ref<PushingObject> currentPushingObject;

  void OnSubscribeEvent();
  void HandleObjectRotated(float input);
  void OnDestroy() override { subscription_.RemoveOne(); }

  static void Bind(engine::ClassBinder<GearRotator>& b);

 private:
  PushSubscription subscription_;
};

}  // namespace game
