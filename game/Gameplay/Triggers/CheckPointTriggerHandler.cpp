/*
 * Records this object's transform as the checkpoint on the triggering character's own controller,
 * then names that character as the one to revive.
 */
#include "game/Gameplay/Triggers/CheckPointTriggerHandler.h"

#include "engine/character/CharacterController.h"
#include "game/Gameplay/FiniteStateHandler.h"

namespace game {

void CheckPointTriggerHandler::PerformAction(engine::GameObject* player) {
  auto hub = FiniteStateHandler::instance;
  if (!hub || !hub->playerStateManager || !player) return;
  PlayerStateManager& players = *hub->playerStateManager;
  // Objects other than the two players are ignored, so they cannot end up in ReviveDeadPlayer.
  if (player != players.player1.Get() && player != players.player2.Get()) return;
  if (auto* controller = player->GetComponent<engine::CharacterController>()) controller->SetCheckpoint(transform());
  // Set even when the character has no controller to hold a checkpoint.
  players.ReviveDeadPlayer = player;
}

void CheckPointTriggerHandler::Bind(engine::ClassBinder<CheckPointTriggerHandler>& b) {
  b.Field("inputAction", &CheckPointTriggerHandler::inputAction)
      .Field("playerSelection", &CheckPointTriggerHandler::playerSelection);
}

}  // namespace game
