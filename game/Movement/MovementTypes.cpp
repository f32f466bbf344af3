#include "game/Movement/MovementTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/Movement/PushingObject.h"
#include "game/Movement/vPushActionController.h"

namespace game {

void RegisterMovementTypes() {
  engine::TypeRegistry::Register<vPushActionController>("vPushActionController");
  engine::TypeRegistry::Register<PushingObject>("PushingObject");
}

}  // namespace game
