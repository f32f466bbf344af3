#include "engine/camera/CameraNoise.h"

#include "engine/core/Math.h"

namespace engine {

Quaternion CameraNoise::Advance(float dt) {
  clock_ += dt * frequencyGain_;
  // Rows of the noise field off the integer grid, one per axis, so the axes move independently.
  auto axis = [this](float row) { return amplitudeGain_ * (2.f * Mathf::PerlinNoise(clock_, row) - 1.f); };
  return Quat::Euler(axis(0.37f), axis(17.71f), axis(42.53f));
}

}  // namespace engine
