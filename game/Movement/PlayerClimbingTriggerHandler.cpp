/*
 * Starts a delayed routine for each use that sets the enabled state of the player's FreeClimb
 * component.
 */
#include "game/Movement/PlayerClimbingTriggerHandler.h"

#include "engine/character/FreeClimb.h"

namespace game {

void PlayerClimbingTriggerHandler::PerformAction(engine::GameObject* player) {
  if (player) StartCoroutine(SetFreeClimb(player));
}

engine::Routine PlayerClimbingTriggerHandler::SetFreeClimb(engine::Ref<engine::GameObject> player) {
  co_await engine::WaitForSeconds(kDelay);
  // The player may be destroyed during the wait, so the Ref is tested again; a player without
  // FreeClimb is left unchanged.
  if (!player) co_return;
  if (auto* climb = player->GetComponent<engine::FreeClimb>()) climb->SetEnabled(isEnter);
}

void PlayerClimbingTriggerHandler::Bind(engine::ClassBinder<PlayerClimbingTriggerHandler>& b) {
  b.Field("inputAction", &PlayerClimbingTriggerHandler::inputAction)
      .Field("playerSelection", &PlayerClimbingTriggerHandler::playerSelection)
      .Field("isEnter", &PlayerClimbingTriggerHandler::isEnter);
}

}  // namespace game
