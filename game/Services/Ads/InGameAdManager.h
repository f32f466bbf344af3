#pragma once
// InGameAdManager: the in-level ad object. Set off by a player, it shows the in-game
// interstitial, has the hub re-arm the level's ad object after the remote delay (on the hub, so
// the wait outlives this object), and switches its own trigger off 1 s of game time later.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Triggers/ITriggerable.h"

namespace game {

class LevelHandler;

class InGameAdManager : public engine::Script, public ITriggerable {
 public:
  TriggerAction inputAction = TriggerAction::AutoAction;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::Both;
  engine::Ref<engine::GameObject> triggerParent;

  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject*) override { StartCoroutine(ShowAdSequence()); }
  void PerformActionOnExit(engine::GameObject*) override {}
  engine::Routine ShowAdSequence();

  // The level to re-arm: the indexed entry of the loader, else the loader's current level.
  static LevelHandler* LevelToRearm();

  static void Bind(engine::ClassBinder<InGameAdManager>& b);
};

}  // namespace game
