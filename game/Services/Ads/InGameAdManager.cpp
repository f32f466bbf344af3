/*
 * Runs the in-level ad as one coroutine: request the interstitial, start the level's re-arm wait
 * on the hub, then switch the trigger off. A missing manager, hub or level skips its own step
 * without stopping the rest.
 */
#include "game/Services/Ads/InGameAdManager.h"

#include "engine/core/Log.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/LevelHandler/GameplayLevelsHandler.h"
#include "game/Gameplay/LevelHandler/LevelHandler.h"
#include "game/MainMenu/LevelSelectionManager.h"
#include "game/Services/Ads/AdManager.h"

namespace game {

LevelHandler* InGameAdManager::LevelToRearm() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  GameplayLevelsHandler* loader = hub ? hub->gameplayLevelsHandler.Get() : nullptr;
  if (!loader) return nullptr;
  // The index is checked against the list first: with 5 entries, index 5 or -1 goes to the current
  // level, as does an empty entry.
  const int i = LevelSelectionManager::currentLevelIndex;
  if (i >= 0 && i < static_cast<int>(loader->levelArrayIndex.size()))
    if (LevelHandler* level = loader->levelArrayIndex[static_cast<size_t>(i)].Get()) return level;
  // Season 3 keeps no level list: its level registered itself as the current one.
  return loader->currentLevelHandler.Get();
}

engine::Routine InGameAdManager::ShowAdSequence() {
  if (AdManager* ads = AdManager::instance.Get()) ads->ShowInterstitialAd(InterstitialPlacement::InGameAd);
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  LevelHandler* level = LevelToRearm();
  if (hub && level) hub->StartCoroutine(level->EnableAdObjectAfterTime());
  else engine::Log::Warning("InGameAdManager: no level to re-arm the ad object of");
  // This wait runs on game time, so it stands still while the interstitial's loading panel holds
  // the time scale at 0.
  co_await engine::WaitForSeconds(1.f);
  if (triggerParent) triggerParent->SetActive(false);
}

void InGameAdManager::Bind(engine::ClassBinder<InGameAdManager>& b) {
  using H = InGameAdManager;
  b.Field("inputAction", &H::inputAction)
      .Field("playerSelection", &H::playerSelection)
      .Field("triggerParent", &H::triggerParent);
}

}  // namespace game
