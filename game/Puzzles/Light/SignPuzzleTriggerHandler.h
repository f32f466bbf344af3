#pragma once
// SignPuzzleTriggerHandler: a ring's alignment sensor. It turns with the ring and counts as
// triggered while it overlaps a target volume tagged "SignTriggerPoint".
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"

namespace game {

class SignPuzzleTriggerHandler : public engine::Script {
 public:
  static constexpr const char* kTargetTag = "SignTriggerPoint";

  bool _isTrigger = false;
  engine::SceneEvent<> OnTriggerEnterEvent;
  engine::SceneEvent<> OnTriggerExitEvent;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  static void Bind(engine::ClassBinder<SignPuzzleTriggerHandler>& b);
};

}  // namespace game
