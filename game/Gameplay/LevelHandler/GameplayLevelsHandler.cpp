/*
 * Copies the menu's static choice of level and season, replaces the held level with the chosen
 * one, and reports the start a second later. Awake has to run before Start, because Start loads by
 * the index copied there.
 */
#include "game/Gameplay/LevelHandler/GameplayLevelsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/LevelHandler/LevelHandler.h"
#include "game/MainMenu/LevelSelectionManager.h"
#include "game/MainMenu/SeasonSelectionPanel.h"
#include "game/Services/Analytics/FirebaseFunnel.h"

namespace game {

void GameplayLevelsHandler::Awake() {
  currentLevelIndex = LevelSelectionManager::currentLevelIndex;
  currentSeasonIndex = SeasonSelectionPanel::CurrentSeasonIndex;
}

void GameplayLevelsHandler::Start() {
  LoadLevel(currentLevelIndex);
  // The string must match the name given to SendEvent in Bind.
  Invoke("SendEvent", 1.f);
}

void GameplayLevelsHandler::LoadLevel(int levelIndex) {
  if (currentSeasonIndex == 2) return;  // the level's own scene registers its controller
  const int count = static_cast<int>(levelArrayIndex.size());
  // Checked before anything is unloaded, so a bad index leaves the held level in place. Five
  // entries accept 0 to 4; an empty list refuses every index.
  if (levelIndex < 0 || levelIndex >= count) {
    engine::Log::Error("Invalid level index: {0}. It must be between 0 and {1}", levelIndex, count - 1);
    return;
  }
  UnloadCurrentLevelAssets();
  LevelHandler* level = levelArrayIndex[static_cast<size_t>(levelIndex)].Get();
  // The old level is already gone at this point, so an empty entry leaves currentLevelHandler
  // empty.
  if (!level) {
    engine::Log::Error("Level prefab at index {0} is null", levelIndex);
    return;
  }
  level->gameObject()->SetActive(true);
  currentLevelHandler = level;
  ForceGarbageCollection();
}

void GameplayLevelsHandler::UnloadCurrentLevelAssets() {
  if (LevelHandler* held = currentLevelHandler.Get()) {
    engine::Object::Destroy(held->gameObject());
    currentLevelHandler.Reset();
  }
  engine::Memory::UnloadUnusedAssets();
  ForceGarbageCollection();
}

void GameplayLevelsHandler::ForceGarbageCollection() {
  engine::Memory::Collect();
  engine::Log::Info("Garbage collection triggered");
}

void GameplayLevelsHandler::SendEvent() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  // Levels are reported counting from 1, so index 0 is sent as 1; without a hub the variant is 0.
  FirebaseFunnel::Level_Start(currentLevelIndex + 1, hub ? hub->currentlevelVariantIndex : 0);
}

void GameplayLevelsHandler::Bind(engine::ClassBinder<GameplayLevelsHandler>& b) {
  using H = GameplayLevelsHandler;
  b.Field("currentLevelIndex", &H::currentLevelIndex)
      .Field("currentSeasonIndex", &H::currentSeasonIndex)
      .Field("currentLevelHandler", &H::currentLevelHandler)
      .Field("levelArrayIndex", &H::levelArrayIndex)
      .Method("SendEvent", &H::SendEvent);
}

}  // namespace game
