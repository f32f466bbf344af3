#pragma once
// The level's way into the customization screen: an interactive object that, set off by a player,
// hides the level's controls and loads the screen's scene additively, telling the screen which
// character to open on ("CC_Gender_Override": 0 for the female, 1 for the male). A failed load
// gives the controls back.
//
// Only one load runs at a time, and none while the screen's scene is loaded: leaving the volume
// mid-load clears `isLoading` (the trigger is idle again) but cannot start a second load.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Triggers/ITriggerable.h"

namespace game {

class CustomizationTriggerHandler : public engine::Script, public ITriggerable {
 public:
  TriggerAction inputAction = TriggerAction::None;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::None;
  engine::Ref<engine::GameObject> indicatorObject;
  engine::Ref<engine::Transform> playerTransformPosition;
  engine::Ref<engine::GameObject> currentPlayer;
  bool isLoading = false;

  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject* player) override;
  void OnActionButtonClicked();

  static void Bind(engine::ClassBinder<CustomizationTriggerHandler>& b);

 private:
  engine::Routine LoadCustomizationScene(engine::Ref<engine::GameObject> player);
  engine::Coroutine load_;
};

}  // namespace game
