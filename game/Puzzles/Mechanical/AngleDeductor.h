#pragma once
// AngleDeductor: hands the number of a passing marker to a push follower's rotation step.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class RotateOrMoveWithPushingObject;

class AngleDeductor : public engine::Script {
 public:
  engine::Ref<RotateOrMoveWithPushingObject> rotateOrMoveWithPushingObject;
  bool isFirstTransform = true;

  void OnTriggerEnter(engine::Collider* other) override;

  static void Bind(engine::ClassBinder<AngleDeductor>& b);
};

}  // namespace game
