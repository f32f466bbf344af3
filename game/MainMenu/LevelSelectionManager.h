#pragma once
// The level chosen in the menus. Only the game-wide index lives here so far; the level
// selection screen itself comes with the menus.
namespace game {

class LevelSelectionManager {
 public:
  static int currentLevelIndex;  // counted from 0 over all seasons together
};

}  // namespace game
