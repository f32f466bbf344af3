#include "game/Puzzles/Mechanical/MechanicalTypes.h"

#include "engine/core/Statics.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Puzzles/Mechanical/BlockHandler.h"
#include "game/Puzzles/Mechanical/BridgePuzzleTriggerHandler.h"
#include "game/Puzzles/Mechanical/ButtonTrigger.h"
#include "game/Puzzles/Mechanical/ButtonsWaterHandler.h"
#include "game/Puzzles/Mechanical/CraneTrigger.h"
#include "game/Puzzles/Mechanical/FenceGateTriggerButton.h"
#include "game/Puzzles/Mechanical/GearMover.h"
#include "game/Puzzles/Mechanical/GearBlockerRotateOrMoveWithPushingObject.h"
#include "game/Puzzles/Mechanical/GearMovementController.h"
#include "game/Puzzles/Mechanical/GearPuzzleCompletionEvent.h"
#include "game/Puzzles/Mechanical/GearRotator.h"
#include "game/Puzzles/Mechanical/HurdleRotator.h"
#include "game/Puzzles/Mechanical/LShapeTrigger.h"
#include "game/Puzzles/Mechanical/RotatorHandleButtonHandler.h"
#include "game/Puzzles/Mechanical/StopGearTrigger.h"
#include "game/Puzzles/Mechanical/TimedObjectTriggerCheck.h"
#include "game/Puzzles/Mechanical/GearPuzzleCompletion.h"
#include "game/Puzzles/Mechanical/LShapeRotator.h"
#include "game/Puzzles/Mechanical/PressurePlatePress.h"
#include "game/Puzzles/Mechanical/PullyBridgeManager.h"
#include "game/Puzzles/Mechanical/RotatingObject.h"
#include "game/Puzzles/Mechanical/StatuePuzzleTriggerHandlerL29.h"
#include "game/Puzzles/Mechanical/ChairliftRotator.h"
#include "game/Puzzles/Mechanical/GearMovementDisable.h"
#include "game/Puzzles/Mechanical/SwapSoundPlateHandler.h"
#include "game/Puzzles/Mechanical/SpikeTrigger.h"
#include "game/Puzzles/Mechanical/SoundPortalTrigger.h"
#include "game/Puzzles/Mechanical/SmoothRotateHandler.h"
#include "game/Puzzles/Mechanical/HiddernWallTrigger.h"
#include "game/Puzzles/Mechanical/PushableCageEnableActionTrigger.h"
#include "game/Puzzles/Mechanical/RiddleTrigger.h"
#include "game/Puzzles/Mechanical/TrigGreen.h"
#include "game/Puzzles/Mechanical/HammerBreakTrigger.h"
#include "game/Puzzles/Mechanical/SmashTriggerHandler.h"
#include "game/Puzzles/Mechanical/TunnelTrigger.h"
#include "game/Puzzles/Mechanical/TunnelExitTrigger.h"
#include "game/Puzzles/Mechanical/TuunelExitAfterTask.h"
#include "game/Puzzles/Mechanical/GravePuzzleHandler.h"
#include "game/Puzzles/Mechanical/RollerSelector.h"
#include "game/Puzzles/Mechanical/CountIndex.h"
#include "game/Puzzles/Mechanical/CounterDeductor.h"
#include "game/Puzzles/Mechanical/AngleDeductor.h"
#include "game/Puzzles/Mechanical/GemHolderTrigger.h"
#include "game/Puzzles/Mechanical/BreakableWallTrigger.h"

