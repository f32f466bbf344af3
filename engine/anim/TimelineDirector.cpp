/*
 * Moves a playhead along a timeline and notifies signal receivers of the markers it crosses. Tick
 * advances time_ and hands over to EvaluateSpan, which splits the way from evaluated_ to time_ at
 * the duration, applies the wrap mode and calls Emit for each piece. evaluated_ and fresh_ record
 * how far markers have fired and whether the start point itself is still due, so code that moves
 * time_ back has to keep them in step. Reactions and event handlers run in the middle of this work
 * and may destroy the director, hence the checks of a Ref to itself.
 */
#include "engine/anim/TimelineDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SignalListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Absorbs rounding in summed frame times: ten steps of 0.1 add up to slightly less than 1.0 and
// still reach a marker at 1.0.
constexpr double kPlayEps = 1e-9;
}

void TimelineDirector::Marker::Bind(ClassBinder<Marker>& b) {
  b.Field("time", &Marker::time).Field("signal", &Marker::signal).Field("receiver", &Marker::receiver);
}

void TimelineDirector::Bind(ClassBinder<TimelineDirector>& b) {
  b.Field("duration", &TimelineDirector::duration_)
      .Field("playOnAwake", &TimelineDirector::playOnAwake_)
      .Field("wrapMode", &TimelineDirector::wrapMode_, FieldOptions{EnumAs::Name})
      .Field("timeUpdateMode", &TimelineDirector::updateMode_, FieldOptions{EnumAs::Name})
      .Field("initialTime", &TimelineDirector::initialTime_)
      .Field("markers", &TimelineDirector::markers_)
      .Method("Play", &TimelineDirector::Play)
      .Method("Pause", &TimelineDirector::Pause)
      .Method("Resume", &TimelineDirector::Resume)
      .Method("Stop", &TimelineDirector::Stop)
      .Method("Evaluate", &TimelineDirector::Evaluate);
}

void TimelineDirector::AddMarker(double time, const std::string& signal, SignalListener* receiver) {
  markers_.push_back(Marker{time, signal, Ref<SignalListener>(receiver)});
}

void TimelineDirector::EngineEnabled() {
  Engine::Current().System<AnimationSystem>().Add(this);
  if (playOnAwake_) Play();
}

void TimelineDirector::EngineDisabled() {
  if (Engine* e = Engine::TryCurrent())
    if (auto* sys = e->FindSystem<AnimationSystem>()) sys->Remove(this);
  Stop();
}

void TimelineDirector::RebuildGraph() {
  graphBuilt_ = true;
  speed_ = 1.0;
}

void TimelineDirector::Play() {
  if (state_ == PlayState::Playing) return;
  if (state_ == PlayState::Stopped) {
    // Building resets the speed to 1, and Stop discards the graph. To start at another speed, call
    // RebuildGraph, then SetSpeed, then Play.
    if (!graphBuilt_) RebuildGraph();
    time_ = initialTime_;
    evaluated_ = time_;
    fresh_ = true;
  }
  state_ = PlayState::Playing;
  playFrame_ = Time::frameCount();
  played.Raise(this);
}

void TimelineDirector::Pause() {
  if (state_ != PlayState::Playing) return;
  state_ = PlayState::Paused;
  paused.Raise(this);
}

void TimelineDirector::Resume() {
  if (state_ != PlayState::Paused) return;
  state_ = PlayState::Playing;
  // As in Play, Tick adds no time in this frame, so a resumed director moves on from the next one.
  playFrame_ = Time::frameCount();
  played.Raise(this);
}

void TimelineDirector::Stop() {
  if (state_ == PlayState::Stopped) return;
  state_ = PlayState::Stopped;
  graphBuilt_ = false;
  time_ = initialTime_;
  evaluated_ = time_;
  fresh_ = true;
  stopped.Raise(this);
}

void TimelineDirector::SetTime(double t) {
  time_ = t;
  // Compared with evaluated_, not time_: going from 5 back to 2 makes markers at 2 and 4 due
  // again.
  if (t < evaluated_) {  // going back: markers ahead may fire again
    evaluated_ = t;
    fresh_ = true;
  }
}

