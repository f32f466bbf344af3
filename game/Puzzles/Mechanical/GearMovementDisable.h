#pragma once
// GearMovementDisable: a volume in which a "Stone" takes the joystick away from a push handle:
// while one stays inside, the linked pushing object ignores its input; when it leaves, it listens
// again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class PushingObject;

class GearMovementDisable : public engine::Script {
 public:
  static constexpr const char* kStoneTag = "Stone";

  engine::Ref<PushingObject> pushingObject;

  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  static void Bind(engine::ClassBinder<GearMovementDisable>& b);
};

}  // namespace game
