/*
 * Enters the movement and object-handling classes in the engine's type registry under their names.
 * One function does it all: it registers the components, calls the climbing module's own
 * registration, hands over two callbacks that reset static state, and lists the names of three
 * enums. The reflection calls rely on full class definitions, which is why each component's header
 * is included above.
 */
#include "game/Movement/MovementTypes.h"

#include "engine/core/Statics.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Movement/BaseGrabbingHandler.h"
#include "game/Movement/CameraController.h"
#include "game/Movement/CameraEnableTrigger.h"
#include "game/Movement/CameraTriggerPoint.h"
#include "game/Movement/CandleDetectorHandler.h"
#include "game/Movement/CartTriggerHandler.h"
#include "game/Movement/Climbing/ClimbingTypes.h"
#include "game/Movement/CrouchTriggerHandler.h"
#include "game/Movement/DollyCartWingController.h"
#include "game/Movement/FadeObjectBlockingObject.h"
#include "game/Movement/FadingObject.h"
#include "game/Movement/GliderController.h"
#include "game/Movement/GliderDeathTrigger.h"
#include "game/Movement/GliderTriggerHandler.h"
#include "game/Movement/GlobePuzzleManager.h"
#include "game/Movement/MoveableGround.h"
#include "game/Movement/ObjectController.h"
#include "game/Movement/PickableItemTrigger.h"
#include "game/Movement/PickupDropTriggerHandler.h"
#include "game/Movement/PinchZoom.h"
#include "game/Movement/PlayerClimbingTriggerHandler.h"
#include "game/Movement/PushingObject.h"
#include "game/Movement/SeesawAndSplineDualTriggerHandler.h"
#include "game/Movement/SeesawTriggerHandler.h"
#include "game/Movement/ShowCameraTrigger.h"
#include "game/Movement/SnowballController.h"
#include "game/Movement/SplineMoverTriggerHandler.h"
#include "game/Movement/SplineTriggerMover.h"
#include "game/Movement/StatueSwordTrigger.h"
#include "game/Movement/SwitchCameras.h"
#include "game/Movement/PullyRotatorController.h"
#include "game/Movement/RotateOrMoveWithPushingObject.h"
#include "game/Movement/RotatePlateSmoothly.h"
#include "game/Movement/RotationBlockTrigger.h"
#include "game/Movement/vPushActionController.h"

namespace game {

void RegisterMovementTypes() {
  using engine::TypeRegistry;
  // The template argument picks the class and the string is the name it is registered under. The
  // compiler checks the first but not the second, so a misspelt name still builds, and renaming a
  // class leaves its string unchanged until it is edited by hand.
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
  TypeRegistry::Register<CameraController>("CameraController");
  // The climbing classes are listed in their own function, so a new one belongs there and callers
  // of this function still get it.
  Climbing::RegisterClimbingTypes();
  // The flag is static, so it belongs to the class and creating a new controller does not clear
  // it. The callback puts it back to false and captures nothing, so it depends on no instance.
  engine::Statics::Register("DollyCartWingController", [] { DollyCartWingController::failedWithGlider = false; });
  TypeRegistry::Register<PushingObject>("PushingObject");
  TypeRegistry::Register<PullyRotatorController>("PullyRotatorController");
  TypeRegistry::Register<RotateOrMoveWithPushingObject>("RotateOrMoveWithPushingObject");
  TypeRegistry::Register<RotatePlateSmoothly>("RotatePlateSmoothly");
  TypeRegistry::Register<RotationBlockTrigger>("RotationBlockTrigger");
  TypeRegistry::Register<ObjectController>("ObjectController");
  TypeRegistry::Register<BaseGrabbingHandler>("BaseGrabbingHandler");
  TypeRegistry::Register<GlobePuzzleManager>("GlobePuzzleManager");
  TypeRegistry::Register<PickupDropTriggerHandler>("PickupDropTriggerHandler");
  TypeRegistry::Register<CandleDetectorHandler>("CandleDetectorHandler");
  TypeRegistry::Register<PickableItemTrigger>("PickableItemTrigger");
  // This is the same arrangement as for the glider flag, except that the class's own Reset decides
  // what is cleared. Static state added to that class should be cleared there, which leaves this
  // line unchanged.
  engine::Statics::Register("PickableItemTrigger", [] { PickableItemTrigger::Reset(); });
  TypeRegistry::Register<CartTriggerHandler>("CartTriggerHandler");
  TypeRegistry::Register<StatueSwordTrigger>("StatueSwordTrigger");
  TypeRegistry::Register<ShowCameraTrigger>("ShowCameraTrigger");
  // These two work as a pair: the fader holds references to fading objects and runs their fades.
  TypeRegistry::Register<FadingObject>("FadingObject");
  TypeRegistry::Register<FadeObjectBlockingObject>("FadeObjectBlockingObject");
  TypeRegistry::Register<PinchZoom>("PinchZoom");
  TypeRegistry::Register<CameraEnableTrigger>("CameraEnableTrigger");
  TypeRegistry::Register<CameraTriggerPoint>("CameraTriggerPoint");
  TypeRegistry::Register<SwitchCameras>("SwitchCameras");
  // Names and numbers are paired by hand, so an enumerator that is added or renumbered has to be
  // changed here too. ObjectController switches on this enum to decide whether a part turns,
  // slides or scales.
  engine::EnumNames::Register<ControlMode>({{"Rotation", 0}, {"Movement", 1}, {"Scaling", 2}});
  // The numbers match the values written out in the declaration of FadeMode, where Transparent is
  // 0 and Fade is 1.
  engine::EnumNames::Register<FadeMode>({{"Transparent", 0}, {"Fade", 1}});
  engine::EnumNames::Register<CameraType>({{"None", 0}, {"Freelook", 1}, {"Slide", 2}});
}

}  // namespace game
