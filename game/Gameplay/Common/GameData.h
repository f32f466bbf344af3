#pragma once
// The saved game record: progress and settings, stored as one JSON object under the preferences
// key "data". The field order below is the key order of the stored text; a key missing from the
// text keeps the value of a new record, keys the record lacks are ignored.
#include <vector>

#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Common/Currency.h"

namespace game {

class GameData {
 public:
  int totalUnlockLevel = 0;  // counted from 0 over all seasons together
  int unlockSeason = 0;
  int fps = 30;
  int graphics = 1;        // 0 low, 1 medium, 2 high
  int postProcessing = 0;  // 0, 1 or 2
  float masterVolume = 1;
  float soundVolume = 1;
  float musicVolume = 1;
  float subtitleVolume = 1;
  bool ishaptic = true;
  bool isSubtitle = true;
  bool isShadows = false;
  bool IsFemaleFreeze = true;
  bool IsFemaleSmash = true;
  int TutorialStateValue = 0;
  bool IsHintShow = true;
  bool IsTutorialComplete = true;  // true while the first-level tutorial is still to be played
  bool CanShowVideo = true;
  bool IsSeason1Downloaded = true;
  bool IsSeason2Downloaded = false;
  bool IsSeason3Downloaded = false;
  bool IsFirstTimeRestartPanelShown = false;
  std::vector<Currency> Currencies;
  bool IsFirstLaunch = true;

  // The first currency of that type, or none.
  Currency* GetInventory(Currency::currencyType type);

  static void Bind(engine::ClassBinder<GameData>& b);
};

}  // namespace game
