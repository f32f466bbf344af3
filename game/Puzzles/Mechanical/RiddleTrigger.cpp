/*
 * Shows the riddle, turns the player camera off, begins the cutscene and hides the action button;
 * the exit action is empty, so leaving the trigger undoes none of this.
 */
#include "game/Puzzles/Mechanical/RiddleTrigger.h"

#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void RiddleTrigger::PerformAction(engine::GameObject*) {
  PuzzleSteps::SetActive(riddle, true);
  PuzzleSteps::SetActive(playerCam, false);
  PuzzleSteps::BeginCutscene();
  PuzzleSteps::ShowActionButton(false);
}

void RiddleTrigger::Bind(engine::ClassBinder<RiddleTrigger>& b) {
  BindInteractive(b);
  b.Field("riddle", &RiddleTrigger::riddle).Field("playerCam", &RiddleTrigger::playerCam);
}

}  // namespace game
