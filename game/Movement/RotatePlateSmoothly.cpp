/*
 * Moves its records by the currently controlled character's input and logs where each step turn
 * will end.
 */
#include "game/Movement/RotatePlateSmoothly.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/Gameplay/FiniteStateHandler.h"

namespace game {

// Looked up for each move, so a switch of character counts from the next event.
engine::CharacterInput* RotatePlateSmoothly::MoveInput() const {
  auto hub = FiniteStateHandler::instance;
  if (!hub || !hub->playerStateManager) return nullptr;
  PlayerStateManager* players = hub->playerStateManager.Get();
  engine::Transform* controlled = players->CurrentPlayer();
  PlayerData* data = controlled ? players->CurrentPlayerData(controlled->gameObject()) : nullptr;
  return data ? data->input.Get() : nullptr;
}

void RotatePlateSmoothly::OnStepStart(const engine::Quaternion& end) {
  engine::Log::Info("End Rotation Value: " + engine::ToString(end));
}

}  // namespace game
