/*
 * Plays a timed introduction shot: PerformAction starts a routine that turns the camera and the
 * cutscene panel on, waits 3.5 s, then undoes both.
 */
#include "game/Gameplay/Triggers/PuzzleIntroductionTrigger.h"

#include "game/Gameplay/FiniteStateHandler.h"

namespace game {

void PuzzleIntroductionTrigger::PerformAction(engine::GameObject*) { StartCoroutine(OnActionAnimation()); }

engine::Routine PuzzleIntroductionTrigger::OnActionAnimation() {
  // This comes before the wait, so a second entry during the shot cannot start an overlapping
  // routine.
  if (boxCollider) boxCollider->SetEnabled(false);
  if (virtualCamera) virtualCamera->SetActive(true);
  if (auto hub = FiniteStateHandler::instance) hub->OnClickCutscenePanelEnable();
  co_await engine::WaitForSeconds(kShotSeconds);
  if (virtualCamera) virtualCamera->SetActive(false);
  // The hub is looked up afresh, since it may have gone during the wait.
  if (auto hub = FiniteStateHandler::instance) hub->OnClickPlayerControlEnable();
}

void PuzzleIntroductionTrigger::Bind(engine::ClassBinder<PuzzleIntroductionTrigger>& b) {
  b.Field("inputAction", &PuzzleIntroductionTrigger::inputAction)
      .Field("playerSelection", &PuzzleIntroductionTrigger::playerSelection)
      .Field("boxCollider", &PuzzleIntroductionTrigger::boxCollider)
      .Field("virtualCamera", &PuzzleIntroductionTrigger::virtualCamera)
      .Method("OnActionAnimation", &PuzzleIntroductionTrigger::OnActionAnimation);
}

}  // namespace game
