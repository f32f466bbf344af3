#pragma once
// GlobePuzzleManager: completes the level once every listed controller has said it is solved.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"

namespace game {

class ObjectController;
class PuzzleLevelCompletion;

class GlobePuzzleManager : public engine::Script {
 public:
  engine::Ref<PuzzleLevelCompletion> puzzlecompletion;
  engine::SceneEvent<> onPuzzleComplete;
  std::vector<engine::Ref<ObjectController>> puzzleControllers;
  int solvedCount = 0;

  void Start() override;
  void OnControllerSolved(ObjectController* controller);

  static void Bind(engine::ClassBinder<GlobePuzzleManager>& b);
};

}  // namespace game
