/*
 * Checks the lights on request rather than every frame, so whatever switches a light on must call
 * CheckPuzzleCompletion afterwards.
 */
#include "game/Puzzles/Light/RotatingLightPuzzleHandler.h"

#include "engine/core/Log.h"
#include "game/Gameplay/LevelHandler/LevelCompletion.h"

namespace game {

void RotatingLightPuzzleHandler::CheckPuzzleCompletion() {
  if (completed_) return;
  // One null or inactive light is enough to hold the puzzle open; an empty list counts as solved
  // on the first call.
  for (auto& light : lightParticle)
    if (!light || !light->activeInHierarchy()) return;
  // Set before the event runs, so a listener that calls back into this check returns at once.
  completed_ = true;
  engine::Log::Error("Puzzle complete");
  OnPuzzleCompletion.Invoke();
  if (puzzlecompletion) StartCoroutine(puzzlecompletion->LevelCompletionSequence());
}

void RotatingLightPuzzleHandler::Bind(engine::ClassBinder<RotatingLightPuzzleHandler>& b) {
  using R = RotatingLightPuzzleHandler;
  b.Field("puzzlecompletion", &R::puzzlecompletion)
      .Field("lightParticle", &R::lightParticle)
      .Field("OnPuzzleCompletion", &R::OnPuzzleCompletion)
      .Method("CheckPuzzleCompletion", &R::CheckPuzzleCompletion);
}

}  // namespace game
