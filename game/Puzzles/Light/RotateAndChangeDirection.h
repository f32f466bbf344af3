#pragma once
// RotateAndChangeDirection: the rotation pad beside a detector. A player on it gets the gameplay
// panel's rotation button (not while a carry holds); each press turns the target a quarter turn
// from its nearest quarter, wrapping to 0 at 360, and relights the detector's tile.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/Light/GridBlockDetectorHandler.h"

namespace game {

class RotateAndChangeDirection : public engine::Script {
 public:
  engine::Ref<engine::Transform> targetObject;
  float rotationStep = 90.f;
  float rotationDuration = 0.3f;
  engine::Ref<GridBlockDetectorHandler> gridBlockDetectorHandler;
  float currentYRotation = 0.f;
  bool isRotating = false;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void SetRotationButton(bool canShow);
  void RotateBy90();
  // The yaw a turn from `yaw` ends at.
  float NextYaw(float yaw) const;

  static void Bind(engine::ClassBinder<RotateAndChangeDirection>& b);

 private:
  engine::Routine Turn();
};

}  // namespace game
