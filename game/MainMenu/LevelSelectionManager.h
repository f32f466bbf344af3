#pragma once
// LevelSelectionManager: keeps the game-wide current level (`currentLevelIndex`, counted from 0
// over seasons 1 and 2, not saved) and offers the scene the level buttons' marks and switches.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/MainMenu/LevelSelectionPanel.h"

namespace game {

class LevelButtonProperties {
 public:
  std::string levelName = "Level 0";
  engine::Ref<engine::Canvas> levelCanvas;
  engine::Ref<engine::GameObject> levelButton;  // with a box collider and a LevelButtonClickable
  engine::Ref<engine::GameObject> levelButtonLockImage;
  engine::Ref<engine::GameObject> levelButtonUnlockImage;
  engine::Ref<engine::GameObject> levelButtonHighlighter;
  engine::Ref<engine::Text> levelNumberText;
  LevelData levelData;
  static void Bind(engine::ClassBinder<LevelButtonProperties>& b);
};

class LevelSelectionManager : public engine::Script {
 public:
  static int currentLevelIndex;  // counted from 0 over all seasons together

  std::vector<LevelButtonProperties> levelsButton;  // one entry per level
  int debugLevelIndex = 0;                          // a mirror of currentLevelIndex to look at

  void Start() override;
  void Update() override { debugLevelIndex = currentLevelIndex; }

  void LevelStatusCheck();
  void ActivityOfLevelButtonClickable(bool _isEnable);
  void LevelButtonActivity(bool _enable);

  static void Bind(engine::ClassBinder<LevelSelectionManager>& b);
};

}  // namespace game
