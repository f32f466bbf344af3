#pragma once
// Seedable random numbers: integer ranges exclude the maximum, float ranges include it.
#include <cstdint>

#include "engine/core/MathTypes.h"

namespace engine {

class Random {
 public:
  static void InitState(uint32_t seed);
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();  // [0, 1]
  static Vector3 insideUnitSphere();
  static Vector2 insideUnitCircle();
  static void ResetState();  // the default seed
};

}  // namespace engine
