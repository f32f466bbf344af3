#include "game/Puzzles/Mechanical/TrapSteps.h"

#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/LevelHandler/GameplayLevelsHandler.h"
#include "game/Gameplay/LevelHandler/LevelHandler.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"

namespace game {

GameplayUIStateManager* TrapSteps::UI() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  return hub ? hub->gameplayUIStateManager.Get() : nullptr;
}

void TrapSteps::FailLevel() {
  if (FiniteStateHandler* hub = FiniteStateHandler::instance.Get()) hub->OnGameLevelFailed();
}

engine::GameObject* TrapSteps::CurrentLevelObject() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  GameplayLevelsHandler* loader = hub ? hub->gameplayLevelsHandler.Get() : nullptr;
  if (!loader) return nullptr;
  int index = loader->currentLevelIndex;
  if (index >= 0 && index < static_cast<int>(loader->levelArrayIndex.size()) && loader->levelArrayIndex[index])
    return loader->levelArrayIndex[index]->gameObject();
  // A loader without its array (a small scene) still knows its current level.
  return loader->currentLevelHandler ? loader->currentLevelHandler->gameObject() : nullptr;
}

}  // namespace game
