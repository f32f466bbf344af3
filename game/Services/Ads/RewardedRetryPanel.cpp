/*
 * Puts up a small pop-up with two buttons and keeps a banner on screen for as long as the
 * component is enabled. Both buttons end in Hide(); a retry first hands the ad manager back the
 * placement and reward it still holds from the last request.
 */
#include "game/Services/Ads/RewardedRetryPanel.h"

#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/UI/UiLook.h"
#include "game/Services/Ads/AdManager.h"

namespace game {

void RewardedRetryPanel::Bind(engine::ClassBinder<RewardedRetryPanel>& b) {
  b.Base<UIBaseState>()
      .Field("panel", &RewardedRetryPanel::panel)
      .Field("bg", &RewardedRetryPanel::bg)
      .Method("OnClickRetry", &RewardedRetryPanel::OnClickRetry)
      .Method("OnClickCancel", &RewardedRetryPanel::OnClickCancel);
}

void RewardedRetryPanel::OnEnable() {
  UIBaseState::OnEnable();
  if (AdManager::instance) AdManager::instance->ShowBanner(BannerPlacement::SmallBanner);
}

void RewardedRetryPanel::OnDisable() {
  UIBaseState::OnDisable();
  if (AdManager::instance) AdManager::instance->HideBanner(BannerPlacement::SmallBanner);
}

void RewardedRetryPanel::Show() {
  UIBaseState::Show(false);
  look_.Open(panel, bg);
}

// The base Hide waits for the closing look's callback, so the fade over 0.3 s stays visible. The
// callback holds a Ref and tests it, because the panel may be destroyed in the meantime.
void RewardedRetryPanel::Hide() {
  engine::Ref<RewardedRetryPanel> self(this);
  look_.Close(panel, bg, kCloseSeconds, [self] {
    if (self) self->UIBaseState::Hide(false);
  });
}

void RewardedRetryPanel::OnClickRetry() {
  UiLook::PlayClick(AppConstant::UI_Click_1);
  if (AdManager* manager = AdManager::instance.Get()) {
    // A copy: the request stores the reward again.
    std::function<void()> reward = manager->rewardCallBack;
    manager->LoadRewardedAd(manager->RewardedPlacement, reward);
  }
  Hide();
}

void RewardedRetryPanel::OnClickCancel() {
  UiLook::PlayClick(AppConstant::UI_Click_1);
  Hide();
}

}  // namespace game
