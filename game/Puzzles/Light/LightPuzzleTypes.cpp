#include "game/Puzzles/Light/LightPuzzleTypes.h"

#include "engine/core/Statics.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Puzzles/Light/ChildDetectionTriggerHandler.h"
#include "game/Puzzles/Light/FourDirectionButtonControllHandler.h"
#include "game/Puzzles/Light/LightRecieverHandler.h"
#include "game/Puzzles/Light/MonumentAlignHandler.h"
#include "game/Puzzles/Light/ProjectileMover.h"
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

void RegisterLightPuzzleTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Register<ProjectileMover>("ProjectileMover");
  TypeRegistry::Register<TowerLightController>("TowerLightController");
  TypeRegistry::Register<SignPuzzleTriggerHandler>("SignPuzzleTriggerHandler");
  TypeRegistry::Register<SignMatchTrigger>("SignMatchTrigger");
  engine::EnumNames::Register<TriggerType>({{"Moon", 0}, {"Sun", 1}, {"Sunflower", 2}});
  TypeRegistry::Register<SignMatchSpriteTriggerIdentifier>("SignMatchSpriteTriggerIdentifier");
  TypeRegistry::Register<SignMatchSpriteTriggerDetector>("SignMatchSpriteTriggerDetector");
  TypeRegistry::Register<PuzzleSignShowTrriger>("PuzzleSignShowTrriger");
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
  engine::Statics::Register("SortingPuzzleTriggerHandler", [] { SortingPuzzleTriggerHandler::ResetCount(); });
}

}  // namespace game
