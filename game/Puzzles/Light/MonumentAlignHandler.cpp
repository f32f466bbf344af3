/*
 * Polls the statues' HasReachedTarget flags each frame and, once they are all set, plays the
 * ending. Update ends the current hold first, latches puzzleCompleted and hands over to
 * AutoRotate, which snaps the statues to their targets and then opens the doors and the exit on
 * fixed waits.
 */
#include "game/Puzzles/Light/MonumentAlignHandler.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Puzzles/Light/StatueHandleController.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

bool MonumentAlignHandler::AllAligned() const {
  for (const auto& handle : statueHandles) {
    // Null handles are skipped, so they don't block completion; a list with no statues counts as
    // aligned on the first Update.
    if (!handle) continue;
    for (const auto& statue : handle->rotatableObjects)
      if (!statue.HasReachedTarget) return false;
  }
  return true;
}

void MonumentAlignHandler::Update() {
  if (puzzleCompleted || !AllAligned()) return;
  if (StatueHandleController* handle = currentStatueHandleController.Get())
    if (engine::GameObject* holder = handle->Holder()) StartCoroutine(handle->OnDisableStatueControl(holder));
  // Set in the same frame as the start, so the next Update can't launch a second AutoRotate.
  puzzleCompleted = true;
  engine::Log::Info("Puzzle Completed!");
  StartCoroutine(AutoRotate());
}

engine::Routine MonumentAlignHandler::AutoRotate() {
  if (FiniteStateHandler* hub = FiniteStateHandler::instance.Get()) hub->OnClickCutscenePanelEnable();
  PuzzleSteps::SetActive(statueVirtualCamera, true);
  co_await engine::WaitForSeconds(1.3f);
  for (const auto& handle : statueHandles) {
    if (!handle) continue;
    for (const auto& statue : handle->rotatableObjects) {
      if (!statue.TargetObject) continue;
      engine::Transform* t = statue.TargetObject->transform();
      // The angles are copied and just the component chosen by RotationDirection is replaced. If
      // that is y, (0, 87, 0) with a target of 90 becomes (0, 90, 0). A direction that doesn't
      // turn tweens to the angles it already has.
      engine::Vector3 euler = t->localEulerAngles();
      if (StatueRotatorData::Turns(statue.RotationDirection))
        StatueRotatorData::AngleOf(euler, statue.RotationDirection) = statue.TargetRotationValue;
      engine::TransformTweens::LocalRotate(t, euler, autoRotateDuration).SetEase(engine::Ease::OutSine);
    }
  }
  // The tweens all start in one frame and run side by side, so one duration covers them; with 1 s
  // this waits 1.5 s.
  co_await engine::WaitForSeconds(autoRotateDuration + 0.5f);
  PuzzleSteps::SetActive(statueVirtualCamera, false);
  PuzzleSteps::SetActive(doorVirtualCamera, true);
  co_await engine::WaitForSeconds(1.f);
  PuzzleSteps::PlayClip(doorLeft, "DL");
  PuzzleSteps::PlayClip(doorRight, "DR");
  co_await engine::WaitForSeconds(2.f);
  PuzzleSteps::OpenLevelExit();
  // The hub is looked up again because the earlier pointer was taken several waits ago.
  if (FiniteStateHandler* hub = FiniteStateHandler::instance.Get()) hub->OnClickPlayerControlEnable();
  PuzzleSteps::SetActive(doorVirtualCamera, false);
}

void MonumentAlignHandler::Bind(engine::ClassBinder<MonumentAlignHandler>& b) {
  using M = MonumentAlignHandler;
  b.Field("currentStatueHandleController", &M::currentStatueHandleController)
      .Field("statueHandles", &M::statueHandles)
      .Field("autoRotateDuration", &M::autoRotateDuration)
      .Field("statueVirtualCamera", &M::statueVirtualCamera)
      .Field("doorVirtualCamera", &M::doorVirtualCamera)
      .Field("doorLeft", &M::doorLeft)
      .Field("doorRight", &M::doorRight)
      .Field("puzzleCompleted", &M::puzzleCompleted);
}

}  // namespace game
