/*
 * One call ties the gameplay scripts to the engine: it registers the script classes under text
 * names, gives the trigger enum its name and number pairs, and hands the statics registry a reset
 * for each holder of static state listed here.
 */
#include "game/Gameplay/GameplayTypes.h"

#include "engine/core/Statics.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/AppEventManager.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/LevelHandler/GameplayLevelsHandler.h"
#include "game/Gameplay/Player/PlayerStateManager.h"
#include "game/Gameplay/Player/ToggleScripts.h"
#include "game/Gameplay/Utilities.h"

namespace game {

void RegisterGameplayTypes() {
  using engine::EnumNames;
  using engine::TypeRegistry;
  TypeRegistry::Register<FiniteStateHandler>("FiniteStateHandler");
  TypeRegistry::Register<PlayerStateManager>("PlayerStateManager");
  TypeRegistry::Register<ToggleScripts>("ToggleScripts");
  TypeRegistry::Register<GameplayLevelsHandler>("GameplayLevelsHandler");
  EnumNames::Register<PlayerPerformTriggerAction>({{"None", 0}, {"Player_1", 1}, {"Player_2", 2}, {"Both", 3}});

  // Empties only the static reference, so the next hub to wake finds no holder and can take the
  // place.
  engine::Statics::Register("FiniteStateHandler", [] { FiniteStateHandler::instance.Reset(); });
  engine::Statics::Register("AppConstant", [] { AppConstant::Reset(); });
  engine::Statics::Register("AppEventManager", [] { AppEventManager::Reset(); });
  engine::Statics::Register("Utilities", [] { Utilities::Reset(); });
}

}  // namespace game
