/*
 * Rations input with a shared time stamp, halts a character and records a player's interaction.
 * FreezInput builds on FreezCharacterMovement: it locks the inputs, then puts controller and
 * animator into a grounded, motionless pose. SavePlayerState writes the game-wide flags before it
 * looks at the player record, so they change even when the record is null.
 */
#include "game/Gameplay/Utilities.h"

#include "engine/anim/Animator.h"
#include "engine/character/CharacterController.h"
#include "engine/character/CharacterInput.h"
#include "engine/core/Time.h"
#include "game/Gameplay/AppConstant.h"

namespace game {

float Utilities::_lastInputTime = 0.f;
float Utilities::_cooldownDuration = 0.5f;

bool Utilities::CanProcessInput() {
  float now = engine::Time::unscaledTime();
  // With a cooldown of 0.5 and a last accepted input at 10.0, a call at 10.4 is refused and leaves
  // the stamp alone, while one at 10.6 passes and becomes the new stamp.
  if (now - _lastInputTime > _cooldownDuration) {
    _lastInputTime = now;
    return true;
  }
  return false;
}

void Utilities::FreezCharacterMovement(engine::GameObject* character, bool isFreez) {
  if (!character) return;
  auto* input = character->GetComponent<engine::CharacterInput>();
  if (!input) return;
  input->horizontalInput().useInput = isFreez;
  input->verticalInput().useInput = isFreez;
  input->jumpInput().useInput = isFreez;
}

void Utilities::FreezInput(engine::GameObject* character) {
  if (!character) return;
  auto* controller = character->GetComponent<engine::CharacterController>();
  if (!controller) return;
  FreezCharacterMovement(character, false);
  controller->SetIsGrounded(true);
  if (engine::Animator* a = controller->animator()) {
    a->SetBool("IsGrounded", true);
    a->SetFloat("InputMagnitude", 0.f);
  }
  // Runs last, so the motor update sees the locked inputs and the grounded flag.
  controller->UpdateMotor();
}

void Utilities::SavePlayerState(PlayerData* _player, PlayerActionState _state, PlayerData::PlayerAction action,
                                bool _isPlayerControlEnable, engine::GameObject* _virtualCamera) {
  if (_state == PlayerActionState::Action) {
    AppConstant::IsPlayerInAction = true;
    AppConstant::IsPlayerControlEnable = _isPlayerControlEnable;
    if (!_player) return;
    _player->virtualCamera = _virtualCamera;
  } else {
    AppConstant::IsPlayerInAction = false;
    AppConstant::IsPlayerControlEnable = _isPlayerControlEnable;
    if (!_player) return;
    _player->virtualCamera = nullptr;
  }
  _player->currentAction = std::move(action);
  _player->playerActionState = _state;
}

void Utilities::Reset() {
  _lastInputTime = 0.f;
  _cooldownDuration = 0.5f;
}

}  // namespace game
