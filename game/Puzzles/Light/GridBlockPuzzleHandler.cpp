/*
 * Links each listed tile to this handler on waking, so that a tile can ask for the completion test
 * after it has lit others.
 */
#include "game/Puzzles/Light/GridBlockPuzzleHandler.h"

#include "engine/core/Log.h"
#include "game/Puzzles/Light/GridBlocksHandler.h"

namespace game {

void GridBlockPuzzleHandler::Awake() {
  for (const auto& tile : tiles)
    if (tile) tile->gridBlockPuzzleHandler = this;
}

void GridBlockPuzzleHandler::CheckPuzzleCompletion() {
  // Without this an empty list would pass the loop below and count as solved.
  if (tiles.empty()) return;
  // An empty slot counts as unlit and blocks completion.
  for (const auto& tile : tiles)
    if (!tile || !tile->isLighted) return;
  // These are box colliders: what goes off is contact, not any glow.
  for (const auto& light : lights)
    if (light) light->SetEnabled(false);
  engine::Log::Error("puzzle complete");
  onPuzzleComplete.Invoke();
  if (puzzlecompletion) StartCoroutine(puzzlecompletion->LevelCompletionSequence());
}

void GridBlockPuzzleHandler::Bind(engine::ClassBinder<GridBlockPuzzleHandler>& b) {
  using G = GridBlockPuzzleHandler;
  b.Field("puzzlecompletion", &G::puzzlecompletion)
      .Field("tiles", &G::tiles)
      .Field("lights", &G::lights)
      .Field("onPuzzleComplete", &G::onPuzzleComplete)
      .Method("CheckPuzzleCompletion", &G::CheckPuzzleCompletion);
}

}  // namespace game
