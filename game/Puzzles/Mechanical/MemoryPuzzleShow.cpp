/*
 * Plays the lever pull as a timed cutscene and then reveals the bridge. PerformAction starts Show,
 * which walks the player over, plays the pull, turns the handle and cuts to the puzzle camera.
 * Show then starts Pattern beside itself; Pattern plays the tile clips, raises the bridge and sets
 * _isFirstTime, the flag that shuts PerformAction.
 */
#include "game/Puzzles/Mechanical/MemoryPuzzleShow.h"

#include "engine/anim/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void MemoryPuzzleShow::PerformAction(engine::GameObject* player) {
  // The flag turns true once the pattern has been shown, so true means the lever is spent.
  if (!_isFirstTime) StartCoroutine(Show(engine::Ref<engine::GameObject>(player)));
}

engine::Routine MemoryPuzzleShow::Show(engine::Ref<engine::GameObject> player) {
  if (player) PuzzleSteps::WalkOnto(player->transform(), playerTransformPosition.Get(), 1.f);
  PuzzleSteps::BeginCutscene();
  co_await engine::WaitForSeconds(1.f);
  float length = 0.f;
  if (engine::Animator* anim = PuzzleSteps::AnimatorOf(player.Get())) {
    anim->Play("GateOpen");
    length = anim->GetCurrentState(0).length;
  }
  // The turn lasts as long as the pull animation. With a 2 s animation it runs from 1.6 s to 3.6
  // s, and the camera comes on at 0.5 + 3 = 3.5 s.
  if (handle) engine::TransformTweens::LocalRotate(handle.Get(), {35.f, -90.f, 0.f}, length).SetDelay(1.6f);
  co_await engine::WaitForSeconds(0.5f);
  PuzzleSteps::PlaySound("Lever Pull", 1.f);
  co_await engine::WaitForSeconds(length + 1.f);
  PuzzleSteps::SetActive(virtualCameraObject, true);
  co_await engine::WaitForSeconds(1.f);
  // Show does not wait for Pattern: its own 1.5 s runs beside Pattern's 1 s, so the bridge is up
  // about half a second before the cutscene ends.
  StartCoroutine(Pattern());
  co_await engine::WaitForSeconds(1.5f);
  PuzzleSteps::EndCutscene(virtualCameraObject);
  PuzzleSteps::SendMilestone("_Objective_5_PullBlockPuzzleLever");
}

engine::Routine MemoryPuzzleShow::Pattern() {
  for (const auto& clip : _memoryPuzzlePatternAnim)
    if (clip) clip->PlayForward();
  co_await engine::WaitForSeconds(1.f);
  // A pattern that finishes after another one has raised the bridge stops here.
  if (_isFirstTime) co_return;
  PuzzleSteps::SetActive(_interactionIndicator, false);
  PuzzleSteps::SetActive(_memoryPuzzleBridge, true);
  _isFirstTime = true;
}

engine::Routine MemoryPuzzleShow::DoActionOnTriggerExit() {
  for (const auto& clip : _memoryPuzzlePatternAnim)
    if (clip) clip->PlayBackwards();
  co_await engine::WaitForSeconds(1.f);
  PuzzleSteps::PlaySound("Pressure_Plate", 0.2f);
}

void MemoryPuzzleShow::Bind(engine::ClassBinder<MemoryPuzzleShow>& b) {
  using M = MemoryPuzzleShow;
  BindInteractive(b);
  b.Field("_memoryPuzzleBridge", &M::_memoryPuzzleBridge)
      .Field("_memoryPuzzlePatternAnim", &M::_memoryPuzzlePatternAnim)
      .Field("_interactionIndicator", &M::_interactionIndicator)
      .Field("handle", &M::handle)
      .Field("playerTransformPosition", &M::playerTransformPosition)
      .Field("virtualCameraObject", &M::virtualCameraObject);
}

}  // namespace game
