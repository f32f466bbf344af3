/*
 * Fills the engine's registries for the mechanical puzzles through one function,
 * RegisterMechanicalTypes. It makes three kinds of entry: component classes under a string name,
 * enum values under theirs, and small functions that reset static state. The entries are written
 * out one by one, with no loop or condition, so a new component needs both its header among the
 * includes and a line in the function. The static state stays in the puzzle classes; what is added
 * here is the way to put it back to its start.
 */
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
#include "game/Puzzles/Mechanical/WeightBalancingHandler.h"
#include "game/Puzzles/Mechanical/WeightHandlerTrigger.h"
#include "game/Puzzles/Mechanical/WheelRotation.h"
#include "game/Puzzles/Mechanical/GateOpenTrigger.h"
#include "game/Puzzles/Mechanical/HandleLeverResponse.h"
#include "game/Puzzles/Mechanical/LadderPullyTrigger.h"
#include "game/Puzzles/Mechanical/EnemyAI.h"
#include "game/Puzzles/Mechanical/MonsterAttackAction.h"
#include "game/Puzzles/Mechanical/StatueTrigger.h"
#include "game/Puzzles/Mechanical/DummyMonsterAI.h"
#include "game/Puzzles/Mechanical/TimerButton.h"
#include "game/Puzzles/Mechanical/StatueDestructionTrigger.h"
#include "game/Puzzles/Mechanical/MonterAttackTrigger.h"
#include "game/Puzzles/Mechanical/LeverTrigger.h"
#include "game/Puzzles/Mechanical/SpikedWallHandler.h"
#include "game/Puzzles/Mechanical/SequentialParticleActivator.h"
#include "game/Puzzles/Mechanical/PillarOfTheAncientHandler.h"
#include "game/Puzzles/Mechanical/PillarTrigger.h"
#include "game/Puzzles/Mechanical/SwapObjectOnTrigger.h"
#include "game/Puzzles/Mechanical/SwapingPlateHandler.h"
#include "game/Puzzles/Mechanical/PortalPuzzleHandler.h"
#include "game/Puzzles/Mechanical/PortalDoorTrigger.h"
#include "game/Puzzles/Mechanical/MemoryPuzzleShow.h"
#include "game/Puzzles/Mechanical/MemoryPuzzleBridgeTrigger.h"
#include "game/Puzzles/Mechanical/MemoryPuzzleManager.h"
#include "game/Puzzles/Mechanical/SpearHandler.h"
#include "game/Puzzles/Mechanical/SpearTriggerHandler.h"
#include "game/Puzzles/Mechanical/TiltMazePuzzle.h"
#include "game/Puzzles/Mechanical/MazeIKPointDiscover.h"
#include "game/Puzzles/Mechanical/BallTriggerInHole.h"
#include "game/Puzzles/Mechanical/BallController.h"
#include "game/Puzzles/Mechanical/CheckTargetedOilPipe.h"
#include "game/Puzzles/Mechanical/CheckOilEnable.h"
#include "game/Puzzles/Mechanical/OilTankHandle.h"
#include "game/Puzzles/Mechanical/OilPuzzleHandler.h"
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

