/*
 * Turns a season and level number into a scene name, the menu's static choice and a saved record
 * that unlocks the level. Both public methods go through Check, which throws on numbers outside
 * the table. Enter loads no scene itself: for season 3 it leaves a one-shot handler behind, so it
 * has to run before the season scene finishes loading.
 */
#include "game/MainMenu/ScriptLevelStart.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Scene.h"
#include "engine/device/InputError.h"
#include "engine/device/Prefs.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/scene/SceneManager.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/LevelHandler/GameplayLevelsHandler.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/MainMenu/LevelSelectionManager.h"
#include "game/MainMenu/SeasonSelectionPanel.h"

namespace game {

namespace {

// Both ends are inclusive, in the numbering the menus show.
struct SeasonLevels {
  int first, last;
  const char* scene;
};

// The level slots of content/README.md.
constexpr SeasonLevels kSeasons[] = {
    {1, 9, AppConstant::GameplayMainSeason1},
    {10, 21, AppConstant::GameplayMainSeason2},
    {0, 9, AppConstant::GameplayMainSeason3},
};
// Season 2's last level number, stored as the reached level for every season-3 start.
constexpr int kLevelsBeforeSeason3 = 21;

// The season is tested before it indexes the table. Season 2 with level 9 throws, since 9 < 10.
// The returned reference points into a constant table and stays valid.
const SeasonLevels& Check(int season, int level) {
  if (season < 1 || season > 3)
    throw engine::InputError("start: season " + std::to_string(season) + " does not exist (1 to 3)");
  const SeasonLevels& s = kSeasons[season - 1];
  if (level < s.first || level > s.last)
    throw engine::InputError("start: season " + std::to_string(season) + " has levels " + std::to_string(s.first) +
                             " to " + std::to_string(s.last) + ", not " + std::to_string(level));
  return s;
}

// The level panel's road loads a season-3 level's own scene beside the season scene; a script
// entering the season scene directly does the same once that scene is up.
void LoadLevelSceneWithSeasonThree() {
  // The handler must unsubscribe itself, but its handle exists only once Subscribe returns; the
  // shared pointer gives the lambda a place that is filled in afterwards.
  auto handle = std::make_shared<engine::EventHandle>();
  *handle = engine::SceneManager::sceneLoaded().Subscribe([handle](engine::Scene* scene, engine::LoadSceneMode mode) {
    // Additive loads and other scenes leave the subscription waiting.
    if (!scene || mode != engine::LoadSceneMode::Single || scene->name() != AppConstant::GameplayMainSeason3) return;
    // Dropped before the work starts, so a later entry into the season scene does not load the
    // level a second time.
    engine::SceneManager::sceneLoaded().Unsubscribe(*handle);
    if (auto* loader = engine::Object::FindObjectOfType<GameplayLevelsHandler>())
      loader->StartCoroutine(Utilities::LoadScenesRoutine());
    else
      engine::Log::Error("[Run] The season-3 scene has no level loader: the level's scene is not loaded");
  });
}

}  // namespace

std::string ScriptLevelStart::SceneFor(int season, int level) { return Check(season, level).scene; }

void ScriptLevelStart::Enter(int season, int level) {
  // Called for its exception alone: bad numbers leave the statics and the saved record untouched.
  Check(season, level);
  // Season 2, level 10 gives index 9; season 3 already counts from 0, so its level 0 gives index
  // 0.
  const int index = season == 3 ? level : level - 1;
  LevelSelectionManager::currentLevelIndex = index;
  SeasonSelectionPanel::CurrentSeasonIndex = season - 1;
  if (season == 1 && level == 1) return;

  // Only the keys that unlock the level; the rest of a stored record stays as it was.
  engine::Json record = engine::Json::object();
  if (engine::Prefs::HasKey(JsonHandler::kPrefsKey)) {
    // Exceptions are switched off, so malformed text yields no object and the record starts empty.
    engine::Json stored = engine::Json::parse(engine::Prefs::GetString(JsonHandler::kPrefsKey), nullptr, false);
    if (stored.is_object()) record = stored;
  }
  // Progress is never lowered, and a missing or non-integer value counts as 0. For season 2, level
  // 12 the index is 11: a stored 4 becomes 11, a stored 15 stays.
  auto raise = [&record](const char* key, int at_least) {
    int now = record.contains(key) && record[key].is_number_integer() ? record[key].get<int>() : 0;
    record[key] = std::max(now, at_least);
  };
  raise("totalUnlockLevel", season == 3 ? kLevelsBeforeSeason3 : index);
  raise("unlockSeason", season - 1);
  record["IsTutorialComplete"] = false;
  record["CanShowVideo"] = false;
  record["IsSeason1Downloaded"] = true;
  // The flags add up: a season-3 start marks all three seasons as downloaded.
  if (season >= 2) record["IsSeason2Downloaded"] = true;
  if (season == 3) record["IsSeason3Downloaded"] = true;
  engine::Prefs::SetString(JsonHandler::kPrefsKey, record.dump());
  if (season == 3) LoadLevelSceneWithSeasonThree();
}

}  // namespace game
