/*
 * Counts solved events from the listed controllers and, when the count reaches the length of the
 * list, starts the level completion sequence and invokes onPuzzleComplete. Start makes the
 * subscriptions, so a controller solved before then is not counted.
 */
#include "game/Movement/GlobePuzzleManager.h"

#include "engine/core/Log.h"
#include "game/Gameplay/LevelHandler/LevelCompletion.h"
#include "game/Movement/ObjectController.h"
#include "game/Movement/ObjectController.h"

namespace game {

void GlobePuzzleManager::Start() {
  engine::Ref<GlobePuzzleManager> self(this);
  for (auto& controller : puzzleControllers) {
    if (!controller) continue;
    // The handler holds a Ref instead of a bare pointer, so an event raised after the manager has
    // gone is ignored.
    controller->OnPuzzleSolved.Subscribe([self](ObjectController* solved) {
      if (self) self->OnControllerSolved(solved);
    });
  }
}

// Each controller raises its event once, so the count is a count of solved controllers.
void GlobePuzzleManager::OnControllerSolved(ObjectController*) {
  ++solvedCount;
  // With three controllers the first two events stop here and the third completes the puzzle.
  // Testing for equality also stops a fourth event from completing it again.
  if (solvedCount != static_cast<int>(puzzleControllers.size())) return;
  engine::Log::Error("PUZZLE COMPLETED!");
  if (puzzlecompletion) puzzlecompletion->StartCoroutine(puzzlecompletion->LevelCompletionSequence());
  onPuzzleComplete.Invoke();
}

void GlobePuzzleManager::Bind(engine::ClassBinder<GlobePuzzleManager>& b) {
  using M = GlobePuzzleManager;
  b.Field("puzzlecompletion", &M::puzzlecompletion)
      .Field("onPuzzleComplete", &M::onPuzzleComplete)
      .Field("puzzleControllers", &M::puzzleControllers)
      .Field("solvedCount", &M::solvedCount);
}

}  // namespace game