// Takes no arguments and returns nothing, so a caller learns nothing from it about single entries.
// A second call would make the same registrations again, as nothing here remembers the first.
void RegisterMechanicalTypes() {
  using engine::TypeRegistry;
  // The numbers are typed by hand and have to equal the enumerators' own values. Reordering the
  // enum without changing this table would tie the names to the wrong actions. The values run from
  // 0 to 5 without a gap, so an action added at the end would take 6.
  engine::EnumNames::Register<TrackAction>({{"RotateL1L2CW", 0}, {"RotateL1L2CCW", 1}, {"RotateL2L3CW", 2},
                                            {"RotateL2L3CCW", 3}, {"MoveNext", 4}, {"MovePrevious", 5}});
  // The string repeats the class name letter for letter, a pattern the component lines below keep.
  // The compiler checks the template argument but not the text in quotes, so a typo there would
  // still build and register the class under a different name.
  TypeRegistry::Register<RotatingObject>("RotatingObject");
  // This class derives from JoystickHandle, which has no entry in this list; being a base of a
  // registered class does not add one here.
  TypeRegistry::Register<LShapeRotator>("LShapeRotator");
  TypeRegistry::Register<CraneTrigger>("CraneTrigger");
  TypeRegistry::Register<GearMover>("GearMover");
  // Not to be confused with GearPuzzleCompletionEvent a few lines down: they are two classes with
  // two headers and two entries, and changing one leaves the other as it was.
  TypeRegistry::Register<GearPuzzleCompletion>("GearPuzzleCompletion");
  TypeRegistry::Register<GearMovementController>("GearMovementController");
  TypeRegistry::Register<GearRotator>("GearRotator");
  TypeRegistry::Register<GearBlockerRotateOrMoveWithPushingObject>("GearBlockerRotateOrMoveWithPushingObject");
  TypeRegistry::Register<StopGearTrigger>("StopGearTrigger");
  TypeRegistry::Register<TimedObjectTriggerCheck>("TimedObjectTriggerCheck");
  TypeRegistry::Register<GearPuzzleCompletionEvent>("GearPuzzleCompletionEvent");
  TypeRegistry::Register<HurdleRotator>("HurdleRotator");
  // The Bind of this class is empty, so the entry brings no fields or methods of its own. The
  // class still needs its line here to be known by name.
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
  // The using declaration at the top makes the engine prefix optional. Lines with and without it
  // call the same registry, so the two spellings can be mixed freely.
  engine::TypeRegistry::Register<ChairliftRotator>("ChairliftRotator");
  engine::TypeRegistry::Register<GearMovementDisable>("GearMovementDisable");
  engine::TypeRegistry::Register<SwapSoundPlateHandler>("SwapSoundPlateHandler");
  // The names count from 1 and the values from 0: Block_1 is 0 and Block_4 is 3. Code that turns a
  // value into the number in the name has to add 1.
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
  // Shifted by one in the same way as the blocks: Pipe_1 is 0 and Pipe_7 is 6. An eighth pipe
  // would be Pipe_8 with the value 7, added both here and in the enum.
  engine::EnumNames::Register<TargetedOilPipe>({{"Pipe_1", 0}, {"Pipe_2", 1}, {"Pipe_3", 2}, {"Pipe_4", 3},
                                                {"Pipe_5", 4}, {"Pipe_6", 5}, {"Pipe_7", 6}});
  engine::TypeRegistry::Register<EnemyAI>("EnemyAI");
  // Owner of the static counter that LeverTrigger raises. This line covers the component alone;
  // the reset of the counter is a separate entry further down, under the same string.
  engine::TypeRegistry::Register<MonsterAttackAction>("MonsterAttackAction");
  engine::TypeRegistry::Register<StatueTrigger>("StatueTrigger");
  engine::TypeRegistry::Register<DummyMonsterAI>("DummyMonsterAI");
  engine::TypeRegistry::Register<TimerButton>("TimerButton");
  engine::TypeRegistry::Register<StatueDestructionTrigger>("StatueDestructionTrigger");
  // The class itself is spelled this way, and the string follows it. Rename both together or the
  // pattern of equal names is lost; the same goes for SwapingPlateHandler, HiddernWallTrigger and
  // TuunelExitAfterTask below.
  engine::TypeRegistry::Register<MonterAttackTrigger>("MonterAttackTrigger");
  engine::TypeRegistry::Register<LeverTrigger>("LeverTrigger");
  engine::TypeRegistry::Register<SpikedWallHandler>("SpikedWallHandler");
  engine::TypeRegistry::Register<SequentialParticleActivator>("SequentialParticleActivator");
  engine::TypeRegistry::Register<PillarOfTheAncientHandler>("PillarOfTheAncientHandler");
  engine::TypeRegistry::Register<PillarTrigger>("PillarTrigger");
  engine::TypeRegistry::Register<SwapObjectOnTrigger>("SwapObjectOnTrigger");
  engine::TypeRegistry::Register<SwapingPlateHandler>("SwapingPlateHandler");
  engine::TypeRegistry::Register<PortalPuzzleHandler>("PortalPuzzleHandler");
  engine::TypeRegistry::Register<PortalDoorTrigger>("PortalDoorTrigger");
  engine::TypeRegistry::Register<MemoryPuzzleShow>("MemoryPuzzleShow");
  engine::TypeRegistry::Register<MemoryPuzzleBridgeTrigger>("MemoryPuzzleBridgeTrigger");
  // The bridge triggers reach this manager through a bound reference and keep their shared count
  // in it. Neither class has a reset entry in this function.
  engine::TypeRegistry::Register<MemoryPuzzleManager>("MemoryPuzzleManager");
  engine::TypeRegistry::Register<SpearHandler>("SpearHandler");
  engine::TypeRegistry::Register<SpearTriggerHandler>("SpearTriggerHandler");
  engine::TypeRegistry::Register<TiltMazePuzzle>("TiltMazePuzzle");
  // Besides its fields this class binds the method ResetBallPosition, so its entry makes that call
  // available by name as well.
  engine::TypeRegistry::Register<MazeIKPointDiscover>("MazeIKPointDiscover");
  engine::TypeRegistry::Register<BallTriggerInHole>("BallTriggerInHole");
  engine::TypeRegistry::Register<BallController>("BallController");
  engine::TypeRegistry::Register<CheckTargetedOilPipe>("CheckTargetedOilPipe");
  engine::TypeRegistry::Register<CheckOilEnable>("CheckOilEnable");
  engine::TypeRegistry::Register<OilTankHandle>("OilTankHandle");
  engine::TypeRegistry::Register<OilPuzzleHandler>("OilPuzzleHandler");
  // LeverTrigger compares this counter with 4 by equality, so a value left over from an earlier
  // play would spoil the ending: starting at 4, the next pull gives 5 and the test fails. Starting
  // from 0, the fourth pull matches. The function captures nothing and touches static data alone,
  // so it can run when no lever or monster exists.
  engine::Statics::Register("MonsterAttackAction", [] { MonsterAttackAction::lightEnableIndexCount = 0; });
  // A leftover 1 would make the first character to arrive count as the second and start the maze
  // with one holder. OnEnable of the points clears the same counter, while this entry can do it
  // without a live point.
  engine::Statics::Register("MazeIKPointDiscover", [] { MazeIKPointDiscover::checkerCount = 0; });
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
  // Unlike the two counters above, the reset is left to the class's own ResetStatics. A static
  // added to GemHolderTrigger belongs in that method, and this line can stay as it is.
  engine::Statics::Register("GemHolderTrigger", [] { GemHolderTrigger::ResetStatics(); });
  // None has the value 0, so a zero-initialized WallActionState reads as None and not as one of
  // the two breaking actions.
  engine::EnumNames::Register<WallActionState>({{"None", 0}, {"BreakWallFront", 1}, {"BreakWallDown", 2}});
  engine::TypeRegistry::Register<BreakableWallTrigger>("BreakableWallTrigger");
}

}  // namespace game
