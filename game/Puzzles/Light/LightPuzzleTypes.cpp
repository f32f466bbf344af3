#include "game/Puzzles/Light/LightPuzzleTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/Puzzles/Light/BallHandler.h"
#include "game/Puzzles/Light/BallLightInteractionTriggerHandler.h"
#include "game/Puzzles/Light/BoxDirectionPoint.h"
#include "game/Puzzles/Light/FinalLightSource.h"
#include "game/Puzzles/Light/FinishDoor.h"
#include "game/Puzzles/Light/GridBlockDetectorHandler.h"
#include "game/Puzzles/Light/GridBlockPuzzleHandler.h"
#include "game/Puzzles/Light/GridBlocksHandler.h"
#include "game/Puzzles/Light/InitialLightSource.h"
#include "game/Puzzles/Light/LensSortingPuzzle.h"
#include "game/Puzzles/Light/LensSortingPuzzleTriggerHandler.h"
#include "game/Puzzles/Light/LightActivatorTrigger.h"
#include "game/Puzzles/Light/LightBallPuzzleHandler.h"
#include "game/Puzzles/Light/LightBeamPlateSheetTrigger.h"
#include "game/Puzzles/Light/LightBeamPuzzleHandler.h"
#include "game/Puzzles/Light/LightEmissionBoxHandler.h"
#include "game/Puzzles/Light/LightEmissionBoxPushingTrigger.h"
#include "game/Puzzles/Light/LightReciver.h"
#include "game/Puzzles/Light/LightRedirector.h"
#include "game/Puzzles/Light/LightReflection.h"
#include "game/Puzzles/Light/LightReflectionCountainer.h"
#include "game/Puzzles/Light/LightReflectionPuzzleHandler.h"
#include "game/Puzzles/Light/LightReflectionStatuePuzzle.h"
#include "game/Puzzles/Light/LightTowerDoorOpen.h"
#include "game/Puzzles/Light/LightTowerHandler.h"
#include "game/Puzzles/Light/LineCollisionDetector.h"
#include "game/Puzzles/Light/MainLaserMirrorHandler.h"
#include "game/Puzzles/Light/MirrorController.h"
#include "game/Puzzles/Light/MirrorTriggerHandler.h"
#include "game/Puzzles/Light/ProjectileMover.h"
#include "game/Puzzles/Light/RotateAndChangeDirection.h"
#include "game/Puzzles/Light/Rotator.h"
#include "game/Puzzles/Light/StatuePlateHandler.h"
#include "game/Puzzles/Light/StatuePuzzleCompletor.h"
#include "game/Puzzles/Light/TowerLightController.h"

namespace game {

void RegisterLightPuzzleTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Register<ProjectileMover>("ProjectileMover");
  TypeRegistry::Register<LightReflection>("LightReflection");
  TypeRegistry::Register<MirrorController>("MirrorController");
  TypeRegistry::Register<Rotator>("Rotator");
  TypeRegistry::Register<MirrorTriggerHandler>("MirrorTriggerHandler");
  TypeRegistry::Register<MainLaserMirrorHandler>("MainLaserMirrorHandler");
  TypeRegistry::Register<LightBeamPuzzleHandler>("LightBeamPuzzleHandler");
  TypeRegistry::Register<StatuePlateHandler>("StatuePlateHandler");
  TypeRegistry::Register<LightBeamPlateSheetTrigger>("LightBeamPlateSheetTrigger");
  TypeRegistry::Register<LightReciver>("LightReciver");
  TypeRegistry::Register<LightReflectionCountainer>("LightReflectionCountainer");
  TypeRegistry::Register<LightReflectionPuzzleHandler>("LightReflectionPuzzleHandler");
  TypeRegistry::Register<LightReflectionStatuePuzzle>("LightReflectionStatuePuzzle");
  TypeRegistry::Register<BallHandler>("BallHandler");
  TypeRegistry::Register<BallLightInteractionTriggerHandler>("BallLightInteractionTriggerHandler");
  TypeRegistry::Register<LightBallPuzzleHandler>("LightBallPuzzleHandler");
  TypeRegistry::Register<LightActivatorTrigger>("LightActivatorTrigger");
  TypeRegistry::Register<InitialLightSource>("InitialLightSource");
  TypeRegistry::Register<LightRedirector>("LightRedirector");
  TypeRegistry::Register<FinalLightSource>("FinalLightSource");
  TypeRegistry::Register<LineCollisionDetector>("LineCollisionDetector");
  TypeRegistry::Register<FinishDoor>("FinishDoor");
  TypeRegistry::Register<LightEmissionBoxHandler>("LightEmissionBoxHandler");
  TypeRegistry::Register<BoxDirectionPoint>("BoxDirectionPoint");
  TypeRegistry::Register<LightEmissionBoxPushingTrigger>("LightEmissionBoxPushingTrigger");
  TypeRegistry::Register<LightTowerHandler>("LightTowerHandler");
  TypeRegistry::Register<TowerLightController>("TowerLightController");
  TypeRegistry::Register<LightTowerDoorOpen>("LightTowerDoorOpen");
  TypeRegistry::Register<LensSortingPuzzle>("LensSortingPuzzle");
  TypeRegistry::Register<LensSortingPuzzleTriggerHandler>("LensSortingPuzzleTriggerHandler");
  TypeRegistry::Register<GridBlocksHandler>("GridBlocksHandler");
  TypeRegistry::Register<GridBlockPuzzleHandler>("GridBlockPuzzleHandler");
  TypeRegistry::Register<GridBlockDetectorHandler>("GridBlockDetectorHandler");
  TypeRegistry::Register<RotateAndChangeDirection>("RotateAndChangeDirection");
  TypeRegistry::Register<StatuePuzzleCompletor>("StatuePuzzleCompletor");
}

}  // namespace game
