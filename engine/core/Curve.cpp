/*
 * Evaluates a keyed curve by finding the two keys around a time and blending their values and
 * slopes.
 */
#include "engine/core/Curve.h"

namespace engine {

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0.f;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The two returns above leave a time strictly between the first and last key, so the search ends
  // without a bounds check.
  size_t i = 1;
  while (keys[i].time < time) ++i;
  const CurveKey& a = keys[i - 1];
  const CurveKey& b = keys[i];
  float span = b.time - a.time;
  if (span <= 0.f) return b.value;
  float t = (time - a.time) / span;
  float t2 = t * t, t3 = t2 * t;
  // Slopes are per unit of time while t runs 0 to 1, hence the factor span. Linear(0, 0, 2, 4) has
  // slope 2; at time 1 the terms are 0 + 0.5 + 2 - 0.5 = 2.
  float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero, so the slope is then 0.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
  return Curve{{{t0, v0, slope, slope}, {t1, v1, slope, slope}}};
}

void CurveKey::Bind(ClassBinder<CurveKey>& b) {
  b.Field("time", &CurveKey::time)
      .Field("value", &CurveKey::value)
      .Field("inTangent", &CurveKey::inTangent)
      .Field("outTangent", &CurveKey::outTangent);
}

void Curve::Bind(ClassBinder<Curve>& b) { b.Field("keys", &Curve::keys); }

}  // namespace engine
