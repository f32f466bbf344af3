/*
 * Checks the engine's scalar, vector, quaternion and colour maths, mostly by looping over tables
 * of inputs with worked-out results. The helpers return assertion results, so a failure prints the
 * values it compared. Rotations are compared by the angle between them, because q and -q are the
 * same turn, and Euler angles are compared on the circle, because 359.999 and 0 are neighbours.
 * Where a result has no single right answer, such as the axis of a half turn, the tests check the
 * properties it must have instead. Checks inside long sweeps use ASSERT, so the first failure ends
 * the test instead of flooding the log.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

namespace {

// The components of a unit vector half way between two axes, as in (kR, kR, 0).
constexpr float kR = 0.70710678f;  // sqrt(1/2)

std::string Str(const Vector3& v) {
  std::ostringstream s;
  s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return s.str();
}

std::string Str(const Quaternion& q) {
  std::ostringstream s;
  // Prints w first, the same order in which the tables below write quaternions: {1, 0, 0, 0} is
  // the identity.
  s << "(w " << q.w << ", " << q.x << ", " << q.y << ", " << q.z << ")";
  return s.str();
}

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tol = 1e-5f) {
  // The tolerance bounds the distance between the points, not each component. With a tolerance of
  // 0 the two must be equal, and a NaN fails because the comparison is then false.
  if (glm::length(actual - expected) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Str(actual) << " expected " << Str(expected);
}

::testing::AssertionResult Near(const Vector2& actual, const Vector2& expected, float tol = 1e-5f) {
  if (glm::length(actual - expected) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") expected ("
                                       << expected.x << ", " << expected.y << ")";
}

::testing::AssertionResult Near(const Color& actual, const Color& expected, float tol = 1e-6f) {
  // Treats the colour as a four-part vector, so a wrong alpha counts as much as a wrong red.
  if (glm::length(actual - expected) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w
         << ") expected (" << expected.x << ", " << expected.y << ", " << expected.z << ", "
         << expected.w << ")";
}

// Rotation angle, in degrees, that takes one quaternion to the other; q and -q count as equal.
// Worked out in double from the relative rotation, since acos of a dot near 1 is too coarse.
double RotationGap(const Quaternion& a, const Quaternion& b) {
  double aw = a.w, ax = -a.x, ay = -a.y, az = -a.z;  // conjugate of a
  double bw = b.w, bx = b.x, by = b.y, bz = b.z;
  // Product of the conjugate of a with b, which is the turn left over after undoing a. Equal
  // rotations leave w at 1 or -1 and the rest at 0.
  double w = aw * bw - ax * bx - ay * by - az * bz;
  double x = aw * bx + ax * bw + ay * bz - az * by;
  double y = aw * by - ax * bz + ay * bw + az * bx;
  double z = aw * bz + ax * by - ay * bx + az * bw;
  double v = std::sqrt(x * x + y * y + z * z);
  // v is the sine of half the angle and w its cosine, up to a common scale that atan2 cancels.
  // Dropping the sign of w makes q and -q agree and keeps the result within 0 to 180. From the
  // identity to a 90 degree yaw both are 0.7071, so atan2 gives 45 degrees, doubled to 90.
  return 2.0 * std::atan2(v, std::fabs(w)) * 180.0 / 3.14159265358979323846;
}

::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b,
                                        double tolDeg = 1e-2) {
  double gap = RotationGap(a, b);
  if (gap <= tolDeg) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << Str(a) << " vs " << Str(b) << " differ by " << gap << " deg";
}

// Distance between two angles on the circle, in degrees.
double AngleGap(double a, double b) {
  // Whole turns drop out first, then the shorter way round is taken: 359.5 and 0.5 differ by 359,
  // which becomes 1.
  double d = std::fmod(std::fabs(a - b), 360.0);
  return std::min(d, 360.0 - d);
}

::testing::AssertionResult SameAngles(const Vector3& actual, const Vector3& expected,
                                      double tolDeg = 2e-3) {
  for (int i = 0; i < 3; ++i) {
    // Compares angle by angle, so two triples that describe the same rotation still count as
    // different. (120, 30, 40) does not match (60, 210, 220), and this is how the tests pin down
    // which form is read back.
    if (AngleGap(actual[i], expected[i]) > tolDeg)
      return ::testing::AssertionFailure() << Str(actual) << " expected " << Str(expected);
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult InTurnRange(const Vector3& e) {
  for (int i = 0; i < 3; ++i) {
    // Written as a negated range so that NaN fails too. The sign test catches -0, which would pass
    // as >= 0.
    if (!(e[i] >= 0.0f && e[i] < 360.0f) || std::signbit(e[i]))
      return ::testing::AssertionFailure() << Str(e) << " not in [0, 360)";
  }
  return ::testing::AssertionSuccess();
}

// A positive angle turns Forward towards Right.
Quaternion Yaw(float deg) { return Quat::AngleAxis(deg, Vec3::Up); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Mathf

TEST(Mathf, ConstantsHaveTheirDefiningProperties) {
  EXPECT_GT(Mathf::Epsilon, 0.0f);
  // Halving the smallest denormal rounds to zero. This needs denormals enabled: in a flush-to-zero
  // mode the constant itself could act as zero.
  EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);  // nothing positive is smaller
  // Compared in double, because the tolerance of 1e-51 is far too small for a float to hold.
  EXPECT_NEAR(double(Mathf::Epsilon), 1.401298e-45, 1e-51);
  EXPECT_TRUE(std::isinf(Mathf::Infinity) && Mathf::Infinity > 0.0f);
  EXPECT_NEAR(Mathf::PI, 3.14159265f, 1e-7f);
  EXPECT_NEAR(180.0f * Mathf::Deg2Rad, Mathf::PI, 1e-6f);
  EXPECT_NEAR(Mathf::PI * Mathf::Rad2Deg, 180.0f, 1e-4f);
}

TEST(Mathf, RoundGoesHalfToEven) {
  struct Case {
    float in;
    float out;
  };
  // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 8388609 is 2^23 + 1, already
  // whole but at the limit of float precision: rounding by adding 0.5 and flooring would turn it
  // into 8388610.
  const Case cases[] = {
      {2.5f, 2},   {3.5f, 4},   {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0},
      {1.5f, 2},   {-0.5f, 0},  {-1.5f, -2}, {2.4f, 2},   {2.6f, 3},
      {-2.4f, -2}, {-2.6f, -3}, {0.0f, 0},   {7.0f, 7},   {8388609.0f, 8388609.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Mathf::Round(c.in), c.out);
    EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out));
  }
}

TEST(Mathf, FloorAndCeil) {
  struct Case {
    float in;
    int floor;
    int ceil;
  };
  // No tolerance is applied near whole numbers: the ceiling of 1e-7 is 1. Negative values go down
  // for floor and up for ceil, so -1.5 gives -2 and -1, where a plain cast would give -1 for both.
  const Case cases[] = {{1.5f, 1, 2}, {-1.5f, -2, -1}, {2.0f, 2, 2}, {-0.2f, -1, 0},
                        {0.0f, 0, 0}, {-7.0f, -7, -7}, {1e-7f, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Mathf::Floor(c.in), static_cast<float>(c.floor));
    EXPECT_EQ(Mathf::Ceil(c.in), static_cast<float>(c.ceil));
    EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor);
    EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil);
  }
}

TEST(Mathf, ToIntSaturatesInsteadOfOverflowing) {
  // Converting a float outside the int range is undefined behaviour in C++, so the limits have to
  // be applied before the cast. NaN has no nearest int and becomes 0.
  EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
  EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
  EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT_MAX);
  EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}

TEST(Mathf, SignTreatsZeroAsPositive) {
  struct Case {
    float in;
    float out;
  };
  // Negative zero counts as zero and gives 1, while -1e-30 still gives -1: there is no dead zone
  // around zero.
  const Case cases[] = {{0.0f, 1}, {-0.0f, 1}, {5.0f, 1}, {-3.0f, -1}, {-1e-30f, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::Sign(c.in), c.out) << c.in;
  }
}

TEST(Mathf, Clamp) {
  struct Case {
    float v, lo, hi, out;
  };
  // Values on a limit stay put, and the last two rows use a range wholly below zero, where -20
  // comes up to -10.
  const Case cases[] = {{5, 0, 10, 5}, {-1, 0, 10, 0},    {11, 0, 10, 10},
                        {0, 0, 10, 0}, {-5, -10, -2, -5}, {-20, -10, -2, -10}};
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::Clamp(c.v, c.lo, c.hi), c.out) << c.v;
  }
  EXPECT_EQ(Mathf::Clamp(7, 1, 3), 3);
  EXPECT_EQ(Mathf::Clamp(-7, 1, 3), 1);
  EXPECT_EQ(Mathf::Clamp(2, 1, 3), 2);
  struct Case01 {
    float v, out;
  };
  const Case01 cases01[] = {{0.3f, 0.3f}, {-0.1f, 0.0f}, {1.5f, 1.0f}, {1.0f, 1.0f}};
  for (const Case01& c : cases01) {
    EXPECT_EQ(Mathf::Clamp01(c.v), c.out) << c.v;
  }
}

TEST(Mathf, RepeatWrapsNegativesIntoRange) {
  struct Case {
    float t, len, out;
  };
  // This is a floored remainder, t - floor(t / len) * len. For -1 over 3 the floor is -1 and the
  // result is 2, where fmod would give -1.
  const Case cases[] = {{5, 3, 2},         {-1, 3, 2},        {-3, 3, 0},      {7.5f, 2.5f, 0},
                        {-0.5f, 2, 1.5f},  {370, 360, 10},    {-10, 360, 350}, {0, 5, 0},
                        {2.25f, 1, 0.25f}, {-2.25f, 1, 0.75f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.t << " mod " << c.len);
    EXPECT_NEAR(Mathf::Repeat(c.t, c.len), c.out, 1e-5f);
  }
  // Just off a multiple of len, rounding must never push the result outside [0, len].
  for (float len : {0.1f, 0.3f, 2.5f, 360.0f}) {
    for (int i = -3000; i <= 3000; ++i) {
      for (float toward : {-1e30f, 1e30f}) {
        // Takes the float next to a multiple of len, once on each side, which is where the
        // division is most likely to round to the wrong whole number.
        float t = std::nextafter(i * len, toward);
        float r = Mathf::Repeat(t, len);
        // len itself is allowed: for a tiny negative t the exact answer lies just under len, and
        // the nearest float is len.
        ASSERT_TRUE(r >= 0.0f && r <= len) << t << " mod " << len << " -> " << r;
      }
    }
  }
}

TEST(Mathf, PingPongBouncesBothWays) {
  struct Case {
    float t, len, out;
  };
  // The pattern has a period of twice len and falls on its second half. 3 over 2 is 1 past the
  // peak and gives 1, and -3 over 2 wraps to 1 in the period of 4 and also gives 1.
  const Case cases[] = {{0, 2, 0},        {1, 2, 1},       {2, 2, 2},  {3, 2, 1},
                        {4, 2, 0},        {5, 2, 1},       {-1, 2, 1}, {-3, 2, 1},
                        {-2.5f, 2, 1.5f}, {6.5f, 3, 0.5f}, {-4, 2, 0}, {2.5f, 2, 1.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.t << " over " << c.len);
    EXPECT_NEAR(Mathf::PingPong(c.t, c.len), c.out, 1e-5f);
  }
}

TEST(Mathf, DeltaAngleTakesTheShortWay) {
  struct Case {
    float a, b, out;
  };
  // Results lie above -180 and up to 180, so a half turn comes out as +180 in either direction. 0
  // to 181 is shorter backwards and gives -179, and whole turns are ignored: 720 to 10 gives 10.
  const Case cases[] = {{0, 90, 90},   {90, 0, -90},    {350, 10, 20},  {10, 350, -20},
                        {0, 180, 180}, {180, 0, 180},   {0, -180, 180}, {0, 540, 180},
                        {720, 10, 10}, {-90, 270, 0},   {0, 181, -179}, {0, -179, -179},
                        {45, 45, 0},   {-170, 170, -20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << " -> " << c.b);
    EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.out, 1e-4f);
  }
}

TEST(Mathf, LerpAndInverseLerp) {
  struct Case {
    float a, b, t, clamped, unclamped;
  };
  // t outside 0 to 1 tells the two versions apart: at t = 2 the clamped one stops at 10 and the
  // other runs on to 20. Equal ends give that end for any t.
  const Case cases[] = {{0, 10, 0.25f, 2.5f, 2.5f}, {0, 10, -1, 0, -10}, {0, 10, 2, 10, 20},
                        {10, 0, 0.3f, 7, 7},        {-4, 4, 0.5f, 0, 0}, {3, 3, 0.7f, 3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << " " << c.b << " " << c.t);
    EXPECT_NEAR(Mathf::Lerp(c.a, c.b, c.t), c.clamped, 1e-5f);
    EXPECT_NEAR(Mathf::LerpUnclamped(c.a, c.b, c.t), c.unclamped, 1e-5f);
  }
  struct InvCase {
    float a, b, v, out;
  };
  // Equal ends give 0, whatever the value, instead of a division by zero. Reversed ends work as
  // they are: 2.5 between 10 and 0 is (2.5 - 10) / (0 - 10) = 0.75.
  const InvCase inv[] = {{0, 10, 2.5f, 0.25f}, {10, 0, 2.5f, 0.75f}, {0, 10, -5, 0},
                         {0, 10, 15, 1},       {3, 3, 3, 0},         {3, 3, 100, 0},
                         {-2, 2, 1, 0.75f}};
  for (const InvCase& c : inv) {
    SCOPED_TRACE(::testing::Message() << c.a << " " << c.b << " " << c.v);
    EXPECT_NEAR(Mathf::InverseLerp(c.a, c.b, c.v), c.out, 1e-6f);
  }
}

TEST(Mathf, LerpAngleCrossesZero) {
  struct Case {
    float a, b, t, out;
  };
  // The result is the start plus a share of the short turn and is not wrapped: 350 to 10 half way
  // is 350 + 10 = 360, and 0 to 270 half way is -45. A t outside 0 to 1 is clamped.
  const Case cases[] = {{350, 10, 0.5f, 360}, {10, 350, 0.5f, 0}, {0, 90, 2, 90},
                        {0, 270, 0.5f, -45},  {0, 90, -1, 0},     {20, 40, 0.25f, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << " " << c.b << " " << c.t);
    EXPECT_NEAR(Mathf::LerpAngle(c.a, c.b, c.t), c.out, 1e-4f);
  }
}

TEST(Mathf, SmoothStepEasesBetweenEnds) {
  struct Case {
    float from, to, t, out;
  };
  // The curve is t * t * (3 - 2t): at 0.25 it is 0.0625 * 2.5 = 0.15625, which between 10 and 20
  // gives 11.5625. Beyond the ends it holds the end value, and falling ranges work as well.
  const Case cases[] = {{0, 1, 0, 0},
                        {0, 1, 1, 1},
                        {0, 1, 0.5f, 0.5f},
                        {0, 1, 0.25f, 0.15625f},
                        {0, 1, 0.75f, 0.84375f},
                        {10, 20, 0.25f, 11.5625f},
                        {10, 20, -1, 10},
                        {10, 20, 2, 20},
                        {5, -5, 0.5f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " " << c.to << " " << c.t);
    EXPECT_NEAR(Mathf::SmoothStep(c.from, c.to, c.t), c.out, 1e-5f);
  }
}

TEST(Mathf, MoveTowards) {
  struct Case {
    float cur, target, step, out;
  };
  // A step longer than the remaining way stops on the target. A negative step moves away from it,
  // so 0 towards 1 by -2 gives -2.
  const Case cases[] = {{0, 10, 3, 3}, {0, 10, 20, 10}, {10, 0, 3, 7},
                        {5, 5, 1, 5},  {-2, -8, 4, -6}, {0, 1, -2, -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cur << " " << c.target << " " << c.step);
    EXPECT_NEAR(Mathf::MoveTowards(c.cur, c.target, c.step), c.out, 1e-6f);
  }
}

TEST(Mathf, MoveTowardsAngleUsesShortestTurn) {
  struct Case {
    float cur, target, step, out;
  };
  // On the way, the result continues from the current angle without wrapping, so 0 towards 270
  // gives -45. Once the step covers the rest, the target is returned as written: 350 towards 10 by
  // 30 gives 10, not 370.
  const Case cases[] = {{350, 10, 5, 355}, {350, 10, 30, 10}, {10, 350, 5, 5},
                        {0, 180, 90, 90},  {0, 270, 45, -45}, {90, 90, 10, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cur << " " << c.target << " " << c.step);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(c.cur, c.target, c.step), c.out, 1e-4f);
  }
}

TEST(Mathf, ApproximatelyScalesWithMagnitudeAndHandlesTinyValues) {
  const float e = Mathf::Epsilon;
  struct Case {
    float a, b;
    bool same;
  };
  // The rows bracket the tolerance from both sides. Around 1e6 a gap of 0.5 passes and 2 fails,
  // about a millionth of the size. Near zero a fixed floor takes over: 7 times the smallest float
  // passes and 8 times fails.
  const Case cases[] = {{1, 1 + 1e-7f, true},
                        {1, 1.00001f, false},
                        {0, 0, true},
                        {0, e, true},
                        {0, 7 * e, true},
                        {0, 8 * e, false},
                        {0, 1e-40f, false},
                        {1e-30f, 1.0000001e-30f, true},
                        {1e-30f, 1.1e-30f, false},
                        {1e6f, 1e6f + 0.5f, true},
                        {1e6f, 1e6f + 2, false},
                        {-1, 1, false},
                        {-5, -5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << " vs " << c.b);
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.same);
    // Swapping the arguments must not change the answer.
    EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.same);
  }
}

namespace {
struct DampCase {
  float start, target, smoothTime, maxSpeed, dt;
};
// Infinity means no speed limit. The rows include the awkward settings: a step of 0.5 s against a
// smooth time of 0.1 s, a limited speed of 20, a falling target and a smooth time of zero.
const DampCase kDampCases[] = {
    {0, 10, 0.3f, Mathf::Infinity, 1.0f / 60},  {10, -5, 1.0f, Mathf::Infinity, 0.02f},
    {0, 10, 0.1f, Mathf::Infinity, 0.5f},       {0, 100, 0.5f, 20, 1.0f / 30},
    {-3, -3.5f, 0.05f, Mathf::Infinity, 0.01f}, {0, 1, 0, Mathf::Infinity, 0.016f}};
}  // namespace

TEST(Mathf, SmoothDampApproachesWithoutOvershootAndArrives) {
  for (const DampCase& c : kDampCases) {
    SCOPED_TRACE(::testing::Message() << c.start << " -> " << c.target << " T=" << c.smoothTime);
    // The velocity is carried from call to call by reference, so it has to live outside the loop.
    // Starting it at zero on each step would lose the build-up of speed.
    float pos = c.start, vel = 0.0f;
    float lo = std::min(c.start, c.target), hi = std::max(c.start, c.target);
    // Simulated seconds to run, growing with the smooth time: 23 for a smooth time of 0.3. The
    // speed-limited row needs at least 100 / 20 = 5 seconds and gets 25.
    float time = 0.0f, limit = 10.0f * std::max(c.smoothTime, 0.01f) + 20.0f;
    while (time < limit) {
      float before = std::fabs(c.target - pos);
      float prev = pos;
      pos = Mathf::SmoothDamp(pos, c.target, vel, c.smoothTime, c.maxSpeed, c.dt);
      time += c.dt;
      ASSERT_TRUE(pos >= lo && pos <= hi) << "left the segment at t=" << time << ": " << pos;
      // Being inside the segment is not enough: the distance to the target may not grow on any
      // step, which rules out swinging back.
      ASSERT_LE(std::fabs(c.target - pos), before) << "moved away at t=" << time;
      if (std::isfinite(c.maxSpeed)) {
        // The extra 0.1 percent leaves room for float rounding.
        ASSERT_LE(std::fabs(pos - prev), c.maxSpeed * c.dt * 1.001f) << "too fast at t=" << time;
      }
    }
    // The tolerance scales with the distance travelled, so the 0.5 long row is held as tightly as
    // the 100 long one.
    EXPECT_NEAR(pos, c.target, 1e-4f * (hi - lo));
    EXPECT_NEAR(vel, 0.0f, 1e-3f);
  }
}

TEST(Mathf, SmoothDampSnapsWhenAStepWouldOvershoot) {
  float vel = 100.0f;  // rushing towards the target; the raw step lands near 21
  float pos = Mathf::SmoothDamp(0.0f, 10.0f, vel, 1.0f, Mathf::Infinity, 0.5f);
  EXPECT_EQ(pos, 10.0f);
  // The velocity has to be cleared along with the snap, or the next call would carry on past the
  // target.
  EXPECT_EQ(vel, 0.0f);
  // The mirrored case: the overshoot test has to work for targets below the start as well.
  vel = -100.0f;
  pos = Mathf::SmoothDamp(0.0f, -10.0f, vel, 1.0f, Mathf::Infinity, 0.5f);
  EXPECT_EQ(pos, -10.0f);
  EXPECT_EQ(vel, 0.0f);
}

TEST(Mathf, SmoothDampWithZeroDeltaTimeStaysPut) {
  float vel = 3.0f;
  EXPECT_EQ(Mathf::SmoothDamp(2.0f, 10.0f, vel, 0.5f, Mathf::Infinity, 0.0f), 2.0f);
  // A zero time step must leave the velocity alone too. Working it out as distance over time would
  // divide by zero here.
  EXPECT_EQ(vel, 3.0f);
}

TEST(Mathf, SmoothDampAngleTurnsThroughZero) {
  struct Case {
    float start, target, arrive;
  };
  // The arrival is the target shifted by whole turns to the side the short way leads to, since the
  // angle is not wrapped: 350 to 10 ends at 370, and 0 to 270 at -90.
  const Case cases[] = {{350, 10, 370}, {10, 350, -10}, {0, 270, -90}, {100, 120, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start << " -> " << c.target);
    // Multiplying by this sign lets the same two checks serve both turning directions.
    float a = c.start, vel = 0.0f, dir = c.arrive > c.start ? 1.0f : -1.0f;
    // 600 steps of 1/60 s make 10 seconds, fifty times the smooth time.
    for (int i = 0; i < 600; ++i) {
      float next = Mathf::SmoothDampAngle(a, c.target, vel, 0.2f, Mathf::Infinity, 1.0f / 60);
      ASSERT_GE((next - a) * dir, 0.0f) << "turned the long way at step " << i;
      ASSERT_LE((next - c.arrive) * dir, 0.0f) << "overshot at step " << i;
      a = next;
    }
    EXPECT_NEAR(a, c.arrive, 1e-3f);
  }
}

TEST(Mathf, PerlinNoiseIsBoundedContinuousAndVaried) {
  std::vector<float> values;
  for (int i = -40; i <= 40; ++i) {
    for (int j = -40; j <= 40; ++j) {
      // The offsets keep the samples off whole coordinates, where gradient noise has a fixed value
      // and would tell nothing about the range.
      float x = i * 0.37f + 0.013f, y = j * 0.29f - 0.071f;
      float n = Mathf::PerlinNoise(x, y);
      ASSERT_TRUE(n >= 0.0f && n <= 1.0f) << x << ", " << y << " -> " << n;
      // A step of 0.001 may change the value by less than 0.01, so a jump between neighbouring
      // points would show up.
      ASSERT_LT(std::fabs(Mathf::PerlinNoise(x + 1e-3f, y) - n), 0.01f) << x << ", " << y;
      ASSERT_LT(std::fabs(Mathf::PerlinNoise(x, y + 1e-3f) - n), 0.01f) << x << ", " << y;
      values.push_back(n);
    }
  }
  double mean = 0.0, var = 0.0;
  for (float v : values) mean += v;
  mean /= values.size();
  for (float v : values) var += (v - mean) * (v - mean);
  var /= values.size();
  // A function that returned 0.5 everywhere would pass the range and continuity checks above. The
  // spread checked next rules that out, and the mean shows the values are centred in the range.
  EXPECT_NEAR(mean, 0.5, 0.05);
  EXPECT_GT(std::sqrt(var), 0.05);
}

TEST(Mathf, PerlinNoiseSlopeHasNoJumpAcrossCellEdges) {
  const float h = 1e-2f;
  for (int k = -20; k <= 20; ++k) {
    for (int j = 0; j < 40; ++j) {
      float edge = static_cast<float>(k), other = j * 0.377f + 0.05f;
      // Compares the slope just before a cell edge with the slope just after it. Noise with a
      // plain linear blend would be continuous and still have a kink here. The 0.02 allowed covers
      // the curve's own bend over the distance h.
      float leftX = (Mathf::PerlinNoise(edge, other) - Mathf::PerlinNoise(edge - h, other)) / h;
      float rightX = (Mathf::PerlinNoise(edge + h, other) - Mathf::PerlinNoise(edge, other)) / h;
      ASSERT_NEAR(leftX, rightX, 0.02f) << "x edge " << k << " at y " << other;
      float downY = (Mathf::PerlinNoise(other, edge) - Mathf::PerlinNoise(other, edge - h)) / h;
      float upY = (Mathf::PerlinNoise(other, edge + h) - Mathf::PerlinNoise(other, edge)) / h;
      ASSERT_NEAR(downY, upY, 0.02f) << "y edge " << k << " at x " << other;
    }
  }
}

TEST(Mathf, PerlinNoiseIsOneHalfOnGridPoints) {
  // Gradient noise vanishes on lattice points; remapped to [0, 1] that is 0.5.
  const float points[][2] = {{0, 0}, {3, 7}, {-5, 2}, {-1, -1}, {255, 256}, {1000, -77}};
  for (const auto& p : points) {
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(p[0], p[1]), 0.5f);
  }
}

TEST(Mathf, GammaConversionsFollowTheSrgbCurve) {
  struct Case {
    float gamma, linear;
  };
  // Up to 0.04045 the curve is a straight line, gamma / 12.92, so 0.02584 gives 0.002. Above it a
  // power curve takes over, and the row at 0.04045 checks that the two meet.
  const Case cases[] = {{0, 0},
                        {1, 1},
                        {0.5f, 0.21404114f},
                        {0.04045f, 0.0031308f},
                        {0.02584f, 0.002f},
                        {0.2f, 0.033104767f},
                        {0.8f, 0.6038273f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gamma);
    EXPECT_NEAR(Mathf::GammaToLinearSpace(c.gamma), c.linear, 2e-6f);
    // The way back gets ten times the tolerance, because near black its slope is about 12.92 and
    // magnifies small errors in the linear value.
    EXPECT_NEAR(Mathf::LinearToGammaSpace(c.linear), c.gamma, 2e-5f);
  }
  // The sweep crosses the join, so both pieces of the curve must undo each other.
  for (int i = 0; i <= 100; ++i) {
    float v = i / 100.0f;
    EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-5f) << v;
  }
}

// ---------------------------------------------------------------------------------------------
// Vec2

TEST(Vec2, Basics) {
  EXPECT_NEAR(Vec2::Magnitude({3, 4}), 5.0f, 1e-6f);
  EXPECT_NEAR(Vec2::SqrMagnitude({3, 4}), 25.0f, 1e-6f);
  EXPECT_NEAR(Vec2::Distance({1, 1}, {4, 5}), 5.0f, 1e-6f);
  EXPECT_NEAR(Vec2::Dot({1, 2}, {3, -4}), -5.0f, 1e-6f);
  EXPECT_TRUE(Near(Vec2::Normalize({0, -3}), {0, -1}));
  // Vectors this short have no dependable direction and become exactly zero, hence the tolerance
  // of 0.
  EXPECT_TRUE(Near(Vec2::Normalize({9e-6f, 0}), Vec2::Zero, 0.0f));
  EXPECT_TRUE(Near(Vec2::Lerp({0, 0}, {2, 4}, 0.5f), {1, 2}));
  EXPECT_TRUE(Near(Vec2::Lerp({0, 0}, {2, 4}, 3.0f), {2, 4}));
  EXPECT_TRUE(Near(Vec2::LerpUnclamped({0, 0}, {2, 4}, -1.0f), {-2, -4}));
  // The way is 5 long, so a step of 2.5 covers half of it. The longer step below stops on the
  // target.
  EXPECT_TRUE(Near(Vec2::MoveTowards({0, 0}, {3, 4}, 2.5f), {1.5f, 2}));
  EXPECT_TRUE(Near(Vec2::MoveTowards({0, 0}, {3, 4}, 6.0f), {3, 4}));
  // The two lines bracket the threshold: points 5e-6 apart are equal, points 2e-5 apart are not.
  EXPECT_TRUE(Vec2::Equal({1, 2}, {1 + 5e-6f, 2}));
  EXPECT_FALSE(Vec2::Equal({1, 2}, {1 + 2e-5f, 2}));
  EXPECT_TRUE(Near(Vec2::Up + Vec2::Down + Vec2::Left + Vec2::Right, Vec2::Zero, 0.0f));
}

TEST(Vec2, SignedAngleIsCounterClockwisePositive) {
  struct Case {
    Vector2 from, to;
    float out;
  };
  // A half turn is +180 in either order, because neither side is shorter. Lengths don't matter,
  // and a zero vector gives 0, as it has no direction.
  const Case cases[] = {{{1, 0}, {0, 1}, 90},    {{0, 1}, {1, 0}, -90}, {{1, 0}, {-1, 0}, 180},
                        {{-1, 0}, {1, 0}, 180},  {{1, 0}, {1, 1}, 45},  {{1, 0}, {1, -1}, -45},
                        {{0, 0}, {1, 0}, 0},     {{1, 0}, {0, 0}, 0},   {{2, 0}, {0, -3}, -90},
                        {{0, -1}, {-1, 0}, -90}, {{1, 1}, {2, 2}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y);
    EXPECT_NEAR(Vec2::SignedAngle(c.from, c.to), c.out, 1e-4f);
    // The unsigned angle must be the same number without its sign.
    EXPECT_NEAR(Vec2::Angle(c.from, c.to), std::fabs(c.out), 1e-4f);
  }
}

// ---------------------------------------------------------------------------------------------
// Vec3

TEST(Vec3, EqualUsesSquaredDistanceThreshold) {
  struct Case {
    Vector3 a, b;
    bool same;
  };
  // The whole distance counts, not each component: three differences of 5e-6 make a distance of
  // about 8.7e-6 and are still equal.
  const Case cases[] = {{{1, 2, 3}, {1 + 1e-6f, 2, 3}, true},
                        {{1, 2, 3}, {1 + 2e-5f, 2, 3}, false},
                        {{0, 0, 0}, {5e-6f, 5e-6f, 5e-6f}, true},
                        {{0, 0, 0}, {0, 0, 1e-4f}, false},
                        {{-4, 0, 8}, {-4, 0, 8}, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(Vec3::Equal(c.a, c.b), c.same) << Str(c.a) << Str(c.b);
  }
}

TEST(Vec3, LengthsDotAndCross) {
  EXPECT_NEAR(Vec3::Magnitude({3, 0, 4}), 5.0f, 1e-6f);
  EXPECT_NEAR(Vec3::SqrMagnitude({1, 2, 2}), 9.0f, 1e-6f);
  EXPECT_NEAR(Vec3::Distance({1, 2, 3}, {4, 6, 3}), 5.0f, 1e-6f);
  EXPECT_NEAR(Vec3::Dot({1, 2, 3}, {4, -5, 6}), 12.0f, 1e-6f);
  struct Case {
    Vector3 a, b, out;
  };
  // Right x Up = Forward fixes the order of the axes, and swapping the operands flips the result,
  // as Up x Right = Back shows. Parallel vectors give zero.
  const Case cases[] = {
      {Vec3::Right, Vec3::Up, Vec3::Forward}, {Vec3::Up, Vec3::Forward, Vec3::Right},
      {Vec3::Forward, Vec3::Right, Vec3::Up}, {Vec3::Up, Vec3::Right, Vec3::Back},
      {{1, 2, 3}, {4, 5, 6}, {-3, 6, -3}},    {{2, 0, 0}, {4, 0, 0}, {0, 0, 0}}};
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(Vec3::Cross(c.a, c.b), c.out)) << Str(c.a) << Str(c.b);
  }
  EXPECT_TRUE(Near(Vec3::Left, -Vec3::Right, 0.0f));
  EXPECT_TRUE(Near(Vec3::Down, -Vec3::Up, 0.0f));
  EXPECT_TRUE(Near(Vec3::Back, -Vec3::Forward, 0.0f));
}

TEST(Vec3, NormalizeDropsTinyVectors) {
  struct Case {
    Vector3 in, out;
  };
  // The cut-off lies between 9e-6, which becomes zero, and 2e-5, which still normalizes to full
  // length.
  const Case cases[] = {
      {{3, 0, 4}, {0.6f, 0, 0.8f}}, {{0, 0, 0}, {0, 0, 0}},
      {{9e-6f, 0, 0}, {0, 0, 0}},   {{2e-5f, 0, 0}, {1, 0, 0}},
      {{-2, 0, 0}, {-1, 0, 0}},     {{1, 1, 1}, {0.57735027f, 0.57735027f, 0.57735027f}}};
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(Vec3::Normalize(c.in), c.out)) << Str(c.in);
  }
}

TEST(Vec3, AngleIsUnsignedAndZeroForDegenerateInput) {
  struct Case {
    Vector3 a, b;
    float out;
  };
  // The last two rows are the hard ones. The cosine of 0.01 degrees is about 1 - 1.5e-8, which a
  // float rounds to 1, so an angle taken from acos of a float dot product would come out as 0.
  // Vectors too short to have a direction give 0.
  const Case cases[] = {{Vec3::Right, Vec3::Up, 90},
                        {Vec3::Right, Vec3::Left, 180},
                        {Vec3::Right, {5, 0, 0}, 0},
                        {{1, 1, 0}, {1, 0, 0}, 45},
                        {Vec3::Forward, {0, 1, 1}, 45},
                        {{1, 1, 0}, {0, 1, 1}, 60},
                        {Vec3::Zero, Vec3::Up, 0},
                        {Vec3::Up, Vec3::Zero, 0},
                        {{1e-6f, 0, 0}, Vec3::Up, 0},
                        {{1, 0, 0}, {0.9998477f, 0.0174524f, 0}, 1},
                        {{1, 0, 0}, {0.99999998f, 0.0001745f, 0}, 0.01f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Str(c.a) + " " + Str(c.b));
    EXPECT_NEAR(Vec3::Angle(c.a, c.b), c.out, 1e-4f);
    EXPECT_NEAR(Vec3::Angle(c.b, c.a), c.out, 1e-4f);
  }
}

TEST(Vec3, SignedAngleSignFollowsAxis) {
  struct Case {
    Vector3 from, to, axis;
    float out;
  };
  // The axis decides just the sign and needs neither unit length nor a right angle to the vectors.
  // (0.2, -1, 0) points mostly down, so a turn that is +45 about Up reads -45.
  const Case cases[] = {
      {Vec3::Forward, Vec3::Right, Vec3::Up, 90},     {Vec3::Right, Vec3::Forward, Vec3::Up, -90},
      {Vec3::Forward, Vec3::Right, Vec3::Down, -90},  {Vec3::Up, Vec3::Forward, Vec3::Right, 90},
      {Vec3::Forward, Vec3::Back, Vec3::Up, 180},     {Vec3::Forward, {1, 0, 1}, {0, 5, 0}, 45},
      {Vec3::Forward, {1, 0, 1}, {0.2f, -1, 0}, -45}, {Vec3::Zero, Vec3::Up, Vec3::Right, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Str(c.from) + " " + Str(c.to) + " about " + Str(c.axis));
    EXPECT_NEAR(Vec3::SignedAngle(c.from, c.to, c.axis), c.out, 1e-4f);
  }
}

TEST(Vec3, SignedAngleMeasuresTheSameTurnAsAngleAxis) {
  const Vector3 axes[] = {Vec3::Up, Vec3::Right, Vec3::Forward, {1, 2, -1}};
  for (const Vector3& axisRaw : axes) {
    Vector3 axis = glm::normalize(axisRaw);
    // Crossing with a vector that is not parallel to any of the axes gives a direction at a right
    // angle to the axis. The signed angle equals the turn only for such a vector.
    Vector3 v = glm::normalize(glm::cross(axis, Vector3(0.3f, 0.5f, 0.7f)));
    // Stops short of 180 degrees on both sides, where the sign becomes ambiguous, and passes
    // through 0 on the way.
    for (float deg = -170.0f; deg <= 170.0f; deg += 17.0f) {
      Vector3 turned = Quat::AngleAxis(deg, axis) * v;
      EXPECT_NEAR(Vec3::SignedAngle(v, turned, axis), deg, 1e-3f) << Str(axis) << " " << deg;
    }
  }
}

TEST(Vec3, Lerps) {
  struct Case {
    Vector3 a, b;
    float t;
    Vector3 clamped, unclamped;
  };
  // At t = -1 the clamped version stays at a, while the other goes as far behind a as b lies ahead
  // of it: (-1, 1, 3).
  const Case cases[] = {{{0, 0, 0}, {2, 4, 6}, 0.5f, {1, 2, 3}, {1, 2, 3}},
                        {{0, 0, 0}, {2, 4, 6}, 2.0f, {2, 4, 6}, {4, 8, 12}},
                        {{1, 1, 1}, {3, 1, -1}, -1.0f, {1, 1, 1}, {-1, 1, 3}}};
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(Vec3::Lerp(c.a, c.b, c.t), c.clamped)) << c.t;
    EXPECT_TRUE(Near(Vec3::LerpUnclamped(c.a, c.b, c.t), c.unclamped)) << c.t;
  }
}

TEST(Vec3, SlerpRotatesDirectionAndBlendsLength) {
  struct Case {
    Vector3 a, b;
    float t;
    Vector3 out;
  };
  // The direction turns evenly and the length is blended separately: lengths 2 and 4 half way give
  // 3 at 45 degrees, where a straight blend would cut the corner. A third of the quarter turn from
  // Forward is 30 degrees, (0.5, 0, 0.866). A zero vector has no direction, so that row is a plain
  // blend.
  const Case cases[] = {{Vec3::Right, Vec3::Up, 0.5f, {kR, kR, 0}},
                        {Vec3::Right * 2.0f, Vec3::Up * 4.0f, 0.5f, {3 * kR, 3 * kR, 0}},
                        {Vec3::Right, Vec3::Up * 4.0f, 2.0f, {0, 4, 0}},
                        {Vec3::Right, Vec3::Up, -1.0f, {1, 0, 0}},
                        {Vec3::Forward, Vec3::Right, 1.0f / 3.0f, {0.5f, 0, 0.8660254f}},
                        {Vec3::Right, Vec3::Right * 3.0f, 0.5f, {2, 0, 0}},
                        {Vec3::Zero, Vec3::Up, 0.5f, {0, 0.5f, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Str(c.a) + " " + Str(c.b));
    EXPECT_TRUE(Near(Vec3::Slerp(c.a, c.b, c.t), c.out));
  }
  // Opposite directions: any half-way direction is fine as long as it is a right angle away.
  Vector3 mid = Vec3::Slerp(Vec3::Right, Vec3::Left * 3.0f, 0.5f);
  // Whichever way round is chosen, the lengths 1 and 3 must still blend to 2.
  EXPECT_NEAR(glm::length(mid), 2.0f, 1e-5f);
  EXPECT_NEAR(glm::dot(mid, Vec3::Right), 0.0f, 1e-5f);
}

TEST(Vec3, MoveTowards) {
  struct Case {
    Vector3 cur, target;
    float step;
    Vector3 out;
  };
  // (3, 4, 0) is 5 long, so a step of 2.5 goes half way. Being there already is no division by
  // zero, and a negative step backs away from the target.
  const Case cases[] = {{{0, 0, 0}, {10, 0, 0}, 3, {3, 0, 0}},
                        {{0, 0, 0}, {10, 0, 0}, 30, {10, 0, 0}},
                        {{1, 1, 1}, {4, 5, 1}, 2.5f, {2.5f, 3, 1}},
                        {{2, 2, 2}, {2, 2, 2}, 1, {2, 2, 2}},
                        {{0, 0, 0}, {0, 0, 2}, -1, {0, 0, -1}}};
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(Vec3::MoveTowards(c.cur, c.target, c.step), c.out))
        << Str(c.cur) << Str(c.target) << c.step;
  }
}

TEST(Vec3, RotateTowardsLimitsTurnAndLengthChange) {
  struct Case {
    Vector3 cur, target;
    float rad, mag;
    Vector3 out;
  };
  const float pi = Mathf::PI;
  // The angle limit is in radians and the length limit is separate. In the second row 10 radians
  // more than covers the quarter turn, but the length may grow by just 1, from 2 to 3. A zero
  // start takes the target's direction and grows from nothing.
  const Case cases[] = {{Vec3::Forward, Vec3::Right, pi / 6, 0, {0.5f, 0, 0.8660254f}},
                        {Vec3::Forward * 2.0f, Vec3::Right * 5.0f, 10, 1, {3, 0, 0}},
                        {Vec3::Forward, Vec3::Right, pi, 0, {1, 0, 0}},
                        {Vec3::Forward, Vec3::Right, -pi, 0, {-1, 0, 0}},  // away, up to opposite
                        {Vec3::Forward, Vec3::Right * 3.0f, 0, 0.5f, {0, 0, 1.5f}},
                        {Vec3::Zero, {0, 0, 4}, 0, 1, {0, 0, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Str(c.cur) + " " + Str(c.target));
    EXPECT_TRUE(Near(Vec3::RotateTowards(c.cur, c.target, c.rad, c.mag), c.out));
  }
  Vector3 turned = Vec3::RotateTowards(Vec3::Up, Vec3::Down, pi / 2, 0);  // opposite: any way round
  EXPECT_NEAR(glm::length(turned), 1.0f, 1e-5f);
  EXPECT_NEAR(turned.y, 0.0f, 1e-5f);
}

TEST(Vec3, SmoothDampStaysOnSegmentAndArrives) {
  struct Case {
    Vector3 start, target;
    float smoothTime, maxSpeed, dt;
  };
  // The second row is speed limited and needs at least 8.66 / 2 = 4.3 seconds of the 30 simulated.
  // The third takes steps five times as long as its smooth time.
  const Case cases[] = {{{0, 0, 0}, {10, -4, 3}, 0.3f, Mathf::Infinity, 1.0f / 60},
                        {{5, 5, 5}, {0, 0, 0}, 1.0f, 2.0f, 0.02f},
                        {{0, 0, 0}, {0, 0, 1}, 0.05f, Mathf::Infinity, 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Str(c.start) + " -> " + Str(c.target));
    Vector3 pos = c.start, vel(0.0f);
    Vector3 dir = glm::normalize(c.target - c.start);
    float length = glm::length(c.target - c.start);
    for (float time = 0.0f; time < 30.0f; time += c.dt) {
      Vector3 prev = pos;
      pos = Vec3::SmoothDamp(pos, c.target, vel, c.smoothTime, c.maxSpeed, c.dt);
      // Splits the movement into progress along the straight line and, further down, distance off
      // it, so overshooting, backing up and drifting sideways are reported separately.
      float along = glm::dot(pos - c.start, dir);
      ASSERT_LE(along, length * (1.0f + 1e-6f)) << "overshot at t=" << time;
      ASSERT_GE(glm::dot(pos - prev, dir), -1e-6f) << "moved back at t=" << time;
      ASSERT_LT(glm::length(pos - (c.start + dir * along)), 1e-4f) << "left the line";
      if (std::isfinite(c.maxSpeed)) {
        ASSERT_LE(glm::length(pos - prev), c.maxSpeed * c.dt * 1.001f) << "too fast at " << time;
      }
    }
    EXPECT_TRUE(Near(pos, c.target, 1e-4f * length));
  }
  // The vector form has to snap like the scalar one: onto the target exactly, with the velocity
  // cleared.
  Vector3 vel(0, 0, 100);  // a step that would fly past the target snaps onto it
  EXPECT_TRUE(Near(Vec3::SmoothDamp(Vec3::Zero, {0, 0, 10}, vel, 1.0f, Mathf::Infinity, 0.5f),
                   {0, 0, 10}, 0.0f));
  EXPECT_TRUE(Near(vel, Vec3::Zero, 0.0f));
}

TEST(Vec3, ProjectionsAndReflection) {
  struct Case {
    Vector3 v, n, proj, onPlane;
  };
  // The normal may have any length: (2, 0, 0) on (1, 1, 0) has dot 2 and squared length 2, giving
  // (1, 1, 0). The two parts add up to the original vector. A zero normal projects to nothing and
  // leaves the vector whole on the plane.
  const Case cases[] = {{{1, 2, 3}, {0, 2, 0}, {0, 2, 0}, {1, 0, 3}},
                        {{1, 1, 0}, {3, 0, 0}, {1, 0, 0}, {0, 1, 0}},
                        {{2, 0, 0}, {1, 1, 0}, {1, 1, 0}, {1, -1, 0}},
                        {{1, 2, 3}, {0, 0, 0}, {0, 0, 0}, {1, 2, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Str(c.v) + " on " + Str(c.n));
    EXPECT_TRUE(Near(Vec3::Project(c.v, c.n), c.proj));
    EXPECT_TRUE(Near(Vec3::ProjectOnPlane(c.v, c.n), c.onPlane));
  }
  struct Bounce {
    Vector3 in, normal, out;
  };
  // Reflection is in - 2 * dot(in, n) * n, with unit normals here. In the last row the dot is -kR,
  // so 2 * kR * (-kR, kR, 0) = (-1, 1, 0) is added and (1, 0, 0) becomes (0, 1, 0). Movement along
  // the surface is unchanged.
  const Bounce bounces[] = {{{1, -1, 0}, Vec3::Up, {1, 1, 0}},
                            {{0, 0, 5}, Vec3::Back, {0, 0, -5}},
                            {{1, 0, 0}, Vec3::Up, {1, 0, 0}},
                            {{1, 0, 0}, {-kR, kR, 0}, {0, 1, 0}}};
  for (const Bounce& b : bounces) {
    EXPECT_TRUE(Near(Vec3::Reflect(b.in, b.normal), b.out)) << Str(b.in) << Str(b.normal);
  }
}

TEST(Vec3, ComponentWiseAndClampMagnitude) {
  EXPECT_TRUE(Near(Vec3::Scale({1, 2, 3}, {4, -1, 0.5f}), {4, -2, 1.5f}));
  EXPECT_TRUE(Near(Vec3::Min({1, 5, -3}, {2, -5, -4}), {1, -5, -4}));
  EXPECT_TRUE(Near(Vec3::Max({1, 5, -3}, {2, -5, -4}), {2, 5, -3}));
  struct Case {
    Vector3 v;
    float max;
    Vector3 out;
  };
  // Shorter vectors are not stretched and one exactly at the limit stays as it is. The zero vector
  // must come through without being divided by its length.
  const Case cases[] = {{{3, 4, 0}, 2.5f, {1.5f, 2, 0}},
                        {{3, 4, 0}, 10, {3, 4, 0}},
                        {{0, 0, 0}, 1, {0, 0, 0}},
                        {{0, -6, 0}, 6, {0, -6, 0}}};
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(Vec3::ClampMagnitude(c.v, c.max), c.out)) << Str(c.v);
  }
}

// ---------------------------------------------------------------------------------------------
// Quat

struct TurnCase {
  // Angles in degrees, a vector to turn, and where it should end up.
  Vector3 euler, in, out;
};

class EulerDirection : public ::testing::TestWithParam<TurnCase> {};

TEST_P(EulerDirection, MovesAxesTheAgreedWay) {
  const TurnCase& c = GetParam();
  EXPECT_TRUE(Near(Quat::Rotate(Quat::Euler(c.euler), c.in), c.out)) << Str(c.euler);
  // The overload with three numbers and the * operator must agree with the vector overload and
  // Rotate.
  EXPECT_TRUE(Near(Quat::Euler(c.euler.x, c.euler.y, c.euler.z) * c.in, c.out)) << Str(c.euler);
}

// The order rows would differ if the axes were applied another way. With (90, 90, 0), Forward is
// pitched to Down first, and the yaw then leaves it there. Yaw first would give Right, which the
// pitch would not move.
INSTANTIATE_TEST_SUITE_P(
    Quat, EulerDirection,
    ::testing::Values(TurnCase{{0, 90, 0}, Vec3::Forward, Vec3::Right},  // yaw right
                      TurnCase{{90, 0, 0}, Vec3::Forward, Vec3::Down},   // pitch down
                      TurnCase{{0, 0, 90}, Vec3::Up, Vec3::Left},        // roll
                      TurnCase{{0, 0, 90}, Vec3::Right, Vec3::Up},
                      TurnCase{{0, -90, 0}, Vec3::Forward, Vec3::Left},
                      TurnCase{{0, 180, 0}, Vec3::Forward, Vec3::Back},
                      TurnCase{{-90, 0, 0}, Vec3::Forward, Vec3::Up},
                      TurnCase{{90, 0, 0}, Vec3::Up, Vec3::Forward},
                      // Order: z first, then x, then y.
                      TurnCase{{90, 90, 0}, Vec3::Forward, Vec3::Down},
                      TurnCase{{90, 90, 0}, Vec3::Right, Vec3::Back},
                      TurnCase{{90, 0, 90}, Vec3::Up, Vec3::Left},
                      TurnCase{{0, 90, 90}, Vec3::Up, Vec3::Forward},
                      TurnCase{{0, 0, 0}, {1, 2, 3}, {1, 2, 3}}));

struct EulerCase {
  // Angles put in, and the one form in which that rotation is read back: x within a quarter turn
  // of level, and each angle from 0 up to but not including 360.
  Vector3 in, readBack;
};

class EulerReadBack : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerReadBack, GivesCanonicalAngles) {
  const EulerCase& c = GetParam();
  Vector3 e = Quat::ToEuler(Quat::Euler(c.in));
  EXPECT_TRUE(SameAngles(e, c.readBack)) << "from " << Str(c.in);
  EXPECT_TRUE(InTurnRange(e));
}

// The flipped form is 180 - x with half a turn added to y and z: (120, 30, 40) becomes (60, 210,
// 220). At gimbal lock, x = 90 keeps y - z, so 30 and 10 give 20, and x = 270 keeps y + z, giving
// 40.
INSTANTIATE_TEST_SUITE_P(
    Quat, EulerReadBack,
    ::testing::Values(
        EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{10, 20, 30}, {10, 20, 30}},
        EulerCase{{-30, 400, -10}, {330, 40, 350}}, EulerCase{{45, -45, 180}, {45, 315, 180}},
        // Past the vertical the same rotation reads back flipped over.
        EulerCase{{120, 30, 40}, {60, 210, 220}}, EulerCase{{180, 0, 0}, {0, 180, 180}},
        EulerCase{{200, 350, 10}, {340, 170, 190}},
        // Gimbal lock: all of yaw and roll lands in y.
        EulerCase{{90, 30, 10}, {90, 20, 0}}, EulerCase{{90, 0, 45}, {90, 315, 0}},
        EulerCase{{270, 30, 10}, {270, 40, 0}}, EulerCase{{-90, 350, 20}, {270, 10, 0}},
        EulerCase{{450, 100, 100}, {90, 0, 0}}, EulerCase{{90, 0, 0}, {90, 0, 0}}));

TEST(Quat, EulerGimbalReadBackPutsNothingInZ) {
  for (float x : {90.0f, 270.0f, -90.0f}) {
    for (float y = -360.0f; y <= 360.0f; y += 37.0f) {
      for (float z = -360.0f; z <= 360.0f; z += 41.0f) {
        Vector3 e = Quat::ToEuler(Quat::Euler(x, y, z));
        // Exactly zero, not nearly: at the vertical the split between yaw and roll is arbitrary,
        // and putting it all in y keeps the answer stable.
        ASSERT_EQ(e.z, 0.0f) << x << " " << y << " " << z;
        // Facing straight down, yaw and roll turn about the same line in opposite senses, so their
        // difference survives. Facing straight up, it is their sum.
        float yaw = x == 90.0f ? y - z : y + z;
        ASSERT_TRUE(SameAngles(e, {x, yaw, 0})) << x << " " << y << " " << z;
        ASSERT_TRUE(InTurnRange(e));
      }
    }
  }
}

TEST(Quat, EulerRoundTripsAcrossTheSphere) {
  // No values between 90 and 270, because those read back in the flipped form and could not match
  // the input angle by angle.
  const float xs[] = {0, 15, 45, 60, 85, 89, 271, 300, 330, 359.5f};
  const float ys[] = {0, 10, 45, 90, 135, 180, 225, 300, 359.5f};
  const float zs[] = {0, 5, 90, 170, 190, 270, 359};
  for (float x : xs) {
    for (float y : ys) {
      for (float z : zs) {
        Quaternion q = Quat::Euler(x, y, z);
        Vector3 e = Quat::ToEuler(q);
        ASSERT_TRUE(SameAngles(e, {x, y, z})) << x << " " << y << " " << z;
        ASSERT_TRUE(InTurnRange(e));
        // Feeding the angles back in must rebuild the rotation, checked more tightly than the
        // default tolerance.
        ASSERT_TRUE(SameRotation(Quat::Euler(e), q, 1e-3));
      }
    }
  }
}

TEST(Quat, EulerRoundTripIsStableNearGimbalLock) {
  const float xs[] = {89.9f, 89.99f, 89.999f, 89.9999f, 90.0001f, 90.01f, 269.99f, 270.001f};
  for (float x : xs) {
    for (float y = 0.0f; y < 360.0f; y += 23.0f) {
      for (float z = 0.0f; z < 360.0f; z += 29.0f) {
        Quaternion q = Quat::Euler(x, y, z);
        Vector3 e = Quat::ToEuler(q);
        ASSERT_TRUE(InTurnRange(e)) << x << " " << y << " " << z;
        // This close to the vertical, rounding moves yaw and roll a lot while their combined turn
        // hardly changes. So the angles are not compared with the input, just the rotation they
        // rebuild.
        ASSERT_TRUE(SameRotation(Quat::Euler(e), q, 5e-3)) << x << " " << y << " " << z;
      }
    }
  }
}

TEST(Quat, ToEulerAcceptsUnnormalizedInput) {
  Quaternion q = Quat::Euler(10, 20, 30);
  // Scaling or negating a quaternion does not change the rotation it stands for, so the angles
  // must stay the same.
  EXPECT_TRUE(SameAngles(Quat::ToEuler(q * 3.0f), {10, 20, 30}));
  EXPECT_TRUE(SameAngles(Quat::ToEuler(-q), {10, 20, 30}));
}

TEST(Quat, AngleAxisRoundTripsToTheShortTurn) {
  struct Case {
    float deg;
    Vector3 axis;
    float outDeg;
    Vector3 outAxis;
  };
  // The angle comes back between 0 and 180, with the axis flipped where needed: 270 about Up is 90
  // about Down, and -45 about Right is 45 about Left. Whole turns are lost, and the axis comes
  // back with unit length.
  const Case cases[] = {{90, Vec3::Up, 90, Vec3::Up},         {30, {1, 1, 0}, 30, {kR, kR, 0}},
                        {270, Vec3::Up, 90, Vec3::Down},      {-45, Vec3::Right, 45, Vec3::Left},
                        {180, {0, 0, 2}, 180, Vec3::Forward}, {720 + 10, Vec3::Up, 10, Vec3::Up}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.deg << " about " << Str(c.axis));
    // An angle that cannot be a result, so an output left unwritten is noticed.
    float deg = -1.0f;
    Vector3 axis(0.0f);
    Quat::ToAngleAxis(Quat::AngleAxis(c.deg, c.axis), deg, axis);
    EXPECT_NEAR(deg, c.outDeg, 1e-3f);
    // A half turn has no preferred axis sign.
    if (c.outDeg == 180.0f) axis *= glm::sign(glm::dot(axis, c.outAxis));
    EXPECT_TRUE(Near(axis, c.outAxis, 1e-4f));
  }
  float deg = -1.0f;
  Vector3 axis(0.0f);
  Quat::ToAngleAxis(Quat::Identity, deg, axis);
  EXPECT_EQ(deg, 0.0f);
  // No turn has no particular axis, so any direction will do, but it must still have unit length.
  EXPECT_NEAR(glm::length(axis), 1.0f, 1e-6f);
  // A zero axis gives no rotation at all, whatever the angle.
  EXPECT_TRUE(SameRotation(Quat::AngleAxis(50, Vec3::Zero), Quat::Identity, 0.0));
  EXPECT_TRUE(Near(Quat::AngleAxis(90, Vec3::Up) * Vec3::Forward, Vec3::Right));
}

struct LookCase {
  Vector3 forward, up, wantUp;  // wantUp: where the rotated up should end up
};

class LookRotation : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookRotation, FacesForwardWithUpAsCloseAsPossible) {
  const LookCase& c = GetParam();
  Quaternion q = Quat::LookRotation(c.forward, c.up);
  EXPECT_NEAR(std::sqrt(Quat::Dot(q, q)), 1.0f, 1e-5f);
  // Forward has to be met exactly. Up gives way and keeps just the part that is at a right angle
  // to forward.
  EXPECT_TRUE(Near(q * Vec3::Forward, glm::normalize(c.forward))) << Str(c.forward);
  EXPECT_TRUE(Near(q * Vec3::Up, c.wantUp)) << Str(c.forward) << " up " << Str(c.up);
}

// For forward (0, 1, 1), taking the part along forward out of Up leaves (0, 0.5, -0.5), which
// normalizes to (0, kR, -kR). Neither vector needs unit length.
INSTANTIATE_TEST_SUITE_P(
    Quat, LookRotation,
    ::testing::Values(
        LookCase{Vec3::Forward, Vec3::Up, Vec3::Up}, LookCase{Vec3::Right, Vec3::Up, Vec3::Up},
        LookCase{Vec3::Back, Vec3::Up, Vec3::Up}, LookCase{{0, 1, 1}, Vec3::Up, {0, kR, -kR}},
        LookCase{Vec3::Forward, Vec3::Right, Vec3::Right}, LookCase{{0, 0, 5}, {0, 3, 0}, Vec3::Up},
        LookCase{Vec3::Right, {0, 1, 1}, {0, kR, kR}}, LookCase{{1, 0, 1}, {1, 1, 1}, Vec3::Up},
        // Looking along up leaves roll free: pitch there from forward.
        LookCase{Vec3::Up, Vec3::Up, Vec3::Back}, LookCase{Vec3::Down, Vec3::Up, Vec3::Forward}));

TEST(Quat, LookRotationDegenerateInput) {
  EXPECT_TRUE(SameRotation(Quat::LookRotation(Vec3::Zero), Quat::Identity, 0.0));
  EXPECT_TRUE(SameRotation(Quat::LookRotation(Vec3::Forward), Quat::Identity, 1e-3));
  EXPECT_TRUE(SameRotation(Quat::LookRotation(Vec3::Right), Quat::Euler(0, 90, 0), 1e-3));
  // With no up given the roll is open, so just the facing direction is checked.
  EXPECT_TRUE(Near(Quat::LookRotation(Vec3::Left, Vec3::Zero) * Vec3::Forward, Vec3::Left));
}

struct FromToCase {
  Vector3 from, to;
  // Size of the turn in degrees, which shows that no extra twist was added.
  float angle;
};

class FromTo : public ::testing::TestWithParam<FromToCase> {};

TEST_P(FromTo, TurnsTheShortestWay) {
  const FromToCase& c = GetParam();
  Quaternion q = Quat::FromToRotation(c.from, c.to);
  EXPECT_NEAR(std::sqrt(Quat::Dot(q, q)), 1.0f, 1e-5f);
  EXPECT_TRUE(Near(q * glm::normalize(c.from), glm::normalize(c.to)));
  EXPECT_NEAR(RotationGap(q, Quat::Identity), c.angle, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Quat, FromTo,
                         ::testing::Values(FromToCase{Vec3::Forward, Vec3::Right, 90},
                                           FromToCase{Vec3::Forward, Vec3::Forward, 0},
                                           FromToCase{Vec3::Forward, {0, 0, 3}, 0},
                                           FromToCase{Vec3::Forward, Vec3::Back, 180},
                                           FromToCase{Vec3::Up, Vec3::Down, 180},
                                           FromToCase{Vec3::Right, Vec3::Left * 2.0f, 180},
                                           FromToCase{{1, 2, 3}, {-1, -2, -3}, 180},
                                           FromToCase{{1, 1, 0}, {0, 1, 1}, 60},
                                           FromToCase{Vec3::Forward, {0, 1, 1}, 45},
                                           FromToCase{{1, 0, 0}, {-1, 0.01f, 0}, 179.42706f}));

TEST(Quat, FromToWithZeroVectorIsIdentity) {
  // A zero vector on either side has no direction, so the result must be exactly no turn, not a
  // NaN.
  EXPECT_TRUE(SameRotation(Quat::FromToRotation(Vec3::Zero, Vec3::Up), Quat::Identity, 0.0));
  EXPECT_TRUE(SameRotation(Quat::FromToRotation(Vec3::Up, Vec3::Zero), Quat::Identity, 0.0));
}

TEST(Quat, InverseUndoes) {
  const Vector3 eulers[] = {{0, 90, 0}, {10, 20, 30}, {270, 45, 5}, {0, 0, 0}};
  for (const Vector3& e : eulers) {
    Quaternion q = Quat::Euler(e);
    EXPECT_TRUE(SameRotation(q * Quat::Inverse(q), Quat::Identity, 1e-3)) << Str(e);
    // The order matters: q is applied first and its inverse then brings the vector back.
    EXPECT_TRUE(Near(Quat::Inverse(q) * (q * Vector3(1, 2, 3)), {1, 2, 3}, 1e-5f)) << Str(e);
  }
  EXPECT_TRUE(Near(Quat::Inverse(Quat::Euler(0, 90, 0)) * Vec3::Right, Vec3::Forward));
}

TEST(Quat, AngleEqualAndDot) {
  struct Case {
    Quaternion a, b;
    float angle;
    bool equal;
  };
  Quaternion q = Quat::Euler(10, 20, 30);
  // A yaw of 270 is 90 the other way, and q and -q are no distance apart. The last row is 0.05
  // degrees off but counts as equal, so its angle must read 0 and not 0.05, which the tolerance of
  // 0.01 can tell apart.
  const Case cases[] = {{Quat::Identity, Yaw(90), 90, false},
                        {Quat::Identity, Yaw(270), 90, false},
                        {Quat::Euler(10, 0, 0), Quat::Euler(40, 0, 0), 30, false},
                        {Quat::Identity, Yaw(180), 180, false},
                        {q, q, 0, true},
                        {q, -q, 0, true},
                        {q, Yaw(1) * q, 1, false},
                        {q, Yaw(0.05f) * q, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Str(c.a) + " " + Str(c.b));
    EXPECT_NEAR(Quat::Angle(c.a, c.b), c.angle, 1e-2f);
    EXPECT_EQ(Quat::Equal(c.a, c.b), c.equal);
    if (c.equal) {
      EXPECT_EQ(Quat::Angle(c.a, c.b), 0.0f);  // equal rotations report exactly no angle
    }
  }
  // The dot of unit quaternions is the cosine of half the angle between them, here cos 30.
  EXPECT_NEAR(Quat::Dot(Quat::Identity, Yaw(60)), 0.8660254f, 1e-6f);
}

TEST(Quat, NormalizeHandlesScaleAndZero) {
  struct Case {
    Quaternion in, out;
  };
  // A zero quaternion has no direction and becomes the identity. (0, 0, -3, 4) is 5 long, so each
  // part is divided by 5.
  const Case cases[] = {{{2, 0, 0, 0}, {1, 0, 0, 0}},
                        {{0, 0, 0, 0}, {1, 0, 0, 0}},
                        {{1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 0.5f}},
                        {{0, 0, -3, 4}, {0, 0, -0.6f, 0.8f}}};
  for (const Case& c : cases) {
    Quaternion n = Quat::Normalize(c.in);
    // Compared part by part and not as rotations, so a flipped sign counts as an error here.
    EXPECT_NEAR(
        glm::length(glm::vec4(n.x, n.y, n.z, n.w) - glm::vec4(c.out.x, c.out.y, c.out.z, c.out.w)),
        0.0f, 1e-6f)
        << Str(c.in);
  }
}

TEST(Quat, SlerpAndLerpTakeTheShortArc) {
  struct Case {
    Quaternion a, b;
    float t;
    Quaternion slerp;
  };
  // 10 to 350 passes through 0 and not through 180. The negated Yaw(50) stands for the same turn,
  // so its sign must not send the blend the long way round. The last pair is nearly equal, where
  // dividing by the sine of the angle between them would be unstable.
  const Case cases[] = {
      {Quat::Identity, Yaw(90), 0.5f, Yaw(45)},
      {Quat::Identity, Yaw(90), 0.25f, Yaw(22.5f)},
      {Quat::Identity, Yaw(90), 2.0f, Yaw(90)},
      {Quat::Identity, Yaw(90), -1.0f, Quat::Identity},
      {Yaw(10), Yaw(350), 0.5f, Quat::Identity},
      {Yaw(10), -Yaw(50), 0.5f, Yaw(30)},
      {Quat::Euler(90, 0, 0), Quat::Euler(0, 90, 0), 0.0f, Quat::Euler(90, 0, 0)},
      {Quat::Euler(10, 20, 30), Quat::Euler(10, 20, 30), 0.3f, Quat::Euler(10, 20, 30)},
      {Yaw(40), Yaw(40.001f), 0.5f, Yaw(40.0005f)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Str(c.a) + " " + Str(c.b) + " t=" + std::to_string(c.t));
    EXPECT_TRUE(SameRotation(Quat::Slerp(c.a, c.b, c.t), c.slerp, 1e-2));
    Quaternion l = Quat::Lerp(c.a, c.b, c.t);
    // A straight blend of two unit quaternions is shorter than 1, so it has to be normalized
    // again.
    EXPECT_NEAR(std::sqrt(Quat::Dot(l, l)), 1.0f, 1e-5f);
    // Linear blending agrees with the arc at the ends and the middle.
    if (c.t <= 0.0f || c.t >= 1.0f || c.t == 0.5f) {
      EXPECT_TRUE(SameRotation(l, c.slerp, 1e-2));
    }
  }
  // Without clamping, t = 2 carries a 90 degree turn on to 180, and a negative t turns away from
  // the target.
  EXPECT_TRUE(SameRotation(Quat::SlerpUnclamped(Quat::Identity, Yaw(90), 2.0f), Yaw(180), 1e-2));
  EXPECT_TRUE(SameRotation(Quat::SlerpUnclamped(Quat::Identity, Yaw(40), -0.5f), Yaw(-20), 1e-2));
}

TEST(Quat, RotateTowardsStepsAtMostMaxDegrees) {
  struct Case {
    Quaternion from, to;
    float step;
    Quaternion out;
  };
  Quaternion q = Quat::Euler(20, 30, 40);
  // The step is in degrees. 100 is more than the 90 left, so it stops on the target. 10 towards
  // 350 takes the short way and gives 5, and equal rotations leave no angle to divide by.
  const Case cases[] = {{Quat::Identity, Yaw(90), 30, Yaw(30)},
                        {Quat::Identity, Yaw(90), 100, Yaw(90)},
                        {q, q, 10, q},
                        {Yaw(10), Yaw(350), 5, Yaw(5)},
                        {Quat::Euler(0, 0, 0), Quat::Euler(60, 0, 0), 45, Quat::Euler(45, 0, 0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Str(c.from) + " -> " + Str(c.to));
    EXPECT_TRUE(SameRotation(Quat::RotateTowards(c.from, c.to, c.step), c.out, 1e-2));
  }
}

// ---------------------------------------------------------------------------------------------
// Color

TEST(Color, FromHexParsesBothLengths) {
  struct Case {
    const char* text;
    Color out;
  };
  // Six digits mean an alpha of 1, eight give it last. Letters may be in either case, and 80 is
  // 128 / 255, a little over one half.
  const Case cases[] = {{"#FF0000", Colors::Red},
                        {"#000000", Colors::Black},
                        {"#ffffff", Colors::White},
                        {"#00ff0080", {0, 1, 0, 128 / 255.0f}},
                        {"#ABCDEF", {171 / 255.0f, 205 / 255.0f, 239 / 255.0f, 1}},
                        {"#12345678", {0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 0x78 / 255.0f}},
                        {"#00000000", Colors::Clear}};
  for (const Case& c : cases) {
    // Starts outside the colour range, so a parser that returned true without writing would be
    // caught.
    Color got(-1.0f);
    EXPECT_TRUE(ColorFromHex(c.text, got)) << c.text;
    EXPECT_TRUE(Near(got, c.out)) << c.text;
  }
}

TEST(Color, FromHexRejectsMalformedTextAndLeavesOutputAlone) {
  // Several rows have a valid length and fail on one character: a missing #, a stray G, a space at
  // either end. "#-10000" would slip past a number parser that accepts a sign.
  const char* bad[] = {"FF0000", "0FF0000",  "xFF000080", "#FF00",       "#GG0000",  "#FF00001", "",
                       "#",      "#FF0000 ", "#-10000",   "#FF0000FF00", " #FF0000", "#12345G78"};
  for (const char* text : bad) {
    // A value no row would produce by accident, used to show that a failed parse writes nothing,
    // not even the digits it had already read.
    Color got(0.25f);
    EXPECT_FALSE(ColorFromHex(text, got)) << "'" << text << "'";
    EXPECT_TRUE(Near(got, Color(0.25f), 0.0f)) << "'" << text << "'";
  }
}

TEST(Color, LerpClampsAndConstantsAreOpaqueExceptClear) {
  struct Case {
    Color a, b;
    float t;
    Color out;
  };
  // Alpha is blended like the other parts, and t outside 0 to 1 stops at the nearer end.
  const Case cases[] = {{Colors::Black, Colors::White, 0.5f, {0.5f, 0.5f, 0.5f, 1}},
                        {Colors::Red, Colors::Blue, 0.25f, {0.75f, 0, 0.25f, 1}},
                        {Colors::Clear, Colors::White, 2.0f, Colors::White},
                        {Colors::Clear, Colors::White, -1.0f, Colors::Clear},
                        {Colors::Green, Colors::Yellow, 0.5f, {0.5f, 1, 0, 1}}};
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(ColorLerp(c.a, c.b, c.t), c.out)) << c.t;
  }
  EXPECT_EQ(Colors::Clear.w, 0.0f);
  for (const Color& c :
       {Colors::White, Colors::Black, Colors::Red, Colors::Green, Colors::Blue, Colors::Yellow}) {
    EXPECT_EQ(c.w, 1.0f);
  }
}

}  // namespace engine
