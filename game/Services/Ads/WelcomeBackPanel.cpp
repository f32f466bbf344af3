/*
 * Covers the game with a panel whose Continue button leads to an interstitial. Show() requests
 * that ad and OnClickContinue() shows it, so the time the panel stays open serves as loading time.
 * The small banner follows the component's enabled state.
 */
#include "game/Services/Ads/WelcomeBackPanel.h"

#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/UI/UiLook.h"
#include "game/Services/Ads/AdManager.h"

namespace game {

void WelcomeBackPanel::Bind(engine::ClassBinder<WelcomeBackPanel>& b) {
  b.Base<UIBaseState>()
      .Field("panel", &WelcomeBackPanel::panel)
      .Field("bg", &WelcomeBackPanel::bg)
      .Method("OnClickContinue", &WelcomeBackPanel::OnClickContinue)
      .Method("loadNextAd", &WelcomeBackPanel::loadNextAd);
}

void WelcomeBackPanel::OnEnable() {
  UIBaseState::OnEnable();
  if (AdManager::instance) AdManager::instance->ShowBanner(BannerPlacement::SmallBanner);
}

void WelcomeBackPanel::OnDisable() {
  UIBaseState::OnDisable();
  if (AdManager::instance) AdManager::instance->HideBanner(BannerPlacement::SmallBanner);
}

void WelcomeBackPanel::Show() {
  if (AdManager::instance) AdManager::instance->LoadInterstitialAd(InterstitialPlacement::Welcome_Back_Resume);
  UIBaseState::Show(false);
  look_.Open(panel, bg);
  isActive_ = true;
}

// The background goes and isActive_ drops at once, while the panel itself still fades for 0.5 s:
// IsActive() is already false during the fade. The base Hide follows in the callback, if the panel
// still exists by then.
void WelcomeBackPanel::OnClickContinue() {
  UiLook::PlayClick(AppConstant::UI_Click_1);
  if (bg) bg->SetActive(false);
  isActive_ = false;
  if (AdManager::instance) AdManager::instance->ShowInterstitialAd(InterstitialPlacement::Welcome_Back_Resume);
  engine::Ref<WelcomeBackPanel> self(this);
  look_.FadeOut(panel, kCloseSeconds, [self] {
    if (self) self->UIBaseState::Hide(false);
  });
}

engine::Routine WelcomeBackPanel::loadNextAd() {
  co_await engine::WaitForSeconds(2);
  if (AdManager::instance) AdManager::instance->LoadInterstitialAd(InterstitialPlacement::Welcome_Back_Resume);
}

}  // namespace game
