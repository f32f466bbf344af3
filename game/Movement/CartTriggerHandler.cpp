/*
 * Connects the cart to the grab interaction: PerformAction starts EnablePushingObject, which opens
 * the interaction with this cart's grip, axis and joystick, and DisablePushingObject releases it.
 * The interaction is built on the cart's pushing flag and input controller, the same two fields
 * that the base class reads to drive the cart.
 */
#include "game/Movement/CartTriggerHandler.h"

#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/LevelHandler/LevelCompletion.h"
#include "game/Movement/PickupDropTriggerHandler.h"
#include "game/Movement/StatueSwordTrigger.h"

namespace game {

void CartTriggerHandler::PerformAction(engine::GameObject* player) {
  StartCoroutine(EnablePushingObject(engine::Ref<engine::GameObject>(player)));
}

engine::Routine CartTriggerHandler::EnablePushingObject(engine::Ref<engine::GameObject> player) {
  LongInteraction::Setup setup = LongInteraction::GripOf(*this);
  setup.axis = PlayerJoystick;
  setup.joystick = joytickIndex;
  setup.holdState = AnimationCraneStartPushAndPull;
  co_await interaction.Open(player, setup, LongInteraction::ExitTo(this, &CartTriggerHandler::DisablePushingObject));
  // The flag is read only after the wait, so a grab that leaves it false raises no event.
  if (IsPushingObjectEnabled) OnCustomAction.Invoke();
}

engine::Routine CartTriggerHandler::DisablePushingObject(engine::GameObject* player) {
  return interaction.Release(engine::Ref<engine::GameObject>(player));
}

// Starts the release and the level's ending without waiting for either; a missing player1 skips
// only the release.
void CartTriggerHandler::DisableCartControlOnPuzzleComplete() {
  auto hub = FiniteStateHandler::instance;
  if (hub && hub->playerStateManager && hub->playerStateManager->player1)
    StartCoroutine(DisablePushingObject(hub->playerStateManager->player1.Get()));
  if (puzzlecompletion) puzzlecompletion->StartCoroutine(puzzlecompletion->LevelCompletionSequence());
}

void CartTriggerHandler::Bind(engine::ClassBinder<CartTriggerHandler>& b) {
  using H = CartTriggerHandler;
  BindCart(b);
  b.Field("inputAction", &H::inputAction)
      .Field("playerSelection", &H::playerSelection)
      .Field("joytickIndex", &H::joytickIndex)
      .Method("DisablePushingObject", &H::DisablePushingObject)
      .Method("DisableCartControlOnPuzzleComplete", &H::DisableCartControlOnPuzzleComplete);
}

}  // namespace game
