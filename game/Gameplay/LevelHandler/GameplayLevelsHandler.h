#pragma once
// The level loader of a gameplay scene. In seasons 1 and 2 every level sits in the scene,
// inactive; on start the loader frees what it held, collects garbage and switches on the level
// named by the game-wide index. In season 3 each level is its own scene and registers itself.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class LevelHandler;

class GameplayLevelsHandler : public engine::Script {
 public:
  int currentLevelIndex = 0;   // copied from LevelSelectionManager on wake
  int currentSeasonIndex = 0;  // copied from SeasonSelectionPanel on wake
  engine::Ref<LevelHandler> currentLevelHandler;
  std::vector<engine::Ref<LevelHandler>> levelArrayIndex;

  void Awake() override;
  void Start() override;
  void LoadLevel(int levelIndex);
  void UnloadCurrentLevelAssets();
  void ForceGarbageCollection();
  void SendEvent();

  static void Bind(engine::ClassBinder<GameplayLevelsHandler>& b);
};

}  // namespace game
