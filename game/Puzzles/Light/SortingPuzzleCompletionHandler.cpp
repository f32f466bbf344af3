/*
 * Ends the sorting puzzle when OnPuzzleCompletion is called: the listeners of the event run first,
 * then the level's completion sequence starts as a coroutine of this component.
 */
#include "game/Puzzles/Light/SortingPuzzleCompletionHandler.h"

#include "game/Gameplay/LevelHandler/LevelCompletion.h"

namespace game {

void SortingPuzzleCompletionHandler::OnPuzzleCompletion() {
  OnPuzzleComplete.Invoke();
  // Without a completion object only the event is raised.
  if (puzzlecompletion) StartCoroutine(puzzlecompletion->LevelCompletionSequence());
}

void SortingPuzzleCompletionHandler::Bind(engine::ClassBinder<SortingPuzzleCompletionHandler>& b) {
  using S = SortingPuzzleCompletionHandler;
  b.Field("OnPuzzleComplete", &S::OnPuzzleComplete)
      .Field("puzzlecompletion", &S::puzzlecompletion)
      .Method("OnPuzzleCompletion", &S::OnPuzzleCompletion);
}

}  // namespace game
