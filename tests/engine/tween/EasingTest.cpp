/*
 * Checks the easing curves as plain functions of normalised time, with no scene or clock involved.
 * A table pins named eases to hand-worked values, a loop over the enum pins both ends of the
 * curves, and the last test passes the optional shape parameters to the back and elastic curves.
 * The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Easing.h"

using engine::Ease;
using engine::Easing;

namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

// Reference values worked out by hand from the textbook curves.
TEST(Easing, NamedEasesAtChosenPoints) {
  const float h = std::sqrt(0.5f);
  // The in-out rows squeeze the in curve into the first half: InOutQuad at 0.25 is 0.5 squared,
  // then halved, which is 0.125. The point at 0.75 mirrors it to 1 - 0.125 = 0.875.
  const EaseCase cases[] = {
      {Ease::Linear, 0.25f, 0.25f},        {Ease::InSine, 0.5f, 1 - h},         {Ease::OutSine, 0.5f, h},
      {Ease::InOutSine, 0.25f, (1 - h) / 2}, {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},     {Ease::InOutQuart, 0.75f, 0.96875f}, {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InOutQuint, 0.25f, 0.015625f}, {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutExpo, 0.25f, 0.015625f}, {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
      {Ease::OutCirc, 0.5f, std::sqrt(0.75f)}, {Ease::InOutCirc, 0.5f, 0.5f},   {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::InOutBack, 0.25f, -0.0996818f}, {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.75f, 0.8828125f},
  };
  for (const EaseCase& c : cases)
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 2e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Easing, EveryEaseRunsFromZeroToOne) {
  // The range relies on the enumerators being consecutive, with Linear lowest and InOutBounce
  // highest; an ease placed outside it would not be tested here.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 0.f), 0.f, 1e-5f) << e;
    EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 1.f), 1.f, 1e-5f) << e;
  }
}

TEST(Easing, OvershootAndAmplitudeShapeBackAndElastic) {
  // A bigger overshoot dips further below zero.
  EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f, 4.f, 0), Easing::Evaluate(Ease::InBack, 0.3f));
  EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 0.f, 0), 0.125f, 1e-6f);  // no overshoot: a cubic
  // A larger amplitude swings further past the end.
  const float standard = Easing::Evaluate(Ease::OutElastic, 0.1f);
  EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1f, 2.f, 0.3f), standard);
  // Amplitude 1 with period 0.3 reproduces the call that passes no parameters.
  EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.1f, 1.f, 0.3f), standard, 1e-6f);
}

}  // namespace
