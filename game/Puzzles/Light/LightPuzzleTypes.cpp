/*
 * Registers the light puzzle components under string names, so that they can be found by name as
 * well as by C++ type. The work is one flat function, with one call per component, plus a name
 * table for an enum and a reset callback for state that belongs to a class rather than an object.
 * Nothing here registers itself at program start: RegisterLightPuzzleTypes has to be called before
 * these names are looked up.
 */
#include "game/Puzzles/Light/LightPuzzleTypes.h"

#include "engine/core/Statics.h"
#include "engine/reflect/JsonCodec.h"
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
#include "game/Puzzles/Light/ChildDetectionTriggerHandler.h"
#include "game/Puzzles/Light/FourDirectionButtonControllHandler.h"
#include "game/Puzzles/Light/LightRecieverHandler.h"
#include "game/Puzzles/Light/MonumentAlignHandler.h"
#include "game/Puzzles/Light/PuzzleObjectHandler.h"
#include "game/Puzzles/Light/PuzzleSignShowTrriger.h"
#include "game/Puzzles/Light/RotatingLightDetectorTrigger.h"
#include "game/Puzzles/Light/RotatingLightPuzzleHandler.h"
#include "game/Puzzles/Light/RotatingLightRecieverHandler.h"
#include "game/Puzzles/Light/SignMatchSpriteTriggerDetector.h"
#include "game/Puzzles/Light/SignMatchSpriteTriggerIdentifier.h"
#include "game/Puzzles/Light/SignMatchTrigger.h"
#include "game/Puzzles/Light/SignPuzzleTriggerHandler.h"
#include "game/Puzzles/Light/SortingBox.h"
#include "game/Puzzles/Light/SortingPuzzleCompletionHandler.h"
#include "game/Puzzles/Light/SortingPuzzleTriggerHandler.h"
#include "game/Puzzles/Light/StatueHandleController.h"
#include "game/Puzzles/Light/StatuePuzzleTrigger.h"
#include "game/Puzzles/Light/StatuePuzzleTriggerHandler.h"
#include "game/Puzzles/Light/TelescopeLightSource.h"
#include "game/Puzzles/Light/TelescopePuzzleHandler.h"
#include "game/Puzzles/Light/TelescopeTriggerHandler.h"
#include "game/Puzzles/Light/TowerLightController.h"

