#include "game/Services/Startup/SplashCustomization.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/input/Cursor.h"
#include "game/Services/Analytics/FirebaseFunnel.h"

namespace game {

void SplashCustomization::Bind(engine::ClassBinder<SplashCustomization>& b) {
  b.Base<UIBaseState>()
      .Field("delayTime", &SplashCustomization::delayTime)
      .Field("loadingTimeText", &SplashCustomization::loadingTimeText)
      .Field("loadingSlider", &SplashCustomization::loadingSlider);
}

void SplashCustomization::Awake() {
  engine::Cursor::SetLockState(engine::CursorLockMode::None);
  engine::Cursor::SetVisible(true);
}

void SplashCustomization::OnEnable() {
  UIBaseState::OnEnable();
  StartCoroutine(FakeProgress());
}

void SplashCustomization::OnDestroy() { loadingTween.Kill(); }

void SplashCustomization::UpdateLoadingUI(float value) {
  if (loadingSlider) loadingSlider->SetFillAmount(value);
  if (loadingTimeText) loadingTimeText->SetText(fmt::format("{0}%", engine::Mathf::RoundToInt(value * 100.f)));
}

engine::Routine SplashCustomization::FakeProgress() {
  co_await engine::WaitForSeconds(1.f);
  loadingTween.Kill();
  UpdateLoadingUI(0);
  TweenBar(0.f, delayTime, 0.01f);
}

void SplashCustomization::RestartLoading(float newTimer) {
  loadingTween.Kill();
  TweenBar(loadingSlider ? loadingSlider->fillAmount() : 0.f, newTimer, 0.f);
}

void SplashCustomization::TweenBar(float from, float seconds, float delay) {
  engine::Ref<SplashCustomization> self(this);
  loadingTween = engine::Tween::To<float>(
                     [from] { return from; },
                     [self](float v) {
                       if (self) self->UpdateLoadingUI(v);
                     },
                     1.f, seconds)
                     .SetDelay(delay)
                     .SetTarget(this)
                     .OnComplete([self] {
                       if (self) self->FakeLoadEnd();
                     });
}

void SplashCustomization::FakeLoadEnd() {
  engine::Log::Info("[SplashCustomization] Fake loading complete.");
  FirebaseFunnel::Ui_Interaction("Screen_SplashLoading");
}

}  // namespace game
