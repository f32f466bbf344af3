/*
 * Fixes a player to a handle and turns craneMidArea from that player's stick. Hold prepares the
 * player and raises _isTowerLightControllerEnable as its last step, Update turns the head only
 * while that flag is up, and TowerLightControllerDisable lowers it and takes the preparations
 * back. The three share the flag, the animator and tpInput, so a step added to Hold needs its
 * counterpart in the release.
 */
#include "game/Puzzles/Light/TowerLightController.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "game/Gameplay/Player/PlayerData.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Gameplay/Triggers/LongInteraction.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/Light/LightSteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void TowerLightController::PerformAction(engine::GameObject* player) {
  // Kept in a field because Update and the release both drive the same animator after this call
  // has returned.
  _playerAnim = PuzzleSteps::AnimatorOf(player);
  StartCoroutine(Hold(engine::Ref<engine::GameObject>(player)));
}

engine::Routine TowerLightController::Hold(engine::Ref<engine::GameObject> player) {
  // Leaves before anything is changed, so an empty player needs no release.
  if (!player) co_return;
  LightSteps::ShowJoystickAxes(true, false, JoytickIndex::player1Joystick);
  PuzzleSteps::SetActive(indicator, false);
  LightSteps::SetSwitchInteractable(false);
  PuzzleSteps::SetActive(LightTowerCamera, true);
  // Hands over the release routine as the exit for this state, together with the tower camera. The
  // release makes the same call with Free, an empty exit and no camera.
  Utilities::SavePlayerState(PuzzleSteps::DataOf(LightSteps::Player1()), PlayerActionState::Action,
                             LongInteraction::ExitTo(this, &TowerLightController::TowerLightControllerDisable), true,
                             LightTowerCamera.Get());
  PlayerData* data = PuzzleSteps::DataOf(player.Get());
  SetControllers(data, false);
  tpInput = data ? data->input : engine::Ref<engine::CharacterInput>();
  if (engine::Button* button = PuzzleSteps::ActionButton()) {
    // Only the release: the dispatcher's binding would set the handle off again.
    button->onClick.RemoveAllListeners();
    // The listener checks this Ref, since the button can outlive the controller. The player to
    // release is looked up at the moment of the press, not captured here.
    engine::Ref<TowerLightController> self(this);
    button->onClick.AddListener([self] {
      if (self) self->StartCoroutine(self->TowerLightControllerDisable(LightSteps::ControlledPlayer()));
    });
  }
  engine::Transform* body = player->transform();
  if (playerTransformPosition) {
    body->SetParent(playerTransformPosition.Get(), true);
    PuzzleSteps::WalkOnto(body, playerTransformPosition.Get(), 1.f);
  }
  if (_playerAnim) _playerAnim->PlayInFixedTime(LongInteraction::kHoldState, -1, 0.f);
  // Optional: a player without body IK still holds and turns the handle, only without the hand
  // targets.
  if (data && data->fullBodyBipedIK)
    Utilities::SetupIK(data->fullBodyBipedIK.Get(), leftHandIK.Get(), leftElbowIK.Get(), rightHandIK.Get(),
                       rightElbowIK.Get(), rotationWeight, positionWeight, bendGoalWeight);
  // Until this wait ends the flag is down, so the stick turns nothing yet.
  co_await engine::WaitForSeconds(1.f);
  PuzzleSteps::ShowActionButton(true);
  _isTowerLightControllerEnable = true;
}

