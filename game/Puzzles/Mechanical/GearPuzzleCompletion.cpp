/*
 * Plays the finish as one coroutine: the camera and cutscene start, the handles are released, and
 * the gear, doors and exit follow on timed waits. The exit opens 4 s after the start (1 + 2 + 1),
 * just before the cutscene ends. A missing tween or animator skips its own step and leaves the
 * timing unchanged.
 */
#include "game/Puzzles/Mechanical/GearPuzzleCompletion.h"

#include "engine/physics/BoxCollider.h"
#include "game/Puzzles/Mechanical/RotatingObject.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

engine::Routine GearPuzzleCompletion::PuzzleCompletionOnTrigger() {
  PuzzleSteps::SetActive(virtualCamera, true);
  PuzzleSteps::BeginCutscene();
  // The loop has no wait in it, so the handles all begin letting go together; a null entry is
  // skipped.
  for (auto& handle : rotatingObjects) {
    if (!handle) continue;
    // The character inside lets go, whichever of the two holds the handle.
    if (engine::GameObject* inside = handle->PlayerInside()) handle->StartCoroutine(handle->DisablePushingObject(inside));
    if (auto* box = handle->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  }
  co_await engine::WaitForSeconds(1.f);
  if (gearTween) gearTween->Play();
  if (puzzleCompletionAnim) puzzleCompletionAnim->SetEnabled(true);
  co_await engine::WaitForSeconds(2.f);
  PuzzleSteps::PlayClip(doorLeft, "DL");
  PuzzleSteps::PlayClip(doorRight, "DR");
  co_await engine::WaitForSeconds(1.f);
  PuzzleSteps::OpenLevelExit();
  PuzzleSteps::EndCutscene(virtualCamera);
}

void GearPuzzleCompletion::Bind(engine::ClassBinder<GearPuzzleCompletion>& b) {
  using G = GearPuzzleCompletion;
  b.Field("puzzleCompletionAnim", &G::puzzleCompletionAnim)
      .Field("gearTween", &G::gearTween)
      .Field("virtualCamera", &G::virtualCamera)
      .Field("doorLeft", &G::doorLeft)
      .Field("doorRight", &G::doorRight)
      .Field("rotatingObjects", &G::rotatingObjects)
      .Method("PuzzleCompletionOnTrigger", &G::PuzzleCompletionOnTrigger);
}

}  // namespace game
