/*
 * Gathers the small steps the level-end panels share: sounds, banner, report numbers, outro and
 * memory clearing. Each call looks up its manager afresh and does nothing, or returns a default,
 * when it is absent. Nothing is stored between calls.
 */
#include "game/Gameplay/UI/LevelPanelSupport.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiAnimation.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Services/Ads/AdManager.h"
#include "game/Services/Memory/GarbageCollectorManager.h"

namespace game {

void LevelPanelSupport::PlaySound(const std::string& clip) {
  if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(clip, AudioSourceType::Sound, false, 1.f, 1.f);
}

void LevelPanelSupport::SetSmallBanner(bool shown) {
  AdManager* ads = AdManager::instance.Get();
  if (!ads) return;
  if (shown) ads->ShowBanner(BannerPlacement::SmallBanner);
  else ads->HideBanner(BannerPlacement::SmallBanner);
}

int LevelPanelSupport::LevelNumber() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  GameplayLevelsHandler* levels = hub ? hub->gameplayLevelsHandler.Get() : nullptr;
  // Reports count levels from 1: index 4 gives 5, and a missing handler gives 1.
  return (levels ? levels->currentLevelIndex : 0) + 1;
}

int LevelPanelSupport::Variant() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  return hub ? hub->currentlevelVariantIndex : 0;
}

void LevelPanelSupport::PlayOutro(engine::Script* panel) {
  // A null panel or one without an animation component is simply skipped.
  if (auto* animation = panel ? panel->GetComponent<engine::UiAnimation>() : nullptr) animation->PlayOutro();
}

void LevelPanelSupport::StartMemoryClear(engine::Script* panel, float seconds) {
  // The panel itself hosts the routine, so an inactive panel drops the request. Callers that
  // switch screens should start it first.
  if (panel && panel->gameObject()->activeInHierarchy())
    panel->StartCoroutine(GarbageCollectorManager::DelayedForceClearMemory(seconds));
}

}  // namespace game