void TimelineDirector::Evaluate() {
  if (state_ != PlayState::Stopped) EvaluateSpan();
}

void TimelineDirector::Tick(double scaledDelta, double unscaledDelta) {
  if (state_ != PlayState::Playing) return;
  // The frame of Play evaluates at the start time; time runs from the next frame on.
  if (Time::frameCount() != playFrame_) {
    // In Manual mode neither branch applies, yet a playing director still evaluates below.
    if (updateMode_ == DirectorUpdateMode::GameTime) time_ += scaledDelta * speed_;
    else if (updateMode_ == DirectorUpdateMode::UnscaledGameTime) time_ += unscaledDelta * speed_;
  }
  EvaluateSpan();
}

bool TimelineDirector::EvaluateSpan() {
  Ref<TimelineDirector> self(this);
  if (time_ + kPlayEps >= duration_) {
    // The stretch up to the end fires before any wrapping, or markers near the end would be lost.
    // After a false result the director may be gone, so no member is touched.
    if (!Emit(evaluated_, duration_, fresh_) || !self) return false;
    // A loop of zero length is held instead, because the lap loop below subtracts duration_ and
    // would never finish.
    if (wrapMode_ == DirectorWrapMode::Hold || (wrapMode_ == DirectorWrapMode::Loop && duration_ <= 0.0)) {
      time_ = duration_;
      evaluated_ = duration_;
      fresh_ = false;
      return true;
    }
    if (wrapMode_ == DirectorWrapMode::None) {
      if (state_ != PlayState::Stopped) Stop();
      return static_cast<bool>(self);
    }
    // Loop: each whole lap passed fires every marker again.
    double rest = time_ - duration_;
    // With a duration of 2 and time_ at 5, rest starts at 3: one full lap fires, rest drops to 1,
    // and the last Emit covers 0 to 1.
    while (rest + kPlayEps >= duration_) {
      if (!Emit(0.0, duration_, true) || !self) return false;
      rest -= duration_;
    }
    time_ = std::max(0.0, rest);
    evaluated_ = 0.0;
    fresh_ = true;
  }
  // A negative speed can put time_ behind evaluated_; nothing fires until it has caught up.
  if (time_ < evaluated_) return true;
  bool ok = Emit(evaluated_, time_, fresh_);
  if (!self) return false;
  evaluated_ = time_;
  fresh_ = false;
  return ok;
}

bool TimelineDirector::Emit(double from, double to, bool inclusive) {
  if (markers_.empty()) return true;
  std::vector<const Marker*> due;
  // Unless inclusive, the start is left out because the previous span already fired it: with spans
  // 0 to 1 and 1 to 2, a marker at 1 fires only in the first.
  for (const auto& m : markers_)
    if ((inclusive ? m.time + kPlayEps >= from : m.time > from + kPlayEps) && m.time <= to + kPlayEps) due.push_back(&m);
  // The marker list need not be sorted; markers with equal times fire in list order.
  std::stable_sort(due.begin(), due.end(), [](const Marker* a, const Marker* b) { return a->time < b->time; });
  // Copies: a reaction may edit the markers or switch the director off.
  std::vector<std::pair<std::string, Ref<SignalListener>>> calls;
  for (const Marker* m : due) {
    SignalListener* r = m->receiver.Get();
    if (!r) r = gameObject()->GetComponent<SignalListener>();
    if (!r) {
      Log::Warning("Timeline '{}': no signal receiver for '{}'", gameObject()->name(), m->signal);
      continue;
    }
    calls.emplace_back(m->signal, Ref<SignalListener>(r));
  }
  Ref<TimelineDirector> self(this);
  for (auto& [signal, receiver] : calls) {
    // An earlier reaction may have destroyed this receiver, which is then skipped.
    if (SignalListener* r = receiver.Get()) r->OnNotify(signal);
    if (!self) return false;
  }
  return true;
}

}  // namespace engine
