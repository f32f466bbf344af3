/*
 * Mirrors part of GameData as an asset, with the same field names and starting values, and binds
 * each field by name. The two classes share only the Currency type, so a change to one does not
 * reach the other.
 */
#pragma once
// A scene-editable copy of some saved-record fields, kept as content; nothing reads it.
#include <vector>

#include "engine/reflect/ClassBinder.h"
#include "engine/scene/DataAsset.h"
#include "game/Gameplay/Common/Currency.h"

namespace game {

// Leaves out the IsFemale flags, the season download flags, IsFirstTimeRestartPanelShown and
// IsFirstLaunch, which exist in GameData alone.
class GameDataSO : public engine::DataAsset {
 public:
  int totalUnlockLevel = 0;
  int unlockSeason = 0;
  int fps = 30;
  int graphics = 1;
  int postProcessing = 0;
  float masterVolume = 1;
  float soundVolume = 1;
  float musicVolume = 1;
  float subtitleVolume = 1;
  bool ishaptic = true;
  bool isSubtitle = true;
  bool isShadows = false;
  int TutorialStateValue = 0;
  bool IsHintShow = true;
  bool IsTutorialComplete = true;
  bool CanShowVideo = true;
  // Starts empty; entries are whole Currency values with their own type, maximum and count.
  std::vector<Currency> Currencies;

  // A field added above needs its own line here to be bound, and the text name is written
  // separately from the member, so both must be changed together.
  static void Bind(engine::ClassBinder<GameDataSO>& b) {
    b.Field("totalUnlockLevel", &GameDataSO::totalUnlockLevel)
        .Field("unlockSeason", &GameDataSO::unlockSeason)
        .Field("fps", &GameDataSO::fps)
        .Field("graphics", &GameDataSO::graphics)
        .Field("postProcessing", &GameDataSO::postProcessing)
        .Field("masterVolume", &GameDataSO::masterVolume)
        .Field("soundVolume", &GameDataSO::soundVolume)
        .Field("musicVolume", &GameDataSO::musicVolume)
        .Field("subtitleVolume", &GameDataSO::subtitleVolume)
        .Field("ishaptic", &GameDataSO::ishaptic)
        .Field("isSubtitle", &GameDataSO::isSubtitle)
        .Field("isShadows", &GameDataSO::isShadows)
        .Field("TutorialStateValue", &GameDataSO::TutorialStateValue)
        .Field("IsHintShow", &GameDataSO::IsHintShow)
        .Field("IsTutorialComplete", &GameDataSO::IsTutorialComplete)
        .Field("CanShowVideo", &GameDataSO::CanShowVideo)
        .Field("Currencies", &GameDataSO::Currencies);
  }
};

}  // namespace game
