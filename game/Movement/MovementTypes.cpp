#include "game/Movement/MovementTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/Movement/CameraController.h"
#include "game/Movement/Climbing/ClimbingTypes.h"

namespace game {

void RegisterMovementTypes() {
  engine::TypeRegistry::Register<CameraController>("CameraController");
  Climbing::RegisterClimbingTypes();
}

}  // namespace game
