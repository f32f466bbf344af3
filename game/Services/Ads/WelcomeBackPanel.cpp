#include "game/Services/Ads/WelcomeBackPanel.h"

#include "game/Services/Ads/AdManager.h"

namespace game {

void WelcomeBackPanel::Bind(engine::ClassBinder<WelcomeBackPanel>& b) {
  b.Field("panel", &WelcomeBackPanel::panel)
      .Field("bg", &WelcomeBackPanel::bg)
      .Method("OnClickContinue", &WelcomeBackPanel::OnClickContinue)
      .Method("loadNextAd", &WelcomeBackPanel::loadNextAd);
}

void WelcomeBackPanel::OnEnable() {
  if (AdManager::instance) AdManager::instance->ShowBanner(BannerPlacement::SmallBanner);
}

void WelcomeBackPanel::OnDisable() {
  if (AdManager::instance) AdManager::instance->HideBanner(BannerPlacement::SmallBanner);
}

void WelcomeBackPanel::Show() {
  if (AdManager::instance) AdManager::instance->LoadInterstitialAd(InterstitialPlacement::Welcome_Back_Resume);
  gameObject()->SetActive(true);
  look_.Open(panel, bg);
  isActive_ = true;
}

void WelcomeBackPanel::OnClickContinue() {
  if (bg) bg->SetActive(false);
  isActive_ = false;
  if (AdManager::instance) AdManager::instance->ShowInterstitialAd(InterstitialPlacement::Welcome_Back_Resume);
  look_.FadeOut(panel, gameObject(), kCloseSeconds, {});
}

engine::Routine WelcomeBackPanel::loadNextAd() {
  co_await engine::WaitForSeconds(2);
  if (AdManager::instance) AdManager::instance->LoadInterstitialAd(InterstitialPlacement::Welcome_Back_Resume);
}

}  // namespace game
