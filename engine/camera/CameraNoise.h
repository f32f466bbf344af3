#pragma once
// Hand-held shake for the virtual camera on the same object: smooth noise turns the shot by up
// to amplitudeGain degrees about each axis; frequencyGain speeds the noise up. The camera's
// transform is not moved, only the shot it hands to the brain.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class CameraNoise : public Behaviour {
 public:
  float amplitudeGain() const { return amplitudeGain_; }
  void SetAmplitudeGain(float g) { amplitudeGain_ = g; }
  float frequencyGain() const { return frequencyGain_; }
  void SetFrequencyGain(float g) { frequencyGain_ = g; }

  // Advances the noise clock by dt and returns this frame's turn.
  Quaternion Advance(float dt);

  static void Bind(ClassBinder<CameraNoise>& b) {
    b.Field("amplitudeGain", &CameraNoise::amplitudeGain_);
    b.Field("frequencyGain", &CameraNoise::frequencyGain_);
  }

 private:
  float amplitudeGain_ = 1.f;
  float frequencyGain_ = 1.f;
  float clock_ = 0.f;
};

}  // namespace engine
