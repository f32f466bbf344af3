#pragma once
// CartTriggerHandler: the grab of the cart (the long interaction). The action button releases the
// character that grabbed it, whoever is controlled at the press.
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Triggers/ITriggerable.h"
#include "game/Gameplay/Triggers/LongInteraction.h"
#include "game/Movement/CartController.h"

namespace game {

class CartTriggerHandler : public CartController, public ITriggerable {
 public:
  TriggerAction inputAction = TriggerAction::GetButtonDown;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::Both;
  JoytickIndex joytickIndex = JoytickIndex::player1Joystick;

  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}

  engine::Routine DisablePushingObject(engine::GameObject* player);
  void DisableCartControlOnPuzzleComplete();

  static void Bind(engine::ClassBinder<CartTriggerHandler>& b);

 protected:
  engine::GameObject* Driver() const override { return interaction.player(); }

 private:
  engine::Routine EnablePushingObject(engine::Ref<engine::GameObject> player);

  LongInteraction interaction{*this, IsPushingObjectEnabled, playerInputController};
};

}  // namespace game
