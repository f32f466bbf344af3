#pragma once
// PuzzleObjectHandler: a chosen object of the sorting level. Set off, it slides to its
// destination; the right one completes the puzzle, a wrong one slides back where it started.
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class SortingPuzzleCompletionHandler;

class PuzzleObjectHandler : public PuzzleComponent {
 public:
  engine::Ref<SortingPuzzleCompletionHandler> puzzleCompletor;
  engine::Ref<engine::Transform> destinationPoint;
  engine::Ref<engine::Transform> movingObject;
  bool isCorrectObject = false;
  float moveDuration = 1.f;
  engine::Vector3 initialPosition{0, 0, 0};

  void Awake() override { initialPosition = transform()->position(); }
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}

  static void Bind(engine::ClassBinder<PuzzleObjectHandler>& b);
};

}  // namespace game
