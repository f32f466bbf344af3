#pragma once
// GridBlockPuzzleHandler: solved whenever a lighting pass leaves every listed tile lit (no latch:
// each passing test completes again).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"
#include "game/Gameplay/LevelHandler/LevelCompletion.h"

namespace game {

class GridBlocksHandler;

class GridBlockPuzzleHandler : public engine::Script {
 public:
  engine::Ref<PuzzleLevelCompletion> puzzlecompletion;
  std::vector<engine::Ref<GridBlocksHandler>> tiles;
  std::vector<engine::Ref<engine::BoxCollider>> lights;
  engine::SceneEvent<> onPuzzleComplete;

  void Awake() override;
  void CheckPuzzleCompletion();

  static void Bind(engine::ClassBinder<GridBlockPuzzleHandler>& b);
};

}  // namespace game
