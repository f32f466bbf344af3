#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderState.h"

namespace engine {

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
  if (!withChildren) return {this};
  std::vector<ParticleSystem*> all = GetComponentsInChildren<ParticleSystem>(false);
  if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), this);
  return all;
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* ps : Targets(withChildren)) ps->PlaySelf();
}

void ParticleSystem::PlaySelf() {
  if (state_ == State::Playing) return;
  if (state_ == State::Stopped) {
    time_ = 0.f;
    carry_ = 0.f;
    emitting_ = true;
  }
  state_ = State::Playing;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior how) {
  for (ParticleSystem* ps : Targets(withChildren)) ps->StopSelf(how);
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior how) {
  state_ = State::Stopped;
  emitting_ = false;
  time_ = 0.f;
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
  for (float& a : ages_) a += dt;
  std::erase_if(ages_, [this](float a) { return a >= startLifetime_; });
  if (state_ != State::Playing) return;
  if (emitting_) {
    float window = dt;
    if (!looping_) window = std::max(0.f, std::min(dt, duration_ - time_));
    time_ += dt;
    if (looping_ && duration_ > 0.f) time_ = std::fmod(time_, duration_);
    if (emissionEnabled_) {
      carry_ += rateOverTime_ * window;
      float whole = std::floor(carry_);
      carry_ -= whole;
      for (int i = 0; i < static_cast<int>(whole) && particleCount() < maxParticles_; ++i) ages_.push_back(0.f);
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
