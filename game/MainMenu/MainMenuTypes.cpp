/*
 * Makes the menu's component classes known to the type registry under string names, then hands the
 * engine one reset callback for each of three static values the menu keeps outside its objects.
 */
#include "game/MainMenu/MainMenuTypes.h"

#include "engine/core/Statics.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/MainMenu/CameraSystem.h"
#include "game/MainMenu/LevelButtonClickable.h"
#include "game/MainMenu/LevelButtonTrigger.h"
#include "game/MainMenu/LevelScrollController.h"
#include "game/MainMenu/LevelSelectionManager.h"
#include "game/MainMenu/LevelSelectionPanel.h"
#include "game/MainMenu/MainMenuPanel.h"
#include "game/MainMenu/MainMenuStateManager.h"
#include "game/MainMenu/SeasonSelectionPanel.h"

namespace game {

void RegisterMainMenuTypes() {
  using engine::TypeRegistry;
  // The string is the registry's own key, separate from the C++ identifier: renaming the class
  // leaves the key as it was.
  TypeRegistry::Register<MainMenuStateManager>("MainMenuStateManager");
  TypeRegistry::Register<MainMenuPanel>("MainMenuPanel");
  TypeRegistry::Register<CameraSystem>("CameraSystem");
  TypeRegistry::Register<SeasonSelectionPanel>("SeasonSelectionPanel");
  TypeRegistry::Register<LevelSelectionPanel>("LevelSelectionPanel");
  TypeRegistry::Register<LevelButtonClickable>("LevelButtonClickable");
  TypeRegistry::Register<LevelButtonTrigger>("LevelButtonTrigger");
  TypeRegistry::Register<LevelScrollController>("LevelScrollController");
  TypeRegistry::Register<LevelSelectionManager>("LevelSelectionManager");

  // These statics belong to no object, so destroying the menu does not set the two indices back;
  // the callbacks do. They capture nothing.
  engine::Statics::Register("MainMenuStateManager", [] { MainMenuStateManager::instance.Reset(); });
  engine::Statics::Register("LevelSelectionManager", [] { LevelSelectionManager::currentLevelIndex = 0; });
  engine::Statics::Register("SeasonSelectionPanel", [] { SeasonSelectionPanel::CurrentSeasonIndex = 0; });
}

}  // namespace game
