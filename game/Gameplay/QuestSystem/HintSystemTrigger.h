#pragma once
// HintSystemTrigger: the hint book standing in the level. Setting it off walks the player to the
// reading spot and opens the book over its own camera; closing the book gives play back and,
// when the current task's hint was bought, shows that task's ghost hint for 3 s.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Triggers/ITriggerable.h"

namespace game {

class HintSystemTrigger : public engine::Script, public ITriggerable {
 public:
  TriggerAction inputAction = TriggerAction::GetButtonDown;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::Both;
  engine::Ref<engine::GameObject> _indicatorObject;
  engine::Ref<engine::Transform> _playerTransformPosition;
  engine::Ref<engine::GameObject> _hintSystemVirtualCamera;

  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}

  engine::Routine OpenHintBook(engine::Ref<engine::Transform> player);
  engine::Routine CloseHintBook();

  static void Bind(engine::ClassBinder<HintSystemTrigger>& b);
};

}  // namespace game
