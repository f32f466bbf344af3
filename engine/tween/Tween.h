#pragma once
// Tween: the handle game code keeps to a running tween (or sequence). Copies share the tween;
// an empty handle, or one whose tween was killed, ignores every call and reads as inactive.
//
//   Tween::To([&] { return w; }, [&](float v) { w = v; }, 1.f, 0.5f).SetEase(Ease::InBack);
//   TransformTweens::LocalMove(door, {0, 3, 0}, 2.f).OnComplete([&] { ... });
//   co_await WaitForCompletion(tween);   // see TweenWait.h
//
// A new tween plays at once (Pause() right after making it to hold it), on scaled time, with the
// run's default ease (OutQuad unless TweenSystem says otherwise), once, and is killed when it
// completes. Settings apply until the tween starts (after its delay); callbacks may be set at any
// time, each replacing the one before. Tweens nested in a sequence are driven by it and ignore
// their own controls.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/MathTypes.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Object;

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  // A tween of any value of type float, Vector2, Vector3 or Vector4 (Color).
  template <class T>
  static Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                  T end, float duration);
  // Tweens only the alpha of a colour (a fade), leaving its other channels as they are then.
  static Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha, float duration);
  // Registers a tween built elsewhere (transform tweens, sequences) with this run.
  static Tween Start(std::shared_ptr<TweenCore> core);

  // Settings.
  Tween& SetEase(Ease ease);
  Tween& SetEase(Ease ease, float overshootOrAmplitude);
  Tween& SetEase(Ease ease, float amplitude, float period);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: for ever
  Tween& SetId(std::string id);
  Tween& SetTarget(Object* target);
  Tween& SetUnscaled(bool unscaled = true);
  Tween& SetAutoKill(bool autoKill);
  Tween& SetRelative(bool relative = true);
  // Plays from `end` to the value the property has when the tween starts.
  Tween& From(bool relative = false);
  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);

  // Control.
  void Play();
  void Pause();
  void PlayForward();
  void PlayBackwards();
  void Restart(bool includeDelay = true);
  void Rewind(bool includeDelay = true);
  void Complete();
  void Kill(bool complete = false);

  // State.
  bool valid() const { return core_ != nullptr; }
  bool isActive() const { return core_ && !core_->killed(); }
  bool isPlaying() const { return isActive() && core_->playing(); }
  bool isComplete() const { return core_ && core_->complete(); }
  bool isBackwards() const { return core_ && core_->backwards(); }
  float elapsed(bool includeLoops = true) const;
  float duration(bool includeLoops = true) const;
  int completedLoops() const { return core_ ? core_->completedLoops() : 0; }
  std::string id() const { return core_ ? core_->id : std::string(); }
  Object* target() const { return core_ ? core_->target.Get() : nullptr; }
  const std::shared_ptr<TweenCore>& core() const { return core_; }
  friend bool operator==(const Tween& a, const Tween& b) { return a.core_ == b.core_; }

  // Every root tween of the run with this target or id. Return how many were killed.
  static int KillTarget(Object* target, bool complete = false);
  static int KillId(const std::string& id, bool complete = false);
  static int KillAll(bool complete = false);
  static bool IsTweening(Object* target, bool alsoPlaying = false);
  static bool IsTweening(const std::string& id, bool alsoPlaying = false);

 protected:
  // Settings of a nested or started tween are left as they are (warned).
  bool Settable(const char* what) const;
  std::shared_ptr<TweenCore> core_;
};

extern template Tween Tween::To<float>(std::function<float()>, std::function<void(float)>, float, float);
extern template Tween Tween::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
extern template Tween Tween::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
extern template Tween Tween::To<Vector4>(std::function<Vector4()>, std::function<void(Vector4)>, Vector4, float);

}  // namespace engine
