#pragma once
// Curve: a value over time given by keys, each with a value and in and out slopes; between two
// keys the value follows the cubic Hermite segment of their values and slopes, outside the keys
// it holds the first or last value. Read from scene data as {"keys": [{"time", "value",
// "inTangent", "outTangent"}, ...]}, keys in time order. No keys reads 0.
#include <vector>

#include "engine/reflect/ClassBinder.h"

namespace engine {

struct CurveKey {
  float time = 0.f;
  float value = 0.f;
  float inTangent = 0.f;
  float outTangent = 0.f;

  static void Bind(ClassBinder<CurveKey>& b);
};

struct Curve {
  std::vector<CurveKey> keys;

  float Evaluate(float time) const;
  // A straight rise from (t0, v0) to (t1, v1), held beyond.
  static Curve Linear(float t0, float v0, float t1, float v1);

  static void Bind(ClassBinder<Curve>& b);
};

}  // namespace engine
