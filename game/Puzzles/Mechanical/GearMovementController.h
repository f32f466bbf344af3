#pragma once
// GearMovementController: moves an object along its path tween forwards or backwards while a push
// handle in rotation mode is turned one way or the other (0.3 of deflection or more), and pauses it
// otherwise. Stop volumes close one direction by `CanMoveForward` / `CanMoveBackward`.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/tween/TweenClip.h"
#include "game/Movement/PushingObject.h"
#include "game/Puzzles/Mechanical/PushSubscription.h"

namespace game {

class GearMovementController : public engine::Script {
 public:
  static constexpr float kMoveInput = 0.3f;

  engine::Ref<engine::TweenClip> pathTweenClip;
  engine::Ref<engine::TweenClip> tweenClip;
  std::vector<engine::Ref<PushingObject>> pushingObjects;
  engine::Ref<PushingObject> currentPushingObject;
  bool CanMoveForward = true;
  bool CanMoveBackward = true;
  bool IsMovingForward = true;
  bool IsMovingBackward = true;

  void OnSubscribeEvent();
  void SetMovementState(bool isForward, bool isBackward);
  void HandleObjectRotated(float input);
  void OnDestroy() override { subscription_.RemoveOne(); }

  static void Bind(engine::ClassBinder<GearMovementController>& b);

 private:
  PushSubscription subscription_;
};

}  // namespace game
