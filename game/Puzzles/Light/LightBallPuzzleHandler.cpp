/*
 * Fires the completion event when no listed ball still has its collider on.
 */
#include "game/Puzzles/Light/LightBallPuzzleHandler.h"

namespace game {

void LightBallPuzzleHandler::CheckPuzzleCompletion() {
  // Null entries are skipped, so an empty list counts as complete.
  for (const auto& ball : balls)
    if (ball && ball->enabled()) return;
  onPuzzleComplete.Invoke();
}

void LightBallPuzzleHandler::Bind(engine::ClassBinder<LightBallPuzzleHandler>& b) {
  b.Field("balls", &LightBallPuzzleHandler::balls)
      .Field("onPuzzleComplete", &LightBallPuzzleHandler::onPuzzleComplete)
      .Method("CheckPuzzleCompletion", &LightBallPuzzleHandler::CheckPuzzleCompletion);
}

}  // namespace game
