/*
 * Turns the hub's crouch toggle into a paired crouch and stand by reading the character's state
 * before each press. `wasGroundedOnEnter` carries the entry result over to the exit, so an entry
 * in mid-air makes the exit do nothing.
 */
#include "game/Movement/CrouchTriggerHandler.h"

#include "engine/character/CharacterController.h"
#include "engine/core/Log.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Movement/RideScene.h"

namespace game {

namespace {

// Prefers the controller held in the player's data and falls back to the component on the object;
// null when neither exists.
engine::CharacterController* CharacterControllerOf(engine::GameObject* player) {
  PlayerStateManager* players = RideScene::Players();
  PlayerData* data = players ? players->CurrentPlayerData(player) : nullptr;
  if (data && data->controller) return data->controller.Get();
  return player ? player->GetComponent<engine::CharacterController>() : nullptr;
}

void ToggleCrouch() {
  if (FiniteStateHandler* hub = RideScene::Hub()) hub->OnCrouchButtonClick();
}

}  // namespace

void CrouchTriggerHandler::PerformAction(engine::GameObject* player) {
  engine::CharacterController* controller = CharacterControllerOf(player);
  if (!controller) return;
  wasGroundedOnEnter = controller->isGrounded();
  // A player already crouching is left alone, since the toggle would stand them up; they are still
  // stood up on leaving.
  if (wasGroundedOnEnter && !controller->isCrouching()) ToggleCrouch();
}

void CrouchTriggerHandler::PerformActionOnExit(engine::GameObject* player) {
  if (!wasGroundedOnEnter) return;
  engine::CharacterController* controller = CharacterControllerOf(player);
  if (!controller || !controller->isGrounded() || !controller->isCrouching()) return;
  ToggleCrouch();
  engine::Log::Error("ignore");
}

void CrouchTriggerHandler::Bind(engine::ClassBinder<CrouchTriggerHandler>& b) {
  b.Field("inputAction", &CrouchTriggerHandler::inputAction)
      .Field("playerSelection", &CrouchTriggerHandler::playerSelection);
}

}  // namespace game
