/*
 * Runs the press and the release of a plate as two coroutines that work on the bridge's shared
 * `_triggerIndex`. The press opens the path, counts itself, plays the bridge forward and shows the
 * camera; the release closes the path, takes back its own count and may send the bridge away.
 * Plates with `_doActionOnly` skip the bridge and only fire their scene events.
 */
#include "game/Puzzles/Mechanical/BridgePlate.h"

#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void BridgePlate::PerformAction(engine::GameObject* player) {
  // A rotating plate sets this flag at its release and clears it after the relock time; a press in
  // between is dropped, not queued.
  if (isActionCompleted) return;
  triggerCollider = GetComponent<engine::BoxCollider>();
  Utilities::SetEmissionColor(PuzzleSteps::Renderers(rendererObject), newEmissionColor, emissionIntensity, true);
  StartCoroutine(PressRoutine(engine::Ref<engine::GameObject>(player)));
}

engine::Routine BridgePlate::PressRoutine(engine::Ref<engine::GameObject> player) {
  PuzzleSteps::SetActive(IndicatorObject, false);
  if (_animator) _animator->SetTrigger(_animatorPlay);
  if (_playPushAnimation && player) {
    Utilities::FreezCharacterMovement(player.Get(), false);
    if (playerTargetPosition) PuzzleSteps::WalkOnto(player->transform(), playerTargetPosition.Get());
    co_await engine::WaitForSeconds(PuzzleSteps::kWalkOnSeconds);
    if (engine::Animator* animator = PuzzleSteps::AnimatorOf(player.Get())) animator->Play(startPushAnimName);
    co_await engine::WaitForSeconds(kPushSeconds);
    if (engine::Animator* animator = PuzzleSteps::AnimatorOf(player.Get())) animator->Play(stopPushAnimName);
    // Control may have moved to another character during the push, so movement is given back only
    // if this one is still controlled.
    if (PuzzleSteps::IsControlled(player.Get())) Utilities::FreezCharacterMovement(player.Get(), true);
  }
  if (pathBlockCollider) pathBlockCollider->gameObject()->SetActive(false);
  if (_isPlayerSetChild && player) player->transform()->SetParent(transform(), true);
  if (_doActionOnly) {
    onTriggerEnterAction.Invoke();
    co_return;
  }
  if (!bridgeManager) co_return;
  // Two plates take the count from 0 to 1 and from 1 to 2. A press at 2 is not counted, so its
  // release has nothing to take back.
  if (bridgeManager->_triggerIndex >= 0 && bridgeManager->_triggerIndex <= 1) {
    ++bridgeManager->_triggerIndex;
    counted_ = true;
  }
  if (bridgeManager->_triggerIndex > 1) bridgeManager->IsBridgePassing = true;
  if (virtualCamera) {
    PuzzleSteps::BeginCutscene();
    virtualCamera->SetActive(true);
    co_await engine::WaitForSeconds(1.f);
  }
  // Tested again because the bridge may have gone during the camera wait.
  if (bridgeManager) bridgeManager->OnPlayBridgeForwardAnim(true);
  PuzzleSteps::SendMilestone("_Objective_1_BridgeButton" + std::to_string(_bridgeButtonIndex));
  co_await engine::WaitForSeconds(cameraOff_Delay);
  // With the defaults the camera goes off 2 + 1 = 3 s after the bridge starts to move.
  Invoke("SetCameraDisable", cameraOff_Invoke_Delay);
  onTriggerEnterAction.Invoke();
}

void BridgePlate::SetCameraDisable() {
  if (!virtualCamera) return;
  PuzzleSteps::EndCutscene(virtualCamera);
  if (!canInteractAgain && triggerCollider) triggerCollider->SetEnabled(false);
}

void BridgePlate::PerformActionOnExit(engine::GameObject* player) {
  if (!_usingTriggerExit) return;
  Utilities::SetEmissionColor(PuzzleSteps::Renderers(rendererObject), defaultEmissionColor, emissionIntensity, true);
  StartCoroutine(ReleaseRoutine(engine::Ref<engine::GameObject>(player)));
}

engine::Routine BridgePlate::ReleaseRoutine(engine::Ref<engine::GameObject> player) {
  if (_isRotatingPuzzle) isActionCompleted = true;
  if (_animator) _animator->SetTrigger(_animatorStop);
  if (_isPlayerSetChild && player) {
    engine::Transform* body = player->transform();
    body->SetParent(nullptr, true);
    // Only the yaw is kept, so a character that was tilted by its parent stands upright again.
    body->SetEulerAngles({0.f, body->eulerAngles().y, 0.f});
  }
  if (pathBlockCollider) pathBlockCollider->gameObject()->SetActive(true);
  if (!_doActionOnly && bridgeManager) {
    PullyBridgeManager& bridge = *bridgeManager;
    // With both plates down the count is 2: the first release leaves 1 and IsBridgePassing as it
    // was, the second reaches 0 and clears it.
    if (counted_) {
      counted_ = false;
      if (bridge._triggerIndex > 0) --bridge._triggerIndex;
    }
    if (bridge._triggerIndex > 1) {
      bridge.IsBridgePassing = false;
      bridge._triggerIndex = 0;
    } else if (bridge._triggerIndex == 0) {
      bridge.IsBridgePassing = false;
    }
    PuzzleSteps::SetActive(virtualCamera, false);
    if (!bridge.IsBridgePassing) {
      if (_isWaterDependent) {
        co_await engine::WaitUntil([] { return !AppConstant::IsWaterFreezed; });
      }
      // A plate pressed meanwhile (or the other plate) holds the bridge: it stays.
      if (bridgeManager && bridgeManager->IsFree()) bridgeManager->OnPlayBridgeBackwardAnim(true);
    }
  }
  // For a water-dependent plate this can come late, since the wait for the thaw above lies before
  // it.
  onTriggerExitAction.Invoke();
  if (_isRotatingPuzzle) {
    co_await engine::WaitForSeconds(kRelockSeconds);
    isActionCompleted = false;
  }
}

}  // namespace game
