#pragma once
// Where a play script's start header enters the game: a season (1 to 3) and a level as the menus
// show it (seasons 1 and 2: the game-wide level number, currentLevelIndex + 1, so season 2 holds
// 10 to 21; season 3: its own S03L number, 0 to 9).
#include <string>

namespace game {

class ScriptLevelStart {
 public:
  ScriptLevelStart() = delete;

  // The season's gameplay scene; throws engine::InputError when the numbers name no level.
  static std::string SceneFor(int season, int level);
  // Writes into the saved record what unlocks that level (the tutorial played, the season
  // unlocked and downloaded, the level reached) and chooses it as the level panel does. The first
  // level of season 1 needs nothing: a fresh record plays it with its tutorial.
  static void Enter(int season, int level);
};

}  // namespace game
