/*
 * Moves a loading bar by time alone and reports the screen when it is full. FakeProgress and
 * RestartLoading both go through TweenBar, which keeps the running tween in loadingTween, and both
 * kill the previous one first so that two tweens never drive the bar together.
 */
#include "game/Services/Startup/SplashCustomization.h"

#include "engine/core/Log.h"
#include "game/Services/Analytics/FirebaseFunnel.h"
#include "game/Services/Startup/LoadingBar.h"

namespace game {

void SplashCustomization::Bind(engine::ClassBinder<SplashCustomization>& b) {
  b.Base<UIBaseState>()
      .Field("delayTime", &SplashCustomization::delayTime)
      .Field("loadingTimeText", &SplashCustomization::loadingTimeText)
      .Field("loadingSlider", &SplashCustomization::loadingSlider);
}

void SplashCustomization::Awake() { LoadingBar::FreeCursor(); }

void SplashCustomization::OnEnable() {
  UIBaseState::OnEnable();
  StartCoroutine(FakeProgress());
}

// The tween's callbacks capture a raw this, so it is stopped before the object goes.
void SplashCustomization::OnDestroy() { loadingTween.Kill(); }

void SplashCustomization::UpdateLoadingUI(float value) {
  LoadingBar::Show(loadingSlider.Get(), loadingTimeText.Get(), value);
}

engine::Routine SplashCustomization::FakeProgress() {
  co_await engine::WaitForSeconds(1.f);
  loadingTween.Kill();
  UpdateLoadingUI(0);
  TweenBar(0.f, delayTime, 0.01f);
}

void SplashCustomization::RestartLoading(float newTimer) {
  loadingTween.Kill();
  // With the bar at 0.25 and newTimer 4, the remainder fills in 4 s with no delay. A missing
  // slider counts as 0.
  TweenBar(loadingSlider ? loadingSlider->fillAmount() : 0.f, newTimer, 0.f);
}

void SplashCustomization::TweenBar(float from, float seconds, float delay) {
  loadingTween = LoadingBar::Fill(
      this, from, seconds, delay, [this](float v) { UpdateLoadingUI(v); }, [this] { FakeLoadEnd(); });
}

void SplashCustomization::FakeLoadEnd() {
  engine::Log::Info("[SplashCustomization] Fake loading complete.");
  FirebaseFunnel::Ui_Interaction("Screen_SplashLoading");
}

}  // namespace game
