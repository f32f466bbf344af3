/*
 * Plays the reward as one timed routine: bridge and camera at 0 s, grill, sound and particles at 2
 * s, and the end of the shot with its milestone at 5 s.
 */
#include "game/Puzzles/Mechanical/ContainerPuzzleCompletion.h"

#include "game/Gameplay/AppConstant.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void ContainerPuzzleCompletion::OnCompletion() { StartCoroutine(CompletionRoutine()); }

engine::Routine ContainerPuzzleCompletion::CompletionRoutine() {
  if (BridgeAnim) BridgeAnim->Play();
  PuzzleSteps::SetActive(PuzzleCompletionCamera, true);
  co_await engine::WaitForSeconds(2.f);
  PuzzleSteps::SetActive(_grill, false);
  PuzzleSteps::PlaySound("platform_sound", 0.5f);
  PuzzleSteps::SetActive(_particleEffect, true);
  co_await engine::WaitForSeconds(3.f);
  PuzzleSteps::EndCutscene(PuzzleCompletionCamera);
  // The flag is read after both waits, so it is its value at the end of the shot that decides.
  // ContainerPuzzleHandler hides the button when the puzzle is solved, which is why it may have to
  // come back here.
  if (AppConstant::IsTriggered) PuzzleSteps::ShowActionButton(true);
  PuzzleSteps::SendMilestone("_Objective_1_BoxesPlaced");
}

void ContainerPuzzleCompletion::Bind(engine::ClassBinder<ContainerPuzzleCompletion>& b) {
  using T = ContainerPuzzleCompletion;
  b.Field("PuzzleCompletionCamera", &T::PuzzleCompletionCamera)
      .Field("BridgeAnim", &T::BridgeAnim)
      .Field("_grill", &T::_grill)
      .Field("_particleEffect", &T::_particleEffect)
      .Method("OnCompletion", &T::OnCompletion);
}

}  // namespace game
