#pragma once
// ParticleSystem: play state and particle count of an effect, on scaled time.
//
// Guarantees: Play starts a stopped system from time 0 (or resumes a paused one); while it
// plays and its emission is on it makes rateOverTime particles a second (up to maxParticles),
// each living startLifetime seconds. A looping system emits until stopped; a system that does not
// loop stops emitting at `duration` and stops playing once its last particle is gone. Stop ends
// emission at once and lets live particles age out (or clears them); Pause freezes everything;
// Clear removes live particles. Switching the object off stops and clears the system; switching
// it on plays it again when playOnAwake is set. The `withChildren` calls act on the particle
// systems of the object's active subtree as well.
//
// How: the run's RenderState advances every live system once a frame, after LateUpdate. Data
// kept: the play state, the time in the current cycle, the time emitted so far with the count of
// particles due by then (so fractions add up across frames), and the age of each live particle.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public Component {
 public:
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior how = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isEmitting() const { return state_ == State::Playing && emitting_; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  int particleCount() const { return static_cast<int>(ages_.size()); }
  float time() const { return static_cast<float>(time_); }

  bool emissionEnabled() const { return emissionEnabled_; }
  void SetEmissionEnabled(bool on) { emissionEnabled_ = on; }
  float rateOverTime() const { return rateOverTime_; }
  void SetRateOverTime(float r) { rateOverTime_ = r; }
  bool looping() const { return looping_; }
  void SetLooping(bool on) { looping_ = on; }
  float duration() const { return duration_; }
  void SetDuration(float d) { duration_ = d; }
  float startLifetime() const { return startLifetime_; }
  void SetStartLifetime(float t) { startLifetime_ = t; }
  const Color& startColor() const { return startColor_; }
  void SetStartColor(const Color& c) { startColor_ = c; }
  bool playOnAwake() const { return playOnAwake_; }
  int maxParticles() const { return maxParticles_; }
  void SetMaxParticles(int n) { maxParticles_ = n; }

  // Called by RenderState once a frame.
  void Advance(float dt);

  static void Bind(ClassBinder<ParticleSystem>& b);

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;

 private:
  enum class State { Stopped, Playing, Paused };
  std::vector<ParticleSystem*> Targets(bool withChildren);
  void PlaySelf();
  void StopSelf(ParticleSystemStopBehavior how);

  float duration_ = 5.f;
  bool looping_ = true;
  bool playOnAwake_ = true;
  float startLifetime_ = 5.f;
  Color startColor_{1, 1, 1, 1};
  bool emissionEnabled_ = true;
  float rateOverTime_ = 10.f;
  int maxParticles_ = 1000;

  State state_ = State::Stopped;
  bool emitting_ = false;
  double time_ = 0.0;       // in the current cycle
  double emitClock_ = 0.0;  // time emitted with emission on, since Play
  long long emitted_ = 0;   // particles due by emitClock_
  std::vector<float> ages_;
};

}  // namespace engine
