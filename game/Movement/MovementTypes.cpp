#include "game/Movement/MovementTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/Movement/vPushActionController.h"

namespace game {

void RegisterMovementTypes() { engine::TypeRegistry::Register<vPushActionController>("vPushActionController"); }

}  // namespace game
