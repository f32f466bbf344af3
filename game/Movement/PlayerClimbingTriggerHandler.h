#pragma once
// PlayerClimbingTriggerHandler: a zone that sets the entering player's free climbing to
// `isEnter`, 0.5 s after the entry, whatever the player did meanwhile.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Triggers/ITriggerable.h"

namespace game {

class PlayerClimbingTriggerHandler : public engine::Script, public ITriggerable {
 public:
  static constexpr float kDelay = 0.5f;

  TriggerAction inputAction = TriggerAction::None;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::None;
  bool isEnter = false;

  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}

  engine::Routine SetFreeClimb(engine::Ref<engine::GameObject> player);

  static void Bind(engine::ClassBinder<PlayerClimbingTriggerHandler>& b);
};

}  // namespace game
