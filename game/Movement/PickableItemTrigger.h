#pragma once
// PickableItemTrigger: a light carry: the item snaps to the character's block hold point and is let
// go at the next use. `isHeld` is one flag for every pickable item.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Triggers/ITriggerable.h"

namespace game {

class PickableItemTrigger : public engine::Script, public ITriggerable {
 public:
  TriggerAction _inputAction = TriggerAction::GetButtonDown;
  PlayerPerformTriggerAction _playerSelection = PlayerPerformTriggerAction::Both;
  engine::Ref<engine::Rigidbody> rb;
  static bool isHeld;

  void Awake() override;
  PlayerPerformTriggerAction PlayerTriggerAction() override { return _playerSelection; }
  TriggerAction Action() override { return _inputAction; }
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}

  static void Reset() { isHeld = false; }
  static void Bind(engine::ClassBinder<PickableItemTrigger>& b);

 private:
  engine::Routine UseNextFrame(engine::Ref<engine::GameObject> player);
};

}  // namespace game
