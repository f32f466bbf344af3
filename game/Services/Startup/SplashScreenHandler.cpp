/*
 * Fills a splash bar, hides its panel, and on request fills a second bar that leads to the next
 * scene. Start begins the first phase; the second begins when StartFinalProgressBar is called. The
 * end of that bar and a direct call to ProceedToNextScene both lead to LoadRoutine, and
 * loadStarted lets only the first through. Tween callbacks hold the object weakly, and OnDestroy
 * stops both tweens.
 */
#include "game/Services/Startup/SplashScreenHandler.h"

#include "engine/scene/SceneManager.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Services/Ads/AdManager.h"
#include "game/Services/Analytics/FirebaseFunnel.h"
#include "game/Services/Startup/LoadingBar.h"

namespace game {

void SplashScreenHandler::Bind(engine::ClassBinder<SplashScreenHandler>& b) {
  b.Field("MainMenu", &SplashScreenHandler::MainMenu)
      .Field("VideoPlayerScreen", &SplashScreenHandler::VideoPlayerScreen)
      .Field("splasher", &SplashScreenHandler::splasher)
      .Field("splashLoadingPanel", &SplashScreenHandler::splashLoadingPanel)
      .Field("downloadingPanel", &SplashScreenHandler::downloadingPanel)
      .Field("splashProgressSlider", &SplashScreenHandler::splashProgressSlider)
      .Field("splashProgressText", &SplashScreenHandler::splashProgressText)
      .Field("downloadingText", &SplashScreenHandler::downloadingText)
      .Field("downloadingFiller", &SplashScreenHandler::downloadingFiller)
      .Field("loadingSlider", &SplashScreenHandler::loadingSlider)
      .Field("loadingText", &SplashScreenHandler::loadingText)
      .Field("splashDelayTime", &SplashScreenHandler::splashDelayTime)
      .Field("finalProgressDuration", &SplashScreenHandler::finalProgressDuration)
      .Method("StartFinalProgressBar", &SplashScreenHandler::StartFinalProgressBar)
      .Method("ProceedToNextScene", &SplashScreenHandler::ProceedToNextScene);
}

void SplashScreenHandler::Start() {
  LoadingBar::FreeCursor();
  if (splashLoadingPanel) splashLoadingPanel->SetActive(true);
  if (downloadingPanel) downloadingPanel->SetActive(false);
  StartCoroutine(SplashRoutine());
}

void SplashScreenHandler::OnDestroy() {
  splashTween.Kill();
  finalTween.Kill();
}

engine::Routine SplashScreenHandler::SplashRoutine() {
  engine::Ref<SplashScreenHandler> self(this);
  // The getter gives the starting value, a constant 0, and the tween runs to 1 at an even pace:
  // with a delay of 8 s, the bar stands at 0.25 after 2 s.
  splashTween = engine::Tween::To<float>([] { return 0.f; },
                                         [self](float v) {
                                           if (self) self->UpdateSplashProgress(v);
                                         },
                                         1.f, splashDelayTime)
                    .SetEase(engine::Ease::Linear);
  // This real-time wait closes the panel, not the end of the tween. The two have equal lengths but
  // are timed separately, so the kill below stops any step still due.
  co_await engine::WaitForSecondsRealtime(splashDelayTime);
  if (splashLoadingPanel) splashLoadingPanel->SetActive(false);
  splashTween.Kill();
}

void SplashScreenHandler::UpdateSplashProgress(float value) {
  LoadingBar::Show(splashProgressSlider.Get(), splashProgressText.Get(), value);
}

void SplashScreenHandler::UpdateFinalProgress(float value) { LoadingBar::Show(loadingSlider.Get(), loadingText.Get(), value); }

void SplashScreenHandler::StartFinalProgressBar() {
  // The bar and text are reset at once, so an old value does not show before the tween's first
  // step.
  if (loadingSlider) loadingSlider->SetFillAmount(0);
  if (loadingText) loadingText->SetText("0%");
  engine::Ref<SplashScreenHandler> self(this);
  // No easing is set here, so the library's default applies, unlike the linear splash bar.
  finalTween = engine::Tween::To<float>([] { return 0.f; },
                                        [self](float v) {
                                          if (self) self->UpdateFinalProgress(v);
                                        },
                                        1.f, finalProgressDuration)
                   .OnComplete([self] {
                     if (self) self->ProceedToNextScene();
                   });
}

void SplashScreenHandler::ProceedToNextScene() {
  // A second call, for example a button press after the bar has ended, must not request another ad
  // and another load.
  if (loadStarted) return;
  loadStarted = true;
  StartCoroutine(LoadRoutine());
}

engine::Routine SplashScreenHandler::LoadRoutine() {
  // The ad is requested before the scene load, followed by 0.1 s of real time. With splasher off
  // or no ad manager, both are skipped and the load starts at once.
  if (splasher && AdManager::instance) {
    AdManager::instance->ShowInterstitialAd(InterstitialPlacement::Splash);
    co_await engine::WaitForSecondsRealtime(0.1f);
  }
  JsonHandler* record = JsonHandler::instance.Get();
  // Without a saved record the video is not chosen and MainMenu is loaded.
  const bool video = record && record->_gameData.CanShowVideo;
  engine::SceneManager::LoadScene(video ? VideoPlayerScreen : MainMenu);
  // Nothing is awaited between the load request and this report, so both happen in the same step
  // of the coroutine.
  FirebaseFunnel::Ui_Interaction("Screen_SplashLoading");
}

}  // namespace game
