/*
 * Runs one timed clip and calls back at its end. Play registers with the UI system, whose
 * per-frame Advance compares unscaled time with the start; finishing, Stop and destruction all
 * unregister.
 */
#include "engine/ui/UiAnimation.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/ui/UiSystem.h"

namespace engine {

double UiAnimation::Elapsed() const { return Engine::Current().time().unscaledTime - startedAt_; }

void UiAnimation::Play(Clip clip, Callback onComplete) {
  playing_ = clip;
  // Fixed at the start, so changing a duration setting does not affect a running clip. Negative
  // durations count as 0 and finish on the next Advance.
  duration_ = std::max(0.f, clip == Clip::Intro ? introDuration_ : outroDuration_);
  startedAt_ = Engine::Current().time().unscaledTime;
  onComplete_ = std::move(onComplete);
  UiSystem::Current().Add(this);
}

void UiAnimation::Stop() {
  playing_ = Clip::None;
  onComplete_ = nullptr;
  if (UiSystem* s = UiSystem::Find()) s->Remove(this);
}

float UiAnimation::progress() const {
  if (!isPlaying()) return 0.f;
  if (duration_ <= 0.f) return 1.f;
  return static_cast<float>(std::clamp(Elapsed() / duration_, 0.0, 1.0));
}

void UiAnimation::Advance() {
  // The small tolerance keeps rounding in the time sums from delaying the finish by a frame.
  if (!isPlaying() || Elapsed() + 1e-9 < duration_) return;
  // Cleared before the callback, which may start the next clip.
  Callback done = std::move(onComplete_);
  onComplete_ = nullptr;
  playing_ = Clip::None;
  // Removed before the callback; doing it afterwards would unregister a clip the callback had just
  // started. No member is touched after the callback.
  if (UiSystem* s = UiSystem::Find()) s->Remove(this);
  if (done) Guarded("UI animation callback", done);
}

void UiAnimation::EngineDestroyed() {
  playing_ = Clip::None;
  onComplete_ = nullptr;
  if (UiSystem* s = UiSystem::Find()) s->Remove(this);
}

void UiAnimation::Bind(ClassBinder<UiAnimation>& b) {
  b.Field("introDuration", &UiAnimation::introDuration_);
  b.Field("outroDuration", &UiAnimation::outroDuration_);
  // The casts pick the overload without a callback.
  b.Method("PlayIntro", static_cast<void (UiAnimation::*)()>(&UiAnimation::PlayIntro));
  b.Method("PlayOutro", static_cast<void (UiAnimation::*)()>(&UiAnimation::PlayOutro));
  b.Method("Stop", &UiAnimation::Stop);
}

}  // namespace engine