namespace game {

// A new component in this group needs two edits here: its header among the includes, since the
// template call needs the full class, and a Register line. Leaving out the second still compiles,
// but the type is then not registered by this function.
void RegisterLightPuzzleTypes() {
  using engine::TypeRegistry;
  // The type and the string are separate arguments, and the compiler checks only the type. A
  // misspelt string builds without complaint and registers the class under the wrong name, so copy
  // the class name exactly.
  TypeRegistry::Register<ProjectileMover>("ProjectileMover");
  TypeRegistry::Register<LightReflection>("LightReflection");
  TypeRegistry::Register<MirrorController>("MirrorController");
  TypeRegistry::Register<Rotator>("Rotator");
  TypeRegistry::Register<MirrorTriggerHandler>("MirrorTriggerHandler");
  TypeRegistry::Register<MainLaserMirrorHandler>("MainLaserMirrorHandler");
  // LightBeamPlateSheetTrigger, two lines down, holds a Ref to this type, raises its
  // StatueBreakCount and calls its check, so the two are set up together.
  TypeRegistry::Register<LightBeamPuzzleHandler>("LightBeamPuzzleHandler");
  TypeRegistry::Register<StatuePlateHandler>("StatuePlateHandler");
  TypeRegistry::Register<LightBeamPlateSheetTrigger>("LightBeamPlateSheetTrigger");
  // The spelling follows the class name. LightRecieverHandler and RotatingLightRecieverHandler
  // further down spell the word another way, and each string must keep the spelling of its own
  // class.
  TypeRegistry::Register<LightReciver>("LightReciver");
  TypeRegistry::Register<LightReflectionCountainer>("LightReflectionCountainer");
  TypeRegistry::Register<LightReflectionPuzzleHandler>("LightReflectionPuzzleHandler");
  TypeRegistry::Register<LightReflectionStatuePuzzle>("LightReflectionStatuePuzzle");
  TypeRegistry::Register<BallHandler>("BallHandler");
  TypeRegistry::Register<BallLightInteractionTriggerHandler>("BallLightInteractionTriggerHandler");
  TypeRegistry::Register<LightBallPuzzleHandler>("LightBallPuzzleHandler");
  // Its lightSource field refers to an InitialLightSource, registered on the next line, which it
  // starts on each press.
  TypeRegistry::Register<LightActivatorTrigger>("LightActivatorTrigger");
  TypeRegistry::Register<InitialLightSource>("InitialLightSource");
  TypeRegistry::Register<LightRedirector>("LightRedirector");
  TypeRegistry::Register<FinalLightSource>("FinalLightSource");
  TypeRegistry::Register<LineCollisionDetector>("LineCollisionDetector");
  TypeRegistry::Register<FinishDoor>("FinishDoor");
  // This class has no source file of its own; its Bind is defined inline in the header.
  TypeRegistry::Register<LightEmissionBoxHandler>("LightEmissionBoxHandler");
  // LightEmissionBoxPushingTrigger looks for this component on the neighbour cells, and a cell
  // without one is never chosen as a target.
  TypeRegistry::Register<BoxDirectionPoint>("BoxDirectionPoint");
  TypeRegistry::Register<LightEmissionBoxPushingTrigger>("LightEmissionBoxPushingTrigger");
  TypeRegistry::Register<LightTowerHandler>("LightTowerHandler");
  TypeRegistry::Register<TowerLightController>("TowerLightController");
  TypeRegistry::Register<LightTowerDoorOpen>("LightTowerDoorOpen");
  // Base and derived class are both registered, so a plain lens puzzle can be used without the
  // trigger and pad. The derived class adds the lens fields to its own binder through BindPuzzle.
  TypeRegistry::Register<LensSortingPuzzle>("LensSortingPuzzle");
  TypeRegistry::Register<LensSortingPuzzleTriggerHandler>("LensSortingPuzzleTriggerHandler");
  TypeRegistry::Register<GridBlocksHandler>("GridBlocksHandler");
  TypeRegistry::Register<GridBlockPuzzleHandler>("GridBlockPuzzleHandler");
  TypeRegistry::Register<GridBlockDetectorHandler>("GridBlockDetectorHandler");
  TypeRegistry::Register<RotateAndChangeDirection>("RotateAndChangeDirection");
  TypeRegistry::Register<StatuePuzzleCompletor>("StatuePuzzleCompletor");
  TypeRegistry::Register<SignPuzzleTriggerHandler>("SignPuzzleTriggerHandler");
  TypeRegistry::Register<SignMatchTrigger>("SignMatchTrigger");
  // An enum is not a component, so it goes to EnumNames, which pairs each name with a number:
  // "Sun" stands for 1 and "Sunflower" for 2. The numbers are written out by hand, so if the
  // enumerators of TriggerType are reordered or renumbered, this table must change with them, or a
  // name will give the wrong value.
  engine::EnumNames::Register<TriggerType>({{"Moon", 0}, {"Sun", 1}, {"Sunflower", 2}});
  TypeRegistry::Register<SignMatchSpriteTriggerIdentifier>("SignMatchSpriteTriggerIdentifier");
  TypeRegistry::Register<SignMatchSpriteTriggerDetector>("SignMatchSpriteTriggerDetector");
  TypeRegistry::Register<PuzzleSignShowTrriger>("PuzzleSignShowTrriger");
  // This name begins with the whole of the next one, StatuePuzzleTrigger. They are two separate
  // types, so take care to pick the full name when editing either line.
  TypeRegistry::Register<StatuePuzzleTriggerHandler>("StatuePuzzleTriggerHandler");
  TypeRegistry::Register<StatuePuzzleTrigger>("StatuePuzzleTrigger");
  TypeRegistry::Register<StatueHandleController>("StatueHandleController");
  TypeRegistry::Register<MonumentAlignHandler>("MonumentAlignHandler");
  TypeRegistry::Register<LightRecieverHandler>("LightRecieverHandler");
  TypeRegistry::Register<TelescopeLightSource>("TelescopeLightSource");
  TypeRegistry::Register<TelescopePuzzleHandler>("TelescopePuzzleHandler");
  TypeRegistry::Register<TelescopeTriggerHandler>("TelescopeTriggerHandler");
  TypeRegistry::Register<FourDirectionButtonControllHandler>("FourDirectionButtonControllHandler");
  TypeRegistry::Register<RotatingLightRecieverHandler>("RotatingLightRecieverHandler");
  TypeRegistry::Register<RotatingLightDetectorTrigger>("RotatingLightDetectorTrigger");
  TypeRegistry::Register<RotatingLightPuzzleHandler>("RotatingLightPuzzleHandler");
  TypeRegistry::Register<SortingBox>("SortingBox");
  TypeRegistry::Register<SortingPuzzleTriggerHandler>("SortingPuzzleTriggerHandler");
  TypeRegistry::Register<SortingPuzzleCompletionHandler>("SortingPuzzleCompletionHandler");
  TypeRegistry::Register<PuzzleObjectHandler>("PuzzleObjectHandler");
  TypeRegistry::Register<ChildDetectionTriggerHandler>("ChildDetectionTriggerHandler");
  // ResetCount is called without an object, so what it resets is shared by the whole class and is
  // not cleared by destroying one handler. The reset is handed over as a callback under the
  // class's name, not called here. The lambda captures nothing, so it does not depend on any
  // handler being alive when it runs.
  engine::Statics::Register("SortingPuzzleTriggerHandler", [] { SortingPuzzleTriggerHandler::ResetCount(); });
}

}  // namespace game