namespace game {

void RegisterMechanicalTypes() {
  using engine::TypeRegistry;
  engine::EnumNames::Register<TrackAction>({{"RotateL1L2CW", 0}, {"RotateL1L2CCW", 1}, {"RotateL2L3CW", 2},
                                            {"RotateL2L3CCW", 3}, {"MoveNext", 4}, {"MovePrevious", 5}});
  TypeRegistry::Register<RotatingObject>("RotatingObject");
  TypeRegistry::Register<LShapeRotator>("LShapeRotator");
  TypeRegistry::Register<CraneTrigger>("CraneTrigger");
  TypeRegistry::Register<GearMover>("GearMover");
  TypeRegistry::Register<GearPuzzleCompletion>("GearPuzzleCompletion");
  TypeRegistry::Register<GearMovementController>("GearMovementController");
  TypeRegistry::Register<GearRotator>("GearRotator");
  TypeRegistry::Register<GearBlockerRotateOrMoveWithPushingObject>("GearBlockerRotateOrMoveWithPushingObject");
  TypeRegistry::Register<StopGearTrigger>("StopGearTrigger");
  TypeRegistry::Register<TimedObjectTriggerCheck>("TimedObjectTriggerCheck");
  TypeRegistry::Register<GearPuzzleCompletionEvent>("GearPuzzleCompletionEvent");
  TypeRegistry::Register<HurdleRotator>("HurdleRotator");
  TypeRegistry::Register<LShapeTrigger>("LShapeTrigger");
  TypeRegistry::Register<RotatorHandleButtonHandler>("RotatorHandleButtonHandler");
  TypeRegistry::Register<PullyBridgeManager>("PullyBridgeManager");
  TypeRegistry::Register<BridgePuzzleTriggerHandler>("BridgePuzzleTriggerHandler");
  TypeRegistry::Register<StatuePuzzleTriggerHandlerL29>("StatuePuzzleTriggerHandlerL29");
  TypeRegistry::Register<BlockHandler>("BlockHandler");
  TypeRegistry::Register<FenceGateTriggerButton>("FenceGateTriggerButton");
  TypeRegistry::Register<ButtonTrigger>("ButtonTrigger");
  TypeRegistry::Register<ButtonsWaterHandler>("ButtonsWaterHandler");
  TypeRegistry::Register<PressurePlatePress>("PressurePlatePress");
  engine::TypeRegistry::Register<ChairliftRotator>("ChairliftRotator");
  engine::TypeRegistry::Register<GearMovementDisable>("GearMovementDisable");
  engine::TypeRegistry::Register<SwapSoundPlateHandler>("SwapSoundPlateHandler");
  engine::TypeRegistry::Register<SpikeTrigger>("SpikeTrigger");
  engine::TypeRegistry::Register<SoundPortalTrigger>("SoundPortalTrigger");
  engine::TypeRegistry::Register<SmoothRotateHandler>("SmoothRotateHandler");
  engine::TypeRegistry::Register<HiddernWallTrigger>("HiddernWallTrigger");
  engine::TypeRegistry::Register<PushableCageEnableActionTrigger>("PushableCageEnableActionTrigger");
  engine::TypeRegistry::Register<RiddleTrigger>("RiddleTrigger");
  engine::TypeRegistry::Register<TrigGreen>("TrigGreen");
  engine::TypeRegistry::Register<HammerBreakTrigger>("HammerBreakTrigger");
  engine::TypeRegistry::Register<SmashTriggerHandler>("SmashTriggerHandler");
  engine::TypeRegistry::Register<TunnelTrigger>("TunnelTrigger");
  engine::TypeRegistry::Register<TunnelExitTrigger>("TunnelExitTrigger");
  engine::TypeRegistry::Register<TuunelExitAfterTask>("TuunelExitAfterTask");
  engine::TypeRegistry::Register<GravePuzzleHandler>("GravePuzzleHandler");
  engine::TypeRegistry::Register<RollerSelector>("RollerSelector");
  engine::TypeRegistry::Register<CountIndex>("CountIndex");
  engine::TypeRegistry::Register<CounterDeductor>("CounterDeductor");
  engine::TypeRegistry::Register<AngleDeductor>("AngleDeductor");
  engine::TypeRegistry::Register<GemHolderTrigger>("GemHolderTrigger");
  engine::Statics::Register("GemHolderTrigger", [] { GemHolderTrigger::ResetStatics(); });
  engine::EnumNames::Register<WallActionState>({{"None", 0}, {"BreakWallFront", 1}, {"BreakWallDown", 2}});
  engine::TypeRegistry::Register<BreakableWallTrigger>("BreakableWallTrigger");
}

}  // namespace game
