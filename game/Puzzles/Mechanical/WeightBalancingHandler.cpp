#include "game/Puzzles/Mechanical/WeightBalancingHandler.h"

#include "game/Puzzles/Mechanical/StoneHolderDetector.h"

namespace game {

// The least the carriers call; the plates' completion shot belongs to the weight-plate puzzle.
void WeightBalancingHandler::CheckCompletionPuzzle() {
  for (auto& plate : stoneHolderDetector)
    if (!plate || !plate->IsCorrectStone) return;
  IsPuzzleCompletion = true;
}

void WeightBalancingHandler::Bind(engine::ClassBinder<WeightBalancingHandler>& b) {
  using W = WeightBalancingHandler;
  b.Field("IsPuzzleCompletion", &W::IsPuzzleCompletion)
      .Field("stoneHolderDetector", &W::stoneHolderDetector)
      .Method("CheckCompletionPuzzle", &W::CheckCompletionPuzzle);
}

}  // namespace game
