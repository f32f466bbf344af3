/*
 * Moves a tween along a timeline measured in seconds and turns each position into a pass index and
 * an eased fraction for Evaluate. A root tween is driven by Advance, which spends the delay and
 * hands the rest to MoveTo; a nested one is placed by SeekNested. Both start the tween on first
 * use and render through Land. Checks of killed_ follow calls into game code, because a callback
 * may end the tween and a throwing setter does.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Errors.h"

namespace engine {

namespace {
// Seconds accumulate frame by frame; ends closer than this count as reached.
constexpr double kEps = 1e-9;
}  // namespace

TweenCore::TweenCore() = default;
TweenCore::~TweenCore() = default;

double TweenCore::Total() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  // A loop count of 0 counts as one pass; 2 seconds with 3 loops give 6.
  return std::max(0.0, duration) * std::max(1, loops);
}

int TweenCore::completedLoops() const {
  if (duration <= 0) return complete_ ? std::max(1, loops) : 0;
  // The tolerance absorbs summing error: with a duration of 1, position 2.9999999999 counts as
  // three passes.
  return static_cast<int>(std::floor(position_ / duration + kEps));
}

void TweenCore::Fire(const std::function<void()>& callback, const char* what) {
  if (!callback) return;
  auto copy = callback;  // the callback may replace itself
  Guarded(what, copy);
}

bool TweenCore::EnsureStarted() {
  if (started_) return !killed_;
  // Set before Startup runs, so the start values are taken only once, even if a callback
  // re-enters.
  started_ = true;
  if (!Guarded("tween start", [this] { Startup(); })) {
    KillSilently();
    return false;
  }
  Fire(onStart, "tween onStart");
  return !killed_;
}

void TweenCore::Render(int loopIndex, double local) {
  float t = duration > 0 ? static_cast<float>(local / duration) : 1.f;
  // Mirrored before easing: a quarter into an odd pass, t goes from 0.25 to 0.75.
  if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) t = 1.f - t;
  float eased = customEase ? Easing::Evaluate(ease, t, overshootOrAmplitude, period) : Easing::Evaluate(ease, t);
  lastLoop_ = loopIndex;
  if (!Guarded("tween update", [&] { Evaluate(eased, loopIndex); })) KillSilently();
}

bool TweenCore::Land(double pos) {
  int loop = 0;
  double local = 0;
  if (duration <= 0) {
    loop = std::max(1, loops) - 1;
  } else {
    loop = static_cast<int>(std::floor(pos / duration));
    // The exact end belongs to the last pass: with 3 loops of 2 seconds, position 6 gives loop 3,
    // cut to 2, and local 2 instead of 0.
    if (loops > 0 && loop >= loops) loop = loops - 1;
    local = pos - loop * duration;
  }
  return LandIn(loop, local, pos);
}

bool TweenCore::LandIn(int loop, double local, double pos) {
  // Crossing into another pass: finish the one left first, so sequences see its end.
  if (lastLoop_ >= 0 && loop != lastLoop_) {
    // Going from 1.9 to 2.1 with a duration of 2 renders pass 0 at 2, then pass 1 at 0.1; going
    // back, the pass left ends at 0.
    Render(lastLoop_, loop > lastLoop_ ? duration : 0);
    if (killed_) return false;
  }
  Render(loop, local);
  position_ = pos;
  return !killed_;
}

void TweenCore::MoveTo(double pos) {
  if (!EnsureStarted()) return;
  const double total = Total();
  pos = std::clamp(pos, 0.0, total);
  if (!backwards_ && pos >= total - kEps) pos = total;
  if (backwards_ && pos <= kEps) pos = 0;
  if (!Land(pos)) return;
  complete_ = false;
  Fire(onUpdate, "tween onUpdate");
  if (killed_) return;
  // Only the forward end finishes the tween; arriving back at 0 just stops it, without onComplete
  // or autoKill.
  if (!backwards_ && pos >= total) Finish();
  else if (backwards_ && pos <= 0) playing_ = false;
}

void TweenCore::Finish() {
  complete_ = true;
  playing_ = false;
  // Raised before onComplete, so WaitForCompletion still sees the finish when the callback
  // restarts the tween.
  ++finishes_;
  Fire(onComplete, "tween onComplete");
  // onComplete may have restarted it.
  if (autoKill && complete_ && !killed_ && !parent) Kill(false);
}

void TweenCore::Advance(double dt) {
  if (killed_ || !playing_) return;
  if (!backwards_ && delaySpent_ < delay) {
    delaySpent_ += dt;
    if (delaySpent_ < delay - kEps) return;
    // Time beyond the delay moves the tween at once: delay 0.5, spent 0.4 and dt 0.25 leave 0.15.
    dt = delaySpent_ - delay;
    delaySpent_ = delay;
  }
  MoveTo(position_ + (backwards_ ? -dt : dt));
}

void TweenCore::Play() {
  if (killed_ || parent) return;
  if (!backwards_ && complete_) return;
  if (backwards_ && started_ && position_ <= 0) return;
  playing_ = true;
}

void TweenCore::Pause() {
  if (killed_ || parent) return;
  playing_ = false;
}

void TweenCore::PlayForward() {
  if (killed_ || parent) return;
  backwards_ = false;
  if (!complete_) playing_ = true;
}

void TweenCore::PlayBackwards() {
  if (killed_ || parent) return;
  backwards_ = true;
  if (started_ && position_ > 0) playing_ = true;
}

void TweenCore::Rewind(bool includeDelay) {
  if (killed_ || parent) return;
  backwards_ = false;
  complete_ = false;
  playing_ = false;
  delaySpent_ = includeDelay ? 0 : delay;
  // Nothing has been rendered yet, so there is nothing to put back, and the start values stay
  // untaken.
  if (!started_) {
    position_ = 0;
    return;
  }
  rewinding_ = true;
  Land(0);
  rewinding_ = false;
}

void TweenCore::Restart(bool includeDelay) {
  if (killed_ || parent) return;
  Rewind(includeDelay);
  if (!killed_) playing_ = true;
}

void TweenCore::Complete() {
  if (killed_ || parent || complete_) return;
  if (!EnsureStarted()) return;
  backwards_ = false;
  delaySpent_ = delay;
  if (loops < 0) {
    // Endless: complete the pass under way.
    int pass = duration > 0 ? static_cast<int>(std::floor(position_ / duration + kEps)) : 0;
    // With a duration of 2 and position 5, pass 2 is under way and lands on position 6.
    if (!LandIn(pass, std::max(0.0, duration), (pass + 1) * std::max(0.0, duration))) return;
  } else if (!Land(Total())) {
    return;
  }
  Fire(onUpdate, "tween onUpdate");
  if (!killed_) Finish();
}

void TweenCore::Kill(bool complete) {
  if (killed_) return;
  if (complete && !complete_ && !parent) {
    Complete();
    // With autoKill, Complete has already killed it through Finish, so onKill must not fire again.
    if (killed_) return;
  }
  KillSilently();
  Fire(onKill, "tween onKill");
}

void TweenCore::KillSilently() {
  if (killed_) return;
  killed_ = true;
  playing_ = false;
  OnKilled();
}

void TweenCore::SeekNested(double pos, bool quiet) {
  if (killed_) return;
  if (TargetLost()) {
    KillSilently();
    return;
  }
  const double total = Total();
  pos = std::clamp(pos, 0.0, total);
  // The started_ test lets a first seek to 0 start the tween although position_ is already 0.
  if (started_ && pos == position_) return;
  if (!EnsureStarted()) return;
  rewinding_ = quiet;
  const bool landed = Land(pos);
  rewinding_ = false;
  if (!landed) return;
  Fire(onUpdate, "tween onUpdate");
  if (killed_) return;
  if (pos >= total) {
    // Repeated seeks at the end complete it once; seeking back before the end rearms this.
    if (!complete_) {
      complete_ = true;
      ++finishes_;
      Fire(onComplete, "tween onComplete");
    }
  } else {
    complete_ = false;
  }
}

}  // namespace engine
