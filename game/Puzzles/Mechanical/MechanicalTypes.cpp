#include "game/Puzzles/Mechanical/MechanicalTypes.h"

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
#include "game/Puzzles/Mechanical/StoneHolderDetector.h"
#include "game/Puzzles/Mechanical/SwapSoundPlateHandler.h"
#include "game/Puzzles/Mechanical/BlockPickUpTrigger.h"
#include "game/Puzzles/Mechanical/BlockButtonTrigger.h"
#include "game/Puzzles/Mechanical/BlockContainer.h"
#include "game/Puzzles/Mechanical/ContainerPuzzleHandler.h"
#include "game/Puzzles/Mechanical/ContainerPuzzleCompletion.h"
#include "game/Puzzles/Mechanical/GridTemplateSpawner.h"
#include "game/Puzzles/Mechanical/GridBlockHandler.h"
#include "game/Puzzles/Mechanical/StoneHandler.h"
#include "game/Puzzles/Mechanical/StonePickupTrigger.h"
#include "game/Puzzles/Mechanical/StoneHolderDetector.h"
#include "game/Puzzles/Mechanical/WeightBalancingHandler.h"
#include "game/Puzzles/Mechanical/WeightHandlerTrigger.h"
#include "game/Puzzles/Mechanical/WheelRotation.h"
#include "game/Puzzles/Mechanical/GateOpenTrigger.h"
#include "game/Puzzles/Mechanical/HandleLeverResponse.h"
#include "game/Puzzles/Mechanical/LadderPullyTrigger.h"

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
  engine::EnumNames::Register<Blocks>({{"Block_1", 0}, {"Block_2", 1}, {"Block_3", 2}, {"Block_4", 3}});
  TypeRegistry::Register<BlockPickUpTrigger>("BlockPickUpTrigger");
  TypeRegistry::Register<BlockButtonTrigger>("BlockButtonTrigger");
  TypeRegistry::Register<BlockContainer>("BlockContainer");
  TypeRegistry::Register<ContainerPuzzleHandler>("ContainerPuzzleHandler");
  TypeRegistry::Register<ContainerPuzzleCompletion>("ContainerPuzzleCompletion");
  TypeRegistry::Register<GridTemplateSpawner>("GridTemplateSpawner");
  TypeRegistry::Register<GridBlockHandler>("GridBlockHandler");
  TypeRegistry::Register<StoneHandler>("StoneHandler");
  TypeRegistry::Register<StonePickupTrigger>("StonePickupTrigger");
  TypeRegistry::Register<StoneHolderDetector>("StoneHolderDetector");
  TypeRegistry::Register<WeightBalancingHandler>("WeightBalancingHandler");
  TypeRegistry::Register<WeightHandlerTrigger>("WeightHandlerTrigger");
  TypeRegistry::Register<WheelRotation>("WheelRotation");
  TypeRegistry::Register<GateOpenTrigger>("GateOpenTrigger");
  TypeRegistry::Register<HandleLeverResponse>("HandleLeverResponse");
  TypeRegistry::Register<LadderPullyTrigger>("LadderPullyTrigger");
}

}  // namespace game
