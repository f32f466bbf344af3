/*
 * Static lookups that start at the one FiniteStateHandler instance and follow its references to a
 * single object, giving null at the first missing link. Nothing is cached here, so each call sees
 * the hub as it is at that moment, and callers must test the result. FailLevel returns nothing and
 * simply does no work without a hub.
 */
#include "game/Puzzles/Mechanical/TrapSteps.h"

#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/LevelHandler/GameplayLevelsHandler.h"
#include "game/Gameplay/LevelHandler/LevelHandler.h"
#include "game/Gameplay/Player/PlayerData.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

GameplayUIStateManager* TrapSteps::UI() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  return hub ? hub->gameplayUIStateManager.Get() : nullptr;
}

PlayerStateManager* TrapSteps::Players() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  return hub ? hub->playerStateManager.Get() : nullptr;
}

engine::BodyIK* TrapSteps::IKOf(engine::GameObject* player) {
  PlayerData* data = PuzzleSteps::DataOf(player);
  return data ? data->fullBodyBipedIK.Get() : nullptr;
}

void TrapSteps::FailLevel() {
  if (FiniteStateHandler* hub = FiniteStateHandler::instance.Get()) hub->OnGameLevelFailed();
}

engine::GameObject* TrapSteps::CurrentLevelObject() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  GameplayLevelsHandler* loader = hub ? hub->gameplayLevelsHandler.Get() : nullptr;
  if (!loader) return nullptr;
  int index = loader->currentLevelIndex;
  // Both ends of the index are checked before the array is read: with three entries 0 to 2 can be
  // used, while -1, 3 or an empty slot falls through to the loader's current handler.
  if (index >= 0 && index < static_cast<int>(loader->levelArrayIndex.size()) && loader->levelArrayIndex[index])
    return loader->levelArrayIndex[index]->gameObject();
  // A loader without its array (a small scene) still knows its current level.
  return loader->currentLevelHandler ? loader->currentLevelHandler->gameObject() : nullptr;
}

}  // namespace game
