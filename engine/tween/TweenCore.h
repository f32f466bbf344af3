#pragma once
// TweenCore: the timeline every tween and sequence runs on.
//
// Guarantees: start values are taken when the tween starts (after its delay), so a tween made
// now and started later animates from where its property is then. Position on the timeline runs
// over delay, then `loops` passes of `duration` (-1: for ever); restart passes jump back, yoyo
// passes run the time backwards (the ease mirrored in time), incremental passes add the change
// again. Completion (the end of the last pass) calls onComplete and, with autoKill, kills the
// tween; killing calls onKill. A tween whose target was destroyed dies without any callback.
// Every call into game code (getters, setters, callbacks) is guarded: a throwing getter or setter
// logs and kills the tween silently, a throwing callback logs and the tween goes on.
// Assumes: driven by TweenSystem (root tweens) or by its SequenceCore (nested ones), on the main
// thread. Keeps: settings, playback flags, the delay spent and the position in seconds.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"

namespace engine {

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

class SequenceCore;

class TweenCore {
 public:
  TweenCore();
  virtual ~TweenCore();
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Settings.
  double duration = 0;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool takesDefaultEase = true;  // the run's default replaces `ease` when the tween is registered
  bool customEase = false;  // use the two values below instead of the shape's standard ones
  float overshootOrAmplitude = Easing::kDefaultOvershoot;
  float period = 0;
  bool unscaled = false;
  bool autoKill = true;
  bool relative = false;
  bool from = false;
  std::string id;
  Ref<Object> target;
  bool hasTarget = false;
  std::function<void()> onStart, onUpdate, onComplete, onKill;
  SequenceCore* parent = nullptr;  // set when nested in a sequence, which then drives it

  // State.
  bool started() const { return started_; }
  bool playing() const { return playing_; }
  bool backwards() const { return backwards_; }
  bool complete() const { return complete_; }
  bool killed() const { return killed_; }
  double position() const { return position_; }  // seconds along all passes, delay excluded
  int finishes() const { return finishes_; }      // how many times it has completed
  int completedLoops() const;
  double Total() const;  // duration of all passes; infinite for endless loops
  bool TargetLost() const { return hasTarget && !target; }

  // Control of a root tween (nested ones ignore these: their sequence drives them).
  void Advance(double dt);
  void Play();
  void Pause();
  void PlayForward();
  void PlayBackwards();
  void Restart(bool includeDelay);
  void Rewind(bool includeDelay);
  void Complete();
  void Kill(bool complete);
  void KillSilently();

  // Places a nested tween at `pos` seconds of its own timeline (called by its sequence); `quiet`
  // while its sequence is being rewound.
  void SeekNested(double pos, bool quiet);

 protected:
  virtual void Startup() {}
  // Applies the eased progress (0..1, beyond for overshooting eases) of pass `loopIndex`.
  virtual void Evaluate(float eased, int loopIndex) = 0;
  virtual void OnKilled() {}
  void Fire(const std::function<void()>& callback, const char* what);
  // True while a rewind puts the tween back to its start: sequences fire no callbacks then.
  bool rewinding() const { return rewinding_; }

 private:
  bool EnsureStarted();
  bool Land(double pos);  // renders `pos`; false when that killed the tween
  bool LandIn(int loop, double local, double pos);
  void Render(int loopIndex, double local);
  void MoveTo(double pos);
  void Finish();

  bool started_ = false;
  bool playing_ = true;
  bool backwards_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool rewinding_ = false;
  double delaySpent_ = 0;
  double position_ = 0;
  int lastLoop_ = -1;  // pass last rendered
  int finishes_ = 0;
};

}  // namespace engine
