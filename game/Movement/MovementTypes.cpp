#include "game/Movement/MovementTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/Movement/PullyRotatorController.h"
#include "game/Movement/PushingObject.h"
#include "game/Movement/RotateOrMoveWithPushingObject.h"
#include "game/Movement/RotatePlateSmoothly.h"
#include "game/Movement/RotationBlockTrigger.h"
#include "game/Movement/vPushActionController.h"

namespace game {

void RegisterMovementTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Register<vPushActionController>("vPushActionController");
  TypeRegistry::Register<PushingObject>("PushingObject");
  TypeRegistry::Register<PullyRotatorController>("PullyRotatorController");
  TypeRegistry::Register<RotateOrMoveWithPushingObject>("RotateOrMoveWithPushingObject");
  TypeRegistry::Register<RotatePlateSmoothly>("RotatePlateSmoothly");
  TypeRegistry::Register<RotationBlockTrigger>("RotationBlockTrigger");
}

}  // namespace game
