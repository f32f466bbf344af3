// Where a play script's start header enters the game: the scene of the season, the level chosen
// as the level panel chooses it, and the saved record keys that unlock it.
#include <gtest/gtest.h>

#include "engine/device/InputError.h"
#include "engine/device/Prefs.h"
#include "engine/scene/SceneFile.h"
#include "game/MainMenu/LevelSelectionManager.h"
#include "game/MainMenu/ScriptLevelStart.h"
#include "game/MainMenu/SeasonSelectionPanel.h"
#include "tests/support/SimWorld.h"

namespace {

using game::ScriptLevelStart;

class LevelStart : public testing_support::SimWorld {
 protected:
  // Falls back to an empty object when nothing is stored, so that parsing also works right after
  // the preferences are cleared.
  static engine::Json Record() { return engine::Json::parse(engine::Prefs::GetString("data", "{}")); }
};

TEST_F(LevelStart, EachSeasonEntersItsSceneAtItsLevelWithTheRecordThatUnlocksIt) {
  struct Case {
    // Levels of seasons 1 and 2 are numbered from 1 in one run, so the index is the level minus
    // one: level 10 of season 2 gives 9. Season 3 counts from 0, its level 9 gives index 9, and it
    // always expects 21 unlocked.
    int season, level;
    const char* scene;
    int index, unlocked, unlockSeason;
    bool season2, season3;
  };
  const Case cases[] = {
      {1, 4, "Gameplay_Main_Season1_new", 3, 3, 0, false, false},
      {1, 9, "Gameplay_Main_Season1_new", 8, 8, 0, false, false},
      {2, 10, "Gameplay_Main_Season2_new", 9, 9, 1, true, false},
      {2, 21, "Gameplay_Main_Season2_new", 20, 20, 1, true, false},
      {3, 0, "Gameplay_Main_Season3_Manager", 0, 21, 2, true, true},
      {3, 9, "Gameplay_Main_Season3_Manager", 9, 21, 2, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.season) + "/" + std::to_string(c.level));
    // A stored record keeps its higher values, so without clearing, one case could pass on what an
    // earlier one saved.
    engine::Prefs::DeleteAll();
    EXPECT_EQ(ScriptLevelStart::SceneFor(c.season, c.level), c.scene);
    ScriptLevelStart::Enter(c.season, c.level);
    EXPECT_EQ(game::LevelSelectionManager::currentLevelIndex, c.index);
    EXPECT_EQ(game::SeasonSelectionPanel::CurrentSeasonIndex, c.season - 1);
    engine::Json r = Record();
    EXPECT_EQ(r["totalUnlockLevel"], c.unlocked);
    EXPECT_EQ(r["unlockSeason"], c.unlockSeason);
    EXPECT_EQ(r["IsTutorialComplete"], false);
    EXPECT_EQ(r["CanShowVideo"], false);
    // A missing download key counts as false here, so a season 1 start may leave it out.
    EXPECT_EQ(r.value("IsSeason2Downloaded", false), c.season2);
    EXPECT_EQ(r.value("IsSeason3Downloaded", false), c.season3);
  }
}

TEST_F(LevelStart, TheFirstLevelNeedsNoRecordAndAStoredRecordKeepsWhatItHas) {
  ScriptLevelStart::Enter(1, 1);
  EXPECT_FALSE(engine::Prefs::HasKey("data")) << "a fresh record plays the first level with its tutorial";
  EXPECT_EQ(game::LevelSelectionManager::currentLevelIndex, 0);

  engine::Prefs::SetString("data", R"({"totalUnlockLevel": 6, "musicVolume": 0.25, "unlockSeason": 1})");
  // Level 3 needs only 2 unlocked and season 1 needs season value 0. The stored 6 and 1 are higher
  // and must stay, and the unrelated volume must survive the rewrite.
  ScriptLevelStart::Enter(1, 3);
  engine::Json r = Record();
  EXPECT_EQ(r["totalUnlockLevel"], 6) << "never lowered";
  EXPECT_EQ(r["unlockSeason"], 1);
  EXPECT_EQ(r["musicVolume"], 0.25);
}

TEST_F(LevelStart, NumbersThatNameNoLevelAreBadInput) {
  // The pairs lie just outside the valid ranges: seasons 1 to 3, with levels 1 to 9, 10 to 21 and
  // 0 to 9. Level 9 is valid in season 1 but not in season 2.
  for (auto [season, level] : {std::pair{0, 1}, {4, 1}, {1, 0}, {1, 10}, {2, 9}, {2, 22}, {3, -1}, {3, 10}}) {
    SCOPED_TRACE(std::to_string(season) + "/" + std::to_string(level));
    EXPECT_THROW(ScriptLevelStart::SceneFor(season, level), engine::InputError);
  }
}

}  // namespace
