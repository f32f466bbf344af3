/*
 * Pairs the ITriggerable contract with scene-set fields: the two getters report who may act and
 * how, and PerformAction then switches off the referenced object.
 */
#pragma once
// An interactive object that switches a scene object off when set off.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Triggers/ITriggerable.h"

namespace game {

class DisableObjectOnTrigger : public engine::Script, public ITriggerable {
 public:
  TriggerAction inputAction = TriggerAction::None;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::None;
  // May be empty; PerformAction then logs a warning and changes nothing.
  engine::Ref<engine::GameObject> objectToDisable;

  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject* player) override;
  // Leaving does nothing, so the object is not switched back on here.
  void PerformActionOnExit(engine::GameObject*) override {}

  static void Bind(engine::ClassBinder<DisableObjectOnTrigger>& b);
};

}  // namespace game
