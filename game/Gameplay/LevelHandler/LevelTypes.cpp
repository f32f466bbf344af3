/*
 * Registers the level components with the engine's type registry under string names, and registers
 * a reset for the one static reference among them that is handled here. The names are separate
 * from the C++ class names, so renaming a class does not change the name it is registered under.
 */
#include "game/Gameplay/LevelHandler/LevelTypes.h"

#include "engine/core/Statics.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Gameplay/LevelHandler/DoorButtonHandler.h"
#include "game/Gameplay/LevelHandler/FreezeAbilityManager.h"
#include "game/Gameplay/LevelHandler/LevelCompletion.h"
#include "game/Gameplay/LevelHandler/LevelHandler.h"
#include "game/Gameplay/LevelHandler/LevelHandlerForVariant.h"
#include "game/Gameplay/LevelHandler/LevelLightmapData.h"
#include "game/Gameplay/LevelHandler/LevelsRegistry.h"
#include "game/Gameplay/LevelHandler/SeasonManager.h"
#include "game/Services/Ads/InGameAdManager.h"

namespace game {

void RegisterLevelTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Register<LevelHandler>("LevelHandler");
  TypeRegistry::Register<FreezeAbilityManager>("FreezeAbilityManager");
  TypeRegistry::Register<LevelLightmapData>("LevelLightmapData");
  TypeRegistry::Register<LevelHandlerForVariant>("LevelHandlerForVariant");
  TypeRegistry::Register<PuzzleLevelCompletion>("PuzzleLevelCompletion");
  TypeRegistry::Register<DoorButtonHandler>("DoorButtonHandler");
  TypeRegistry::Register<GameCompletionTrigger>("GameCompletionTrigger");
  TypeRegistry::Register<SplineGameCompletionTrigger>("SplineGameCompletionTrigger");
  TypeRegistry::Register<SeasonCompletionHandler>("SeasonCompletionHandler");
  TypeRegistry::Register<LevelFailedOnBoxTrigger>("LevelFailedOnBoxTrigger");
  TypeRegistry::Register<PlayerDeathEvent>("PlayerDeathEvent");
  TypeRegistry::Register<PlayerDiedInTunnelLava>("PlayerDiedInTunnelLava");
  TypeRegistry::Register<InGameAdManager>("InGameAdManager");
  TypeRegistry::Register<LevelsRegistry>("LevelsRegistry");
  TypeRegistry::Register<SeasonManager>("SeasonManager");
  // The static instance is not tied to the lifetime of a level, so the engine is given a callback
  // that empties it. Once it is empty, the next LevelsRegistry to wake becomes the instance
  // instead of destroying itself as a duplicate.
  engine::Statics::Register("LevelsRegistry", [] { LevelsRegistry::Instance.Reset(); });
}

}  // namespace game
