#include "game/Movement/MovementTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/Movement/CameraController.h"
#include "game/Movement/Climbing/ClimbingTypes.h"
#include "game/Movement/vPushActionController.h"

namespace game {

void RegisterMovementTypes() {
  engine::TypeRegistry::Register<CameraController>("CameraController");
  engine::TypeRegistry::Register<vPushActionController>("vPushActionController");
  Climbing::RegisterClimbingTypes();
}

}  // namespace game
