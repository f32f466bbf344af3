/*
 * Covers the game with a no-internet panel and runs the player's retry. Show fades the panel in
 * and pauses the game; a press on retry tells listeners, swaps the button for the loading object
 * and starts RetryProbe. Success hides the panel, resumes time and raises the second event, while
 * failure brings the button back. isRetrying spans the whole probe, and hideSequence_ is kept so
 * that a new Show can stop a fade-out.
 */
#include "game/Services/InternetCheck/NoInternetPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Services/InternetCheck/InternetProbe.h"

namespace game {

using engine::Log;

// Static, so a listener can subscribe without holding a panel.
engine::Event<> NoInternetPanel::OnClickInterentRetryBtn;
engine::Event<> NoInternetPanel::OnInternetRetrySucceeded;

namespace {

void SetOn(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

// Gives null for an empty reference as well as for a missing component, and callers then skip that
// fade.
engine::Image* ImageOf(const engine::Ref<engine::GameObject>& go) {
  return go ? go->GetComponent<engine::Image>() : nullptr;
}

engine::CanvasGroup* GroupOf(const engine::Ref<engine::GameObject>& go) {
  return go ? go->GetComponent<engine::CanvasGroup>() : nullptr;
}

engine::Tween FadeImage(engine::Image* image, float to, float seconds) {
  return engine::Tween::ToAlpha([image] { return image->color(); }, [image](engine::Color c) { image->SetColor(c); },
                                to, seconds)
      .SetTarget(image)
      .SetEase(engine::Ease::Linear);
}

engine::Tween FadeGroup(engine::CanvasGroup* group, float to, float seconds) {
  return engine::Tween::To<float>([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, to,
                                  seconds)
      .SetTarget(group)
      .SetEase(engine::Ease::Linear);
}

}  // namespace

void NoInternetPanel::Bind(engine::ClassBinder<NoInternetPanel>& b) {
  b.Base<UIBaseState>()
      .Field("panel", &NoInternetPanel::panel)
      .Field("bg", &NoInternetPanel::bg)
      .Field("loadingObject", &NoInternetPanel::loadingObject)
      .Field("retryBtn", &NoInternetPanel::retryBtn)
      .Method("OnClickRetry", &NoInternetPanel::OnClickRetry);
}

void NoInternetPanel::ResetUIState(bool showRetry, bool showLoading) {
  SetOn(retryBtn, showRetry);
  SetOn(loadingObject, showLoading);
}

void NoInternetPanel::Show() {
  // A hide still fading would switch everything off under the panel shown now.
  hideSequence_.Kill();
  // Set at the start of Show, and cleared at the start of Hide although the objects stay on until
  // the fade is over. In between, the panel counts as inactive and can be shown again.
  isActive_ = true;
  SetCurrentShowState(ShowState::Show);
  ResetUIState(true, false);
  SetOn(panel, true);
  SetOn(bg, true);

  if (engine::Image* image = ImageOf(panel)) {
    engine::Color c = image->color();
    // Starts from transparent each time, as an interrupted fade-out may have left any alpha
    // behind.
    c.a = 0;
    image->SetColor(c);
    // Show stops game time below, so its tweens must run on unscaled time or they would stand
    // still at their first frame.
    FadeImage(image, kPanelAlpha, kShowSeconds).SetUnscaled();
  }
  if (engine::CanvasGroup* group = GroupOf(bg)) {
    group->SetAlpha(0);
    FadeGroup(group, 1, kShowSeconds).SetUnscaled();
  }
  if (bg) {
    engine::Transform* t = bg->transform();
    t->SetLocalScale({0, 0, 0});
    // OutBack runs a little past full size and then settles at 1.
    engine::TransformTweens::Scale(t, 1.f, kShowSeconds).SetEase(engine::Ease::OutBack).SetUnscaled();
  }
  if (engine::Time::timeScale() > 0) engine::Time::SetTimeScale(0);
}

void NoInternetPanel::Hide() {
  isActive_ = false;
  // Drops a fade-out that is still running, so that only the newest one switches the objects off.
  hideSequence_.Kill();
  hideSequence_ = engine::Sequence::Create();
  if (engine::Image* image = ImageOf(panel)) hideSequence_.Join(FadeImage(image, 0, kHideSeconds));
  if (engine::CanvasGroup* group = GroupOf(bg)) hideSequence_.Join(FadeGroup(group, 0, kHideSeconds));
  // With neither an image nor a canvas group the sequence is empty; the interval gives it a
  // length, so the objects still go off after kHideSeconds.
  if (hideSequence_.duration() <= 0) hideSequence_.AppendInterval(kHideSeconds);
  engine::Ref<NoInternetPanel> self(this);
  // The objects are switched off only here, after the fade, and only if the component still exists
  // by then.
  hideSequence_.OnComplete([self] {
    NoInternetPanel* p = self.Get();
    if (!p) return;
    SetOn(p->bg, false);
    SetOn(p->panel, false);
    p->SetCurrentShowState(ShowState::Hide);
  });
}

void NoInternetPanel::OnClickRetry() {
  if (isRetrying) return;
  isRetrying = true;
  if (AudioManager* audio = AudioManager::Instance.Get())
    audio->PlaySound("UI_Click_1", AudioSourceType::Sound, false, 1, 1);
  // Raised before the button is swapped, so the loading state set next holds whatever a listener
  // did. The internet checker restarts its loop on this event, alongside the probe here.
  OnClickInterentRetryBtn.Raise();
  ResetUIState(false, true);
  gameObject()->SetActive(true);
  SetCurrentShowState(ShowState::Show);
  StartCoroutine(RetryProbe());
}

// Each way out clears isRetrying; an exit that did not would leave the retry button dead. The
// waits use real time because the game is paused.
engine::Routine NoInternetPanel::RetryProbe() {
  co_await engine::WaitForSecondsRealtime(kProbeDelay);
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    Log::Warning("No internet connection (local reachability failed).");
    // A failed device check allows the next press at once, unlike the failed site probe below,
    // which holds presses back for a while.
    ResetUIState(true, false);
    isRetrying = false;
    co_return;
  }
  std::string answered;
  co_await InternetProbe::PingSites(kProbeTimeout, answered);
  if (answered.empty()) {
    Log::Warning("All internet checks failed.");
    ResetUIState(true, false);
    co_await engine::WaitForSecondsRealtime(kRetryLock);  // presses stay ignored meanwhile
    ResetUIState(true, false);
    isRetrying = false;
    co_return;
  }
  Log::Info("Internet check successful via " + answered);
  ResetUIState(false, false);
  Hide();
  // Changes only a stopped clock, so a scale that something else has set in the meantime is kept.
  if (engine::Time::timeScale() == 0) engine::Time::SetTimeScale(1);
  isRetrying = false;
  // Comes last because a listener restarts the checks, and those may show the panel again; raised
  // earlier, the Hide above would close that new panel.
  OnInternetRetrySucceeded.Raise();
}

}  // namespace game
