/*
 * Moves a fence door between two local heights as a player presses and leaves the button, and
 * switches the camera, player state, objective and death trigger along with it. PerformAction and
 * PerformActionOnExit recolour the renderers and start Press or Release, and both of these go
 * through MoveDoor, which keeps the current tween in fenceDoorAnimation. Release also uses that
 * handle to halt the door where it meets a block. IsDoorOpen is read on entry and stops new
 * presses and releases.
 */
#include "game/Puzzles/Mechanical/FenceGateTriggerButton.h"

#include "engine/tween/TransformTweens.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/Mechanical/BlockHandler.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void FenceGateTriggerButton::PerformAction(engine::GameObject* player) {
  if (IsDoorOpen) return;
  Utilities::SetEmissionColor(PuzzleSteps::Renderers(rendererObject), newEmissionColor, emissionIntensity, true);
  StartCoroutine(Press(engine::Ref<engine::GameObject>(player)));
}

void FenceGateTriggerButton::PerformActionOnExit(engine::GameObject* player) {
  if (IsDoorOpen) return;
  // The renderers' animators get "play" on the release too, as the levels were built with.
  Utilities::SetEmissionColor(PuzzleSteps::Renderers(rendererObject), defaultEmissionColor, emissionIntensity, true);
  StartCoroutine(Release(engine::Ref<engine::GameObject>(player)));
}

void FenceGateTriggerButton::MoveDoor(float height, float seconds, const char* sound) {
  if (fenceDoorAnimation.isActive()) fenceDoorAnimation.Pause();
  PuzzleSteps::PlaySound(sound, 0.4f);
  if (!fenceDoor) return;
  // The target is an absolute local height, so a press halfway adds no offset: with the default
  // values the door heads for -3 or 0 from wherever it stands.
  fenceDoorAnimation = engine::TransformTweens::LocalMoveY(fenceDoor->transform(), height, seconds).OnComplete([] {
    PuzzleSteps::StopSound();
  });
}

engine::Routine FenceGateTriggerButton::Press(engine::Ref<engine::GameObject> player) {
  // The camera is optional, and the player state is saved as Action only along with it; Release
  // puts back Free under the same condition.
  if (_virtualCamera) {
    _virtualCamera->SetActive(true);
    Utilities::SavePlayerState(PuzzleSteps::DataOf(player.Get()), PlayerActionState::Action, {}, true,
                               _virtualCamera.Get());
  }
  MoveDoor(_ontriggerEnterMoveValue, kOpenSeconds, "Door_Open");
  AppConstant::IsPlayerInAction = true;
  PuzzleSteps::SendMilestone("_Objective_2_OpenFenceDoor");
  // The trigger comes on after 2 s, when an undisturbed door tween of 3 s still has a second to
  // run.
  co_await engine::WaitForSeconds(kDeathDelaySeconds);
  PuzzleSteps::SetActive(_deathTrigger, true);
}

engine::Routine FenceGateTriggerButton::Release(engine::Ref<engine::GameObject> player) {
  if (IsDoorOpen) co_return;
  if (_virtualCamera) {
    _virtualCamera->SetActive(false);
    Utilities::SavePlayerState(PuzzleSteps::DataOf(player.Get()), PlayerActionState::Free, {}, true, nullptr);
  }
  MoveDoor(_ontriggerExitMoveValue, kCloseSeconds, "Door_Close");
  isBlocked = false;
  if (_blockObject) {
    engine::Ref<engine::BoxCollider> door(fenceDoor ? fenceDoor->GetComponent<engine::BoxCollider>() : nullptr);
    engine::Ref<engine::BoxCollider> block = _blockObject;
    // A vanished collider also ends the wait, since otherwise the routine would poll forever; the
    // test after it tells that case from a real contact.
    auto meets = [door, block] { return !door || !block || door->bounds().Intersects(block->bounds()); };
    co_await engine::WaitUntil(meets);
    if (door && block) {
      if (fenceDoorAnimation.isActive()) fenceDoorAnimation.Pause();
      PuzzleSteps::SetActive(_crouchTrigger, true);
      if (auto* handler = block->GetComponent<BlockHandler>()) {
        handler->SetEnabled(false);
        for (auto& trigger : handler->blockPickupTrigger)
          if (trigger)
            if (auto* box = trigger->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
      }
    }
  }
  // With a block set this waits for the contact above; without one it runs while the door is still
  // falling.
  AppConstant::IsPlayerInAction = false;
  PuzzleSteps::SetActive(_deathTrigger, false);
}

void FenceGateTriggerButton::Bind(engine::ClassBinder<FenceGateTriggerButton>& b) {
  using F = FenceGateTriggerButton;
  BindInteractive(b);
  b.Field("rendererObject", &F::rendererObject)
      .Field("newEmissionColor", &F::newEmissionColor)
      .Field("defaultEmissionColor", &F::defaultEmissionColor)
      .Field("emissionIntensity", &F::emissionIntensity)
      .Field("fenceDoor", &F::fenceDoor)
      .Field("_ontriggerEnterMoveValue", &F::_ontriggerEnterMoveValue)
      .Field("_ontriggerExitMoveValue", &F::_ontriggerExitMoveValue)
      .Field("_crouchTrigger", &F::_crouchTrigger)
      .Field("_deathTrigger", &F::_deathTrigger)
      .Field("_blockObject", &F::_blockObject)
      .Field("_virtualCamera", &F::_virtualCamera)
      .Field("IsDoorOpen", &F::IsDoorOpen)
      .Field("isBlocked", &F::isBlocked);
}

}  // namespace game
