#include "game/Services/Ads/RewardedRetryPanel.h"

#include "game/Gameplay/Common/AudioManager.h"
#include "game/Services/Ads/AdManager.h"

namespace game {

namespace {
void PlayClick() {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound("UI_Click_1", AudioSourceType::Sound, false, 1, 1);
}
}  // namespace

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

void RewardedRetryPanel::Hide() {
  engine::Ref<RewardedRetryPanel> self(this);
  look_.Close(panel, bg, kCloseSeconds, [self] {
    if (self) self->UIBaseState::Hide(false);
  });
}

void RewardedRetryPanel::OnClickRetry() {
  PlayClick();
  if (AdManager* manager = AdManager::instance.Get()) {
    // A copy: the request stores the reward again.
    std::function<void()> reward = manager->rewardCallBack;
    manager->LoadRewardedAd(manager->RewardedPlacement, reward);
  }
  Hide();
}

void RewardedRetryPanel::OnClickCancel() {
  PlayClick();
  Hide();
}

}  // namespace game
