#pragma once
// CrouchTriggerHandler: a low zone. A player entering it on the ground crouches, and stands up
// again leaving it on the ground. It works through the hub's crouch toggle, which acts on player 2,
// so the zone is meant for player 2.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Triggers/ITriggerable.h"

namespace game {

class CrouchTriggerHandler : public engine::Script, public ITriggerable {
 public:
  TriggerAction inputAction = TriggerAction::None;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::None;
  bool wasGroundedOnEnter = false;

  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject* player) override;

  static void Bind(engine::ClassBinder<CrouchTriggerHandler>& b);
};

}  // namespace game
