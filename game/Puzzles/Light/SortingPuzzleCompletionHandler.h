#pragma once
// SortingPuzzleCompletionHandler: the sorting puzzle's completion: its event list, then the
// level's completion sequence.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"

namespace game {

class PuzzleLevelCompletion;

class SortingPuzzleCompletionHandler : public engine::Script {
 public:
  engine::SceneEvent<> OnPuzzleComplete;
  engine::Ref<PuzzleLevelCompletion> puzzlecompletion;

  void OnPuzzleCompletion();

  static void Bind(engine::ClassBinder<SortingPuzzleCompletionHandler>& b);
};

}  // namespace game
