/*
 * Slides an object to its destination with a tween and decides the outcome in the completion
 * callback. PerformAction returns at once; the callback either reports to puzzleCompletor or
 * starts a second tween back to the position stored in Awake.
 */
#include "game/Puzzles/Light/PuzzleObjectHandler.h"

#include "engine/tween/TransformTweens.h"
#include "game/Puzzles/Light/SortingPuzzleCompletionHandler.h"

namespace game {

void PuzzleObjectHandler::PerformAction(engine::GameObject*) {
  if (!movingObject || !destinationPoint) return;
  // The callback runs after moveDuration, when this component may be gone, so it holds a reference
  // and checks it.
  engine::Ref<PuzzleObjectHandler> self(this);
  engine::TransformTweens::Move(movingObject.Get(), destinationPoint->position(), moveDuration)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([self] {
        if (!self) return;
        if (self->isCorrectObject) {
          if (self->puzzleCompletor) self->puzzleCompletor->OnPuzzleCompletion();
          return;
        }
        // The moving object may also have disappeared during the slide.
        if (self->movingObject)
          engine::TransformTweens::Move(self->movingObject.Get(), self->initialPosition, self->moveDuration)
              .SetEase(engine::Ease::InQuad);
      });
}

void PuzzleObjectHandler::Bind(engine::ClassBinder<PuzzleObjectHandler>& b) {
  using P = PuzzleObjectHandler;
  BindInteractive(b);
  b.Field("puzzleCompletor", &P::puzzleCompletor)
      .Field("destinationPoint", &P::destinationPoint)
      .Field("movingObject", &P::movingObject)
      .Field("isCorrectObject", &P::isCorrectObject)
      .Field("moveDuration", &P::moveDuration);
}

}  // namespace game
