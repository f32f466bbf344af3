/*
 * Maps a progress value t, normally 0 to 1, to an eased value that starts at 0 and ends at 1. The
 * short Evaluate picks default shape parameters and passes them to the full one, which holds a
 * formula per curve and uses the two helpers for bounce and elastic. Most "out" curves mirror the
 * "in" curve as 1 - in(1 - t), and the "in-out" curves join two half-size copies at 0.5.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/reflect/JsonCodec.h"

namespace engine {

namespace {
constexpr float kPi = Mathf::PI;

// Four parabolas that each peak at 1. As n equals d * d, the first reaches 1 at t = 1 / d; the
// second, centred on 1.5 / d, dips to 0.75 and climbs back by 0.25. The comma shifts t before the
// value is computed.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}

// Elastic swing with amplitude a (>= 1) and period p, as the "out" shape.
float OutElastic(float t, float a, float p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // asin(1 / a) is defined only for a >= 1, so smaller amplitudes are raised to 1.
  a = std::max(a, 1.f);
  // The phase shift makes the sine term equal -1 at t = 0, so the curve starts at 0: with a = 1, s
  // = p / 4 gives sin(-pi / 2).
  float s = a <= 1 ? p / 4 : p / (2 * kPi) * std::asin(1 / a);
  return a * std::pow(2.f, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}

const std::vector<std::pair<std::string, int>>& Names() {
  static const std::vector<std::pair<std::string, int>> names = [] {
    const char* list[] = {"Linear",     "InSine",     "OutSine",      "InOutSine",  "InQuad",    "OutQuad",
                          "InOutQuad",  "InCubic",    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",
                          "InOutQuart", "InQuint",    "OutQuint",     "InOutQuint", "InExpo",    "OutExpo",
                          "InOutExpo",  "InCirc",     "OutCirc",      "InOutCirc",  "InBack",    "OutBack",
                          "InOutBack",  "InElastic",  "OutElastic",   "InOutElastic", "InBounce", "OutBounce",
                          "InOutBounce"};
    std::vector<std::pair<std::string, int>> v;
    // A name's position becomes its enum number, so the list must stay in the order of the Ease
    // values.
    for (int i = 0; i < static_cast<int>(std::size(list)); ++i) v.emplace_back(list[i], i);
    return v;
  }();
  return names;
}
}  // namespace

float Easing::Evaluate(Ease ease, float t) {
  // The third argument means amplitude for elastic curves and overshoot for back curves. The range
  // test needs the elastic values to be adjacent in Ease; period 0 selects the built-in period.
  return Evaluate(ease, t, ease >= Ease::InElastic && ease <= Ease::InOutElastic ? 1.f : kDefaultOvershoot, 0);
}

float Easing::Evaluate(Ease ease, float t, float o, float period) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * std::pow(t, 4.f) : 1 - std::pow(-2 * t + 2, 4.f) / 2;
    case Ease::InQuint: return std::pow(t, 5.f);
    case Ease::OutQuint: return 1 - std::pow(1 - t, 5.f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * std::pow(t, 5.f) : 1 - std::pow(-2 * t + 2, 5.f) / 2;
    // The power alone would give 2^-10, about 0.001, at t = 0, so the end is pinned to exactly 0.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.f, 10 * t - 10);
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
    // The max keeps the square root from yielding NaN when t lies slightly outside 0 to 1.
    case Ease::InCirc: return 1 - std::sqrt(std::max(0.f, 1 - t * t));
    case Ease::OutCirc: return std::sqrt(std::max(0.f, 1 - (t - 1) * (t - 1)));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(std::max(0.f, 1 - 4 * t * t))) / 2
                      : (std::sqrt(std::max(0.f, 1 - std::pow(-2 * t + 2, 2.f))) + 1) / 2;
    // Negative while t < o / (o + 1), which is the pull back before the start; at t = 1 it gives
    // (o + 1) - o = 1.
    case Ease::InBack: return t * t * ((o + 1) * t - o);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((o + 1) * u + o) + 1;
    }
    case Ease::InOutBack: {
      float s = o * 1.525f;
      if (t < 0.5f) return (2 * t) * (2 * t) * ((s + 1) * 2 * t - s) / 2;
      float u = 2 * t - 2;
      return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    case Ease::InElastic: return 1 - OutElastic(1 - t, o, period > 0 ? period : 0.3f);
    case Ease::OutElastic: return OutElastic(t, o, period > 0 ? period : 0.3f);
    case Ease::InOutElastic: {
      float p = period > 0 ? period : 0.45f;
      // Both halves give 0.5 at the middle, because OutElastic(0) is 0.
      return t < 0.5f ? (1 - OutElastic(1 - 2 * t, o, p)) / 2 : (1 + OutElastic(2 * t - 1, o, p)) / 2;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // A value that matches no case is treated as linear.
  return t;
}

void Easing::RegisterNames() { EnumNames::Register<Ease>(Names()); }

}  // namespace engine
