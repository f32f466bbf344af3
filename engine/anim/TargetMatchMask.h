#pragma once
#include "engine/core/MathTypes.h"

namespace engine {

// How much of each position axis and of the rotation target matching moves.
struct TargetMatchMask {
  Vector3 positionXYZWeight{1.0f, 1.0f, 1.0f};
  float rotationWeight = 0.0f;
};

}  // namespace engine
