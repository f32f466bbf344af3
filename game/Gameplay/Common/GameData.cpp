/*
 * Finds a currency in the saved record by type and binds the record's fields to their stored
 * names.
 */
#include "game/Gameplay/Common/GameData.h"

namespace game {

// Returns a pointer into the Currencies vector, so changes through it reach the record directly.
// Don't keep it across anything that adds, removes or replaces entries, since that can leave it
// dangling. An empty list gives null.
Currency* GameData::GetInventory(Currency::currencyType type) {
  for (Currency& c : Currencies)
    if (c.Type == type) return &c;
  return nullptr;
}

// These strings are the keys of saved text. Renaming one means the value in existing saves is no
// longer found, and a field without a line here is not bound. JsonHandler::MergeStored copies
// fields one by one, so a new field needs a line there too.
void GameData::Bind(engine::ClassBinder<GameData>& b) {
  b.Field("totalUnlockLevel", &GameData::totalUnlockLevel)
      .Field("unlockSeason", &GameData::unlockSeason)
      .Field("fps", &GameData::fps)
      .Field("graphics", &GameData::graphics)
      .Field("postProcessing", &GameData::postProcessing)
      .Field("masterVolume", &GameData::masterVolume)
      .Field("soundVolume", &GameData::soundVolume)
      .Field("musicVolume", &GameData::musicVolume)
      .Field("subtitleVolume", &GameData::subtitleVolume)
      .Field("ishaptic", &GameData::ishaptic)
      .Field("isSubtitle", &GameData::isSubtitle)
      .Field("isShadows", &GameData::isShadows)
      .Field("IsFemaleFreeze", &GameData::IsFemaleFreeze)
      .Field("IsFemaleSmash", &GameData::IsFemaleSmash)
      .Field("TutorialStateValue", &GameData::TutorialStateValue)
      .Field("IsHintShow", &GameData::IsHintShow)
      .Field("IsTutorialComplete", &GameData::IsTutorialComplete)
      .Field("CanShowVideo", &GameData::CanShowVideo)
      .Field("IsSeason1Downloaded", &GameData::IsSeason1Downloaded)
      .Field("IsSeason2Downloaded", &GameData::IsSeason2Downloaded)
      .Field("IsSeason3Downloaded", &GameData::IsSeason3Downloaded)
      .Field("IsFirstTimeRestartPanelShown", &GameData::IsFirstTimeRestartPanelShown)
      .Field("Currencies", &GameData::Currencies)
      .Field("IsFirstLaunch", &GameData::IsFirstLaunch);
}

}  // namespace game
