/*
 * Runs a hold and its release as two coroutines that share the cached player data, the cached IK
 * and the saved camera offset. PerformAction fills the caches and starts Hold, which registers
 * DoActionOnTriggerExit as the way out both in the saved player state and on the action button.
 * Other code can start that release directly too, so it has to cope with a handle that was never
 * held.
 */
#include "game/Puzzles/Light/MirrorTriggerHandler.h"

#include "engine/ui/Button.h"
#include "game/Gameplay/Triggers/LongInteraction.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/Light/LightSteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

engine::Wait MirrorTriggerHandler::Wait(float seconds) {
  // Exact float comparison works because the callers pass the same literals, 0.1f and 0.6f;
  // another value gets a new wait.
  if (seconds == 0.1f) return wait0_1;
  if (seconds == 0.6f) return wait0_6;
  return engine::WaitForSeconds(seconds);
}

void MirrorTriggerHandler::PerformAction(engine::GameObject* player) {
  cachedPlayerData = PuzzleSteps::DataOf(player);
  if (!cachedIK && cachedPlayerData && cachedPlayerData->fullBodyBipedIK) cachedIK = cachedPlayerData->fullBodyBipedIK;
  StartCoroutine(Hold(engine::Ref<engine::GameObject>(player)));
}

engine::Routine MirrorTriggerHandler::Hold(engine::Ref<engine::GameObject> player) {
  if (!player) co_return;
  Utilities::GetJoystickDirection(PlayerJoystick, joytickIndex);
  LightSteps::ShowJoystickAxes(false, true, joytickIndex);
  Utilities::FreezCharacterMovement(player.Get(), false);
  PuzzleSteps::SetActive(VirtualCameraObject, true);
  Utilities::SavePlayerState(PuzzleSteps::DataOf(LightSteps::Player1()), PlayerActionState::Action,
                             LongInteraction::ExitTo(this, &MirrorTriggerHandler::DoActionOnTriggerExit), false,
                             VirtualCameraObject.Get());
  if (playerTransformPosition) Utilities::MoveAndRotate(player->transform(), playerTransformPosition.Get(), 0.5f);
  // The move onto the stand is started but not awaited, so this pause is what separates it from
  // the IK setup. The player may vanish meanwhile, hence the second check.
  co_await Wait(0.6f);
  if (!player) co_return;
  if (cachedIK)
    Utilities::SetupIK(cachedIK.Get(), leftHandIK.Get(), leftElbowIK.Get(), rightHandIK.Get(), rightElbowIK.Get(), 1.f,
                       1.f, 1.f);
  if (mirrorHandler) mirrorHandler->SetEnabled(true);
  if (engine::Button* button = PuzzleSteps::ActionButton()) {
    button->gameObject()->SetActive(true);
    // Clearing first leaves this handle's release as the single listener, so a press doesn't also
    // fire an action bound earlier.
    button->onClick.RemoveAllListeners();
    // The listener can outlive the handle or the player; holding references lets a late press do
    // nothing.
    engine::Ref<MirrorTriggerHandler> self(this);
    button->onClick.AddListener([self, player] {
      if (self && player) self->StartCoroutine(self->DoActionOnTriggerExit(player.Get()));
    });
  }
  if (cachedPlayerData) {
    // Save the old offset before overwriting it, since the release restores it from here.
    _previousCameraOffset = cachedPlayerData->CameraOffset;
    cachedPlayerData->CameraOffset = _currentCameraOffset;
    LightSteps::RefreshCameraOffset();
  }
  PuzzleSteps::SendMilestone("_Objective_1_Mirror" + std::to_string(_mirrorIndex));
}

engine::Routine MirrorTriggerHandler::DoActionOnTriggerExit(engine::GameObject* who) {
  // The raw pointer is wrapped before the first wait, so the check after it can tell whether the
  // player still exists.
  engine::Ref<engine::GameObject> player(who);
  Utilities::GetJoystickDirection(game::PlayerJoystick::None, joytickIndex);
  LightSteps::ShowJoystickAxes(false, false, joytickIndex);
  PuzzleSteps::SetActive(VirtualCameraObject, false);
  Utilities::SavePlayerState(PuzzleSteps::DataOf(LightSteps::Player1()), PlayerActionState::Free, {}, true, nullptr);
  if (cachedIK) Utilities::ResetIK(cachedIK.Get());
  // The release is staggered: IK is dropped at once, movement comes back after 0.1 s, and the
  // mirror is disabled after 0.2 s.
  co_await Wait(0.1f);
  if (player) Utilities::FreezCharacterMovement(player.Get(), true);
  co_await Wait(0.1f);
  if (mirrorHandler) mirrorHandler->SetEnabled(false);
  PuzzleSteps::ShowActionButton(false);
  // This is null on a handle that was never held, so its release leaves the camera offset alone.
  if (cachedPlayerData) {
    cachedPlayerData->CameraOffset = _previousCameraOffset;
    LightSteps::RefreshCameraOffset();
  }
}

void MirrorTriggerHandler::Bind(engine::ClassBinder<MirrorTriggerHandler>& b) {
  using M = MirrorTriggerHandler;
  BindInteractive(b);
  b.Field("leftHandIK", &M::leftHandIK)
      .Field("leftElbowIK", &M::leftElbowIK)
      .Field("rightHandIK", &M::rightHandIK)
      .Field("rightElbowIK", &M::rightElbowIK)
      .Field("playerTransformPosition", &M::playerTransformPosition)
      .Field("mirrorHandler", &M::mirrorHandler)
      .Field("_currentCameraOffset", &M::_currentCameraOffset)
      .Field("_mirrorIndex", &M::_mirrorIndex)
      .Field("VirtualCameraObject", &M::VirtualCameraObject)
      .Field("joytickIndex", &M::joytickIndex)
      .Field("PlayerJoystick", &M::PlayerJoystick)
      .Method("DoActionOnTriggerExit", &M::DoActionOnTriggerExit);
}

}  // namespace game
