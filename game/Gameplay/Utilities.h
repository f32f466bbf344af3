#pragma once
// Gameplay helpers shared by many components. This holds the ones the hub and the gameplay
// screen need: the input debounce, the movement input locks and the interaction record.
//
// CanProcessInput keeps one time stamp of unscaled time for the character switch and the hint
// book's buttons together, so it works while the game is paused and a press on either within
// 0.5 s of the last accepted one is refused.
#include "engine/core/GameObject.h"
#include "game/Gameplay/Player/PlayerData.h"

namespace game {

class Utilities {
 public:
  Utilities() = delete;

  static float _lastInputTime;
  static float _cooldownDuration;

  static bool CanProcessInput();
  // true lets the character's horizontal, vertical and jump inputs act; false locks them.
  static void FreezCharacterMovement(engine::GameObject* character, bool isFreez);
  // Locks the inputs and stands the character still at once.
  static void FreezInput(engine::GameObject* character);
  static void SavePlayerState(PlayerData* _player, PlayerActionState _state, PlayerData::PlayerAction action,
                              bool _isPlayerControlEnable, engine::GameObject* _virtualCamera);

  static void Reset();
};

}  // namespace game
