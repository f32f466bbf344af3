/*
 * Implements the handle over a shared TweenCore. Creation ends in Start, which gives the core the
 * default ease if it takes one, adds it to the current engine's TweenSystem and returns a handle.
 * The setters write into the core's fields and return the handle for chaining, and the controls
 * forward to the core. The static kill and query calls need no handle and ask the system directly.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {
TweenSystem& Tweens() { return Engine::Current().System<TweenSystem>(); }
}  // namespace

// T is deduced from end alone because type_identity_t shields the two functions, so lambdas can be
// passed directly. The body is visible only here, so just the four types instantiated below will
// link.
template <class T>
Tween Tween::To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                T end, float duration) {
  return Start(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
}

template Tween Tween::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tween::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween Tween::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween Tween::To<Vector4>(std::function<Vector4()>, std::function<void(Vector4)>, Vector4, float);

Tween Tween::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha, float duration) {
  auto get = [getter] { return getter().w; };
  // The colour is read again on every write, so changes made to its other channels during the fade
  // are kept. The getter must therefore stay usable for the whole tween.
  auto set = [getter, setter](float a) {
    Color c = getter();
    c.w = a;
    setter(c);
  };
  return To<float>(get, set, endAlpha, duration);
}

Tween Tween::Start(std::shared_ptr<TweenCore> core) {
  if (!core) return Tween();
  TweenSystem& system = Tweens();
  // This runs before the caller can chain SetEase, so a chosen ease replaces the default. A
  // SequenceCore clears takesDefaultEase and stays Linear.
  if (core->takesDefaultEase) core->ease = system.defaultEase();
  system.Add(core);
  return Tween(std::move(core));
}

// Guards the settings that must be fixed before the tween starts. Empty and killed handles are
// refused in silence, a started tween with a warning.
bool Tween::Settable(const char* what) const {
  if (!core_ || core_->killed()) return false;
  if (core_->started()) {
    Log::Warning("Tween: {} has no effect once the tween has started", what);
    return false;
  }
  return true;
}

Tween& Tween::SetEase(Ease ease) {
  if (core_) {
    core_->ease = ease;
    core_->customEase = false;
  }
  return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude) {
  return SetEase(ease, overshootOrAmplitude, 0.f);
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
  if (core_) {
    core_->ease = ease;
    core_->customEase = true;
    core_->overshootOrAmplitude = amplitude;
    core_->period = period;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (Settable("SetDelay")) core_->delay = std::max(0.f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (core_ && !core_->killed()) {
    // Negative counts become -1 for endless and 0 becomes 1: -5 gives -1, 0 gives 1 and 3 stays 3.
    core_->loops = loops < 0 ? -1 : std::max(1, loops);
    core_->loopType = type;
  }
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (core_) core_->id = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  if (core_) {
    core_->target.Reset(target);
    // hasTarget stays true after the target is destroyed, which tells a lost target from one that
    // was never set.
    core_->hasTarget = target != nullptr;
  }
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (core_) core_->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (core_) core_->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (Settable("SetRelative")) core_->relative = relative;
  return *this;
}

Tween& Tween::From(bool relative) {
  if (Settable("From")) {
    core_->from = true;
    // This overwrites relative, so From() after SetRelative() turns it off again.
    core_->relative = relative;
  }
  return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
  if (core_) core_->onStart = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (core_) core_->onUpdate = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (core_) core_->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
  if (core_) core_->onKill = std::move(fn);
  return *this;
}

// Each control keeps the tween alive across its own callbacks, which may drop the last handle.
void Tween::Play() {
  if (auto keep = core_) keep->Play();
}
void Tween::Pause() {
  if (auto keep = core_) keep->Pause();
}
void Tween::PlayForward() {
  if (auto keep = core_) keep->PlayForward();
}
void Tween::PlayBackwards() {
  if (auto keep = core_) keep->PlayBackwards();
}
void Tween::Restart(bool includeDelay) {
  if (auto keep = core_) keep->Restart(includeDelay);
}
void Tween::Rewind(bool includeDelay) {
  if (auto keep = core_) keep->Rewind(includeDelay);
}
void Tween::Complete() {
  if (auto keep = core_) keep->Complete();
}
void Tween::Kill(bool complete) {
  // A tween nested in a sequence can't be killed through its own handle, since the sequence still
  // holds and drives it.
  if (auto keep = core_; keep && !keep->parent) keep->Kill(complete);
}

float Tween::elapsed(bool includeLoops) const {
  if (!core_) return 0;
  double p = core_->position();
  // With duration 2, position 5 gives 1 and position 4 gives 0. A duration of 0 is left out
  // because fmod would return NaN.
  if (!includeLoops && core_->duration > 0) p = std::fmod(p, core_->duration);
  return static_cast<float>(p);
}

float Tween::duration(bool includeLoops) const {
  if (!core_) return 0;
  return static_cast<float>(includeLoops ? core_->Total() : core_->duration);
}

int Tween::KillTarget(Object* target, bool complete) { return Tweens().KillTarget(target, complete); }
int Tween::KillId(const std::string& id, bool complete) { return Tweens().KillId(id, complete); }
int Tween::KillAll(bool complete) { return Tweens().KillAll(complete); }
bool Tween::IsTweening(Object* target, bool alsoPlaying) { return Tweens().IsTweening(target, alsoPlaying); }
bool Tween::IsTweening(const std::string& id, bool alsoPlaying) { return Tweens().IsTweeningId(id, alsoPlaying); }

}  // namespace engine
