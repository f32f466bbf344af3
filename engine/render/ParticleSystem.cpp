/*
 * Runs an effect as a small state machine whose particles are nothing but ages. The public calls
 * gather their systems through Targets and change each one's state; Advance then does the work
 * over time: it ages and removes particles, emits new ones while playing, and ends a finished run.
 * Enabling registers the system with RenderState, which drives Advance, and disabling undoes that.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderState.h"

namespace engine {

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
  if (!withChildren) return {this};
  std::vector<ParticleSystem*> all = GetComponentsInChildren<ParticleSystem>(false);
  // The search can leave this system out, so it is put in front: the call acts on its own system
  // either way.
  if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), this);
  return all;
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* ps : Targets(withChildren)) ps->PlaySelf();
}

void ParticleSystem::PlaySelf() {
  if (state_ == State::Playing) return;
  // Only a start from Stopped resets the clocks; a paused system goes on from where it was.
  if (state_ == State::Stopped) {
    time_ = 0.0;
    emitClock_ = 0.0;
    emitted_ = 0;
    emitting_ = true;
  }
  state_ = State::Playing;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior how) {
  for (ParticleSystem* ps : Targets(withChildren)) ps->StopSelf(how);
}

// Without clearing, the ages stay, and Advance goes on ageing them because it does so before it
// checks for Playing.
void ParticleSystem::StopSelf(ParticleSystemStopBehavior how) {
  state_ = State::Stopped;
  emitting_ = false;
  time_ = 0.0;
  if (how == ParticleSystemStopBehavior::StopEmittingAndClear) ages_.clear();
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* ps : Targets(withChildren)) ps->state_ = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* ps : Targets(withChildren)) ps->ages_.clear();
}

void ParticleSystem::Advance(float dt) {
  if (state_ == State::Paused || dt <= 0.f) return;
  // Ageing comes before emission, so particles made in this frame start at age 0 and are not
  // charged this frame's time.
  for (float& a : ages_) a += dt;
  std::erase_if(ages_, [this](float a) { return a >= startLifetime_; });
  if (state_ != State::Playing) return;
  if (emitting_) {
    double window = dt;
    // Only the part of the frame before the end counts: with duration 5, time 4.99 and dt 0.02,
    // the window is 0.01.
    if (!looping_) window = std::max(0.0, std::min<double>(dt, duration_ - time_));
    time_ += dt;
    // Only the cycle time wraps (5.01 becomes 0.01 for duration 5); emitClock_ runs on, so
    // emission has no seam between cycles.
    if (looping_ && duration_ > 0.f) time_ = std::fmod(time_, static_cast<double>(duration_));
    if (emissionEnabled_) {
      emitClock_ += window;
      // Whole particles due so far; the slack keeps frame-time rounding from losing one.
      auto due = static_cast<long long>(std::floor(rateOverTime_ * emitClock_ + 1e-4));
      // At rate 10, an emitClock_ of 0.096 gives 0 due and 0.112 gives 1. Particles that do not
      // fit under the maximum are dropped, not queued, because emitted_ moves up to due
      // regardless.
      for (long long i = emitted_; i < due && particleCount() < maxParticles_; ++i) ages_.push_back(0.f);
      // The max keeps the count from going back when the rate is lowered: with 50 emitted and 25
      // now due, it stays 50.
      emitted_ = std::max(emitted_, due);
    }
    if (!looping_ && time_ >= duration_) emitting_ = false;
  }
  if (!emitting_ && ages_.empty()) state_ = State::Stopped;
}

void ParticleSystem::EngineEnabled() {
  RenderState::Get().AddParticleSystem(this);
  if (playOnAwake_) PlaySelf();
}

void ParticleSystem::EngineDisabled() {
  StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear);
  RenderState::Get().RemoveParticleSystem(this);
}

void ParticleSystem::Bind(ClassBinder<ParticleSystem>& b) {
  b.Field("duration", &ParticleSystem::duration_);
  b.Field("looping", &ParticleSystem::looping_);
  b.Field("playOnAwake", &ParticleSystem::playOnAwake_);
  b.Field("startLifetime", &ParticleSystem::startLifetime_);
  b.Field("startColor", &ParticleSystem::startColor_);
  b.Field("emissionEnabled", &ParticleSystem::emissionEnabled_);
  b.Field("rateOverTime", &ParticleSystem::rateOverTime_);
  b.Field("maxParticles", &ParticleSystem::maxParticles_);
}

}  // namespace engine