void TowerLightController::Update() {
  TriggerHandler::Update();
  if (!_isTowerLightControllerEnable) return;
  const float dt = engine::Time::deltaTime();
  // Eases the animator value towards the stick value read in the previous frame. At the default
  // speed of 20 the step is dt * 10, so at dt 0.02 it moves 0.2 a frame and goes from 0 to 1 in
  // five frames.
  iVertical = engine::Mathf::MoveTowards(iVertical, inputVertical, dt * LightTowerRotationSpeed * 0.5f);
  // The stick as it stands this frame: letting go stops the head at once; only the animator eases.
  inputVertical = tpInput ? tpInput->verticalInput().GetAxisRaw() : 0.f;
  if (_playerAnim) {
    _playerAnim->SetFloat("InputVertical", iVertical);
    _playerAnim->SetFloat("InputMagnitude", 1.f);
  }
  // The sign puzzle turns about the local Y axis, the tower about local Z. With the stick at 1,
  // speed 20 and dt 0.02, the turn is -0.4 about that axis in one frame.
  const engine::Vector3 axis = isSignMatchPuzzle ? engine::Vector3{0.f, -1.f, 0.f} : engine::Vector3{0.f, 0.f, -1.f};
  if (craneMidArea) craneMidArea->Rotate(axis * (inputVertical * LightTowerRotationSpeed * dt), engine::Space::Self);
  // The sound needs full deflection; a value such as 0.5 still turns the head but goes to
  // StopSound.
  if (inputVertical == 1.f || inputVertical == -1.f) PuzzleSteps::PlaySound("crane_rotate", 1.f, 1.f, true);
  else PuzzleSteps::StopSound();
}

// Reverses Hold for the player passed in. Everything except the camera is undone before the wait,
// so the player is free at once. It is also bound by name below, so renaming it breaks anything
// that calls it through the binder.
engine::Routine TowerLightController::TowerLightControllerDisable(engine::GameObject* who) {
  engine::Ref<engine::GameObject> player(who);
  LightSteps::ShowJoystickAxes(false, false, JoytickIndex::player1Joystick);
  Utilities::SavePlayerState(PuzzleSteps::DataOf(LightSteps::Player1()), PlayerActionState::Free, {}, true, nullptr);
  LightSteps::SetSwitchInteractable(true);
  PlayerData* data = PuzzleSteps::DataOf(who);
  SetControllers(data, true);
  tpInput = data ? data->input : engine::Ref<engine::CharacterInput>();
  if (player) player->transform()->SetParent(nullptr, true);
  PuzzleSteps::ShowActionButton(false);
  _isTowerLightControllerEnable = false;
  if (data && data->fullBodyBipedIK) Utilities::ResetIK(data->fullBodyBipedIK.Get());
  // Update stops writing these once the flag is down, so without the reset InputMagnitude would
  // stay at 1.
  if (_playerAnim) {
    _playerAnim->SetFloat("InputHorizontal", 0.f);
    _playerAnim->SetFloat("InputVertical", 0.f);
    _playerAnim->SetFloat("InputMagnitude", 0.f);
    _playerAnim->PlayInFixedTime(LongInteraction::kLetGoState, -1, 0.f);
  }
  engine::Ref<engine::GameObject> camera = LightTowerCamera;
  // The tower camera stays on for this second while the let-go state starts playing.
  co_await engine::WaitForSeconds(1.f);
  PuzzleSteps::SetActive(camera, false);
}

void TowerLightController::Bind(engine::ClassBinder<TowerLightController>& b) {
  using T = TowerLightController;
  b.Base<TriggerHandler>();
  BindInteractive(b);
  // The state of a running hold (the flag, tpInput, the animator and both input values) is not
  // bound, since Hold and Update fill it at run time.
  b.Field("LightTowerRotationSpeed", &T::LightTowerRotationSpeed)
      .Field("LightTowerCamera", &T::LightTowerCamera)
      .Field("playerTransformPosition", &T::playerTransformPosition)
      .Field("positionWeight", &T::positionWeight)
      .Field("rotationWeight", &T::rotationWeight)
      .Field("bendGoalWeight", &T::bendGoalWeight)
      .Field("craneMidArea", &T::craneMidArea)
      .Field("rightHandIK", &T::rightHandIK)
      .Field("rightElbowIK", &T::rightElbowIK)
      .Field("leftHandIK", &T::leftHandIK)
      .Field("leftElbowIK", &T::leftElbowIK)
      .Field("indicator", &T::indicator)
      .Field("isSignMatchPuzzle", &T::isSignMatchPuzzle)
      .Method("TowerLightControllerDisable", &T::TowerLightControllerDisable);
}

}  // namespace game
