#pragma once
#include "engine/core/MathTypes.h"

namespace engine {

// One single-ray query as it was asked (direction normalised), for code that replays the casts
// of a frame elsewhere (benchmarks set a log with Physics::SetRayLog).
struct RayQuery {
  Vector3 origin{0.f, 0.f, 0.f};
  Vector3 direction{0.f, 0.f, 0.f};
  float maxDistance = 0.f;
  int layerMask = 0;
  bool hitTriggers = false;
};

}  // namespace engine
