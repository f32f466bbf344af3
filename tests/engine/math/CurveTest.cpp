// Key curves: held ends, Hermite segments through their keys' values and slopes, read from data.
#include <gtest/gtest.h>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/reflect/JsonRecord.h"
#include "tests/support/SimWorld.h"

namespace {

using engine::Curve;

struct CurveCase {
  // Used as the test's name suffix, so it must be unique in the list and made of letters and
  // digits.
  const char* name;
  Curve curve;
  float time, expected;
};

class Curves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(Curves, Evaluate) { EXPECT_NEAR(GetParam().curve.Evaluate(GetParam().time), GetParam().expected, 1e-5f); }

const Curve kEase{{{0.f, 0.f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}}};  // flat at both ends: smooth step
// SecondSegment runs from value 1 with slope 1 to value 0 with slope 0 over a width of 2. Half way
// that is 0.5 * 1 from the values plus 0.125 * 2 * 1 from the slope, 0.75.
const Curve kThree{{{0.f, 0.f, 1.f, 1.f}, {1.f, 1.f, 1.f, 1.f}, {3.f, 0.f, 0.f, 0.f}}};

INSTANTIATE_TEST_SUITE_P(Cases, Curves,
                         ::testing::Values(CurveCase{"Empty", Curve{}, 0.5f, 0.f},
                                           CurveCase{"LinearMiddle", Curve::Linear(0.f, 0.f, 1.f, 1.f), 0.25f, 0.25f},
                                           CurveCase{"HeldBefore", Curve::Linear(0.f, 0.f, 1.f, 1.f), -2.f, 0.f},
                                           CurveCase{"HeldAfter", Curve::Linear(0.f, 0.f, 1.f, 1.f), 1.5f, 1.f},
                                           CurveCase{"EaseQuarter", kEase, 0.25f, 0.15625f},
                                           CurveCase{"EaseHalf", kEase, 0.5f, 0.5f},
                                           CurveCase{"OnAKey", kThree, 1.f, 1.f},
                                           CurveCase{"SecondSegment", kThree, 2.f, 0.75f}),
                         [](const auto& info) { return std::string(info.param.name); });

class CurveData : public testing_support::SimWorld {};

TEST_F(CurveData, ReadsItsKeysFromData) {
  // The second key leaves out its tangents, which must be accepted.
  auto curve = engine::FromJson<Curve>(
      R"({"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, {"time": 0.5, "value": 1}]})");
  ASSERT_TRUE(curve);
  ASSERT_EQ(curve->keys.size(), 2u);
  EXPECT_EQ(curve->keys[0].outTangent, 2.f);
  EXPECT_EQ(curve->Evaluate(0.5f), 1.f);
  // A fifth of the way along, the change in value alone gives 0.104. The out tangent of 2 adds
  // 0.128, so with a flat arrival the curve reads 0.232, while a flat start would fail the check.
  EXPECT_GT(curve->Evaluate(0.1f), 0.2f);  // leaves steeply
}

}  // namespace
