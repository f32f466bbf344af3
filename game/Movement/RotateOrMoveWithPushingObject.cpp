/*
 * Supplies player 1's input to the shared follower; null makes MoveTransform treat the axis as
 * zero.
 */
#include "game/Movement/RotateOrMoveWithPushingObject.h"

#include "game/Gameplay/FiniteStateHandler.h"

namespace game {

engine::CharacterInput* RotateOrMoveWithPushingObject::MoveInput() const {
  auto hub = FiniteStateHandler::instance;
  if (!hub || !hub->playerStateManager) return nullptr;
  return hub->playerStateManager->player1Data.input.Get();
}

}  // namespace game
