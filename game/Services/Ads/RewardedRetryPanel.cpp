#include "game/Services/Ads/RewardedRetryPanel.h"

#include "game/Services/Ads/AdManager.h"

namespace game {

void RewardedRetryPanel::Bind(engine::ClassBinder<RewardedRetryPanel>& b) {
  b.Field("panel", &RewardedRetryPanel::panel)
      .Field("bg", &RewardedRetryPanel::bg)
      .Method("OnClickRetry", &RewardedRetryPanel::OnClickRetry)
      .Method("OnClickCancel", &RewardedRetryPanel::OnClickCancel);
}

void RewardedRetryPanel::OnEnable() {
  if (AdManager::instance) AdManager::instance->ShowBanner(BannerPlacement::SmallBanner);
}

void RewardedRetryPanel::OnDisable() {
  if (AdManager::instance) AdManager::instance->HideBanner(BannerPlacement::SmallBanner);
}

void RewardedRetryPanel::Show() {
  gameObject()->SetActive(true);
  look_.Open(panel, bg);
}

void RewardedRetryPanel::Hide() { look_.Close(panel, bg, gameObject(), kCloseSeconds, {}); }

void RewardedRetryPanel::OnClickRetry() {
  if (AdManager* manager = AdManager::instance.Get()) {
    // A copy: the request stores the reward again.
    std::function<void()> reward = manager->rewardCallBack;
    manager->LoadRewardedAd(manager->RewardedPlacement, reward);
  }
  Hide();
}

void RewardedRetryPanel::OnClickCancel() { Hide(); }

}  // namespace game
