#include "game/Movement/MovementTypes.h"

#include "engine/core/Statics.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Movement/CrouchTriggerHandler.h"
#include "game/Movement/DollyCartWingController.h"
#include "game/Movement/GliderController.h"
#include "game/Movement/GliderDeathTrigger.h"
#include "game/Movement/GliderTriggerHandler.h"
#include "game/Movement/MoveableGround.h"
#include "game/Movement/PlayerClimbingTriggerHandler.h"
#include "game/Movement/SeesawAndSplineDualTriggerHandler.h"
#include "game/Movement/SeesawTriggerHandler.h"
#include "game/Movement/SnowballController.h"
#include "game/Movement/SplineMoverTriggerHandler.h"
#include "game/Movement/SplineTriggerMover.h"
#include "game/Movement/vPushActionController.h"

namespace game {

void RegisterMovementTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Register<DollyCartWingController>("DollyCartWingController");
  TypeRegistry::Register<GliderTriggerHandler>("GliderTriggerHandler");
  TypeRegistry::Register<GliderDeathTrigger>("GliderDeathTrigger");
  TypeRegistry::Register<GliderController>("GliderController");
  TypeRegistry::Register<SplineTriggerMover>("SplineTriggerMover");
  TypeRegistry::Register<SeesawAndSplineDualTriggerHandler>("SeesawAndSplineDualTriggerHandler");
  TypeRegistry::Register<SeesawTriggerHandler>("SeesawTriggerHandler");
  TypeRegistry::Register<SplineMoverTriggerHandler>("SplineMoverTriggerHandler");
  TypeRegistry::Register<SnowballController>("SnowballController");
  TypeRegistry::Register<CrouchTriggerHandler>("CrouchTriggerHandler");
  TypeRegistry::Register<MoveableGround>("MoveableGround");
  TypeRegistry::Register<PlayerClimbingTriggerHandler>("PlayerClimbingTriggerHandler");
  TypeRegistry::Register<vPushActionController>("vPushActionController");
  engine::Statics::Register("DollyCartWingController", [] { DollyCartWingController::failedWithGlider = false; });
}

}  // namespace game
