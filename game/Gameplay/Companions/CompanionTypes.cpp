/*
 * Enters five script classes in the engine's type registry, each under a string equal to its class
 * name, so that a script can be found by name; renaming a class alone leaves its registered name
 * unchanged.
 */
#include "game/Gameplay/Companions/CompanionTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/Gameplay/Companions/BirdFollow.h"
#include "game/Gameplay/Companions/CubeLerpBetweenPlayers.h"
#include "game/Gameplay/Companions/NavmeshFollow.h"
#include "game/Gameplay/Companions/TargetFollower.h"
#include "game/Gameplay/Companions/TriggerCheck.h"

namespace game {

void RegisterCompanionTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Register<CubeLerpBetweenPlayers>("CubeLerpBetweenPlayers");
  TypeRegistry::Register<NavmeshFollow>("NavmeshFollow");
  TypeRegistry::Register<BirdFollow>("BirdFollow");
  TypeRegistry::Register<TargetFollower>("TargetFollower");
  TypeRegistry::Register<TriggerCheck>("TriggerCheck");
}

}  // namespace game
