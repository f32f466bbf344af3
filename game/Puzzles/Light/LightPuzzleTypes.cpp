#include "game/Puzzles/Light/LightPuzzleTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/Puzzles/Light/LightTowerHandler.h"
#include "game/Puzzles/Light/ProjectileMover.h"
#include "game/Puzzles/Light/StatuePuzzleCompletor.h"

namespace game {

void RegisterLightPuzzleTypes() {
  engine::TypeRegistry::Register<ProjectileMover>("ProjectileMover");
  engine::TypeRegistry::Register<LightTowerHandler>("LightTowerHandler");
  engine::TypeRegistry::Register<StatuePuzzleCompletor>("StatuePuzzleCompletor");
}

}  // namespace game
