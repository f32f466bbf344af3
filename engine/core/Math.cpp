/*
 * Implements the engine's scalar, vector, quaternion and colour maths as free functions that share
 * no mutable state. The anonymous namespace holds the tolerances, the noise table and small
 * helpers that the rest builds on. Short vectors normalise to zero, and rotations built from them
 * become identity, so such input does not lead to a division by zero. Vec3 turns directions
 * through Quat::AngleAxis, and the quaternion blends renormalise their result so that rounding
 * does not pile up over repeated calls.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace engine {

namespace {

constexpr float kNormalizeMin = 1e-5f;     // shorter vectors have no usable direction
// The square of 1e-5, so Equal needs no square root.
constexpr float kVectorEqualSqr = 1e-10f;  // squared distance below which vectors are equal
// The dot of two unit quaternions is the cosine of half the angle between them, so this is about
// 0.16 degrees.
constexpr float kQuatEqualDot = 1.0f - 1e-6f;

// Float to int without undefined behaviour for out-of-range or NaN input.
int ToIntSaturated(float f) {
  // NaN would fail both range tests below, and casting it to int is undefined.
  if (std::isnan(f)) return 0;
  // A float cannot hold INT_MAX; 2^31 is the next value up, and the largest float below it,
  // 2147483520, still converts.
  if (f >= 2147483648.0f) return INT_MAX;
  if (f <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(f);
}

float Wrap360(double degrees) {
  // fmod keeps the sign of its input: -90 stays -90 and is lifted to 270 below.
  double r = std::fmod(degrees, 360.0);
  if (r < 0.0) r += 360.0;
  float f = static_cast<float>(r) + 0.0f;  // the sum turns -0 into +0
  // A double just under 360, such as 359.9999999, rounds to 360 as a float and would leave the
  // range [0, 360).
  return f >= 360.0f ? 0.0f : f;
}

// Some unit vector at right angles to v (v must be non-zero).
Vector3 AnyPerpendicular(const Vector3& v) {
  // This product vanishes when v runs along Right, so Up takes over there. Comparing with v's own
  // squared length keeps the test independent of scale.
  Vector3 p = glm::cross(v, Vec3::Right);
  if (Vec3::SqrMagnitude(p) < 1e-6f * Vec3::SqrMagnitude(v)) p = glm::cross(v, Vec3::Up);
  return glm::normalize(p);
}

// Perlin-style permutation, shuffled by a fixed xorshift so the noise never changes between runs.
constexpr std::array<uint8_t, 512> MakePermutation() {
  std::array<uint8_t, 512> p{};
  for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
  uint32_t s = 0x7A3F19C5u;
  // A Fisher-Yates shuffle: j is drawn from [0, i], and swapping keeps each value from 0 to 255 in
  // the table exactly once.
  for (int i = 255; i > 0; --i) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    int j = static_cast<int>(s % static_cast<uint32_t>(i + 1));
    std::swap(p[i], p[j]);
  }
  // The second copy lets PerlinNoise index up to 255 + 255 + 1 = 511 without wrapping.
  for (int i = 0; i < 256; ++i) p[i + 256] = p[i];
  return p;
}
constexpr std::array<uint8_t, 512> kPerm = MakePermutation();

// Eight gradient directions, all of length sqrt(2) so the raw noise spans [-1, 1].
float Gradient(int hash, float dx, float dy) {
  // The diagonals already have length sqrt(2); the axis directions need this factor to match them.
  constexpr float r2 = 1.41421356f;
  switch (hash & 7) {
    case 0:
      return dx + dy;
    case 1:
      return dx - dy;
    case 2:
      return -dx + dy;
    case 3:
      return -dx - dy;
    case 4:
      return r2 * dx;
    case 5:
      return -r2 * dx;
    case 6:
      return r2 * dy;
    default:
      return -r2 * dy;
  }
}

// The slope is zero at 0 and 1, so neighbouring noise cells join without a crease. Fade(0.5) is
// 0.5.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Negative cells wrap as well: -1 becomes 255. The mask turns 256, which Repeat may return, into
// 0.
int LatticeIndex(float floored) { return static_cast<int>(Mathf::Repeat(floored, 256.0f)) & 255; }

// ColorFromHex relies on -1 to reject characters that are not hexadecimal.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
namespace Mathf {

bool Approximately(float a, float b) {
  float scale = std::max(std::fabs(a), std::fabs(b));
  // The second term serves zeros: for 0 and 0 the relative tolerance is 0, and the strict
  // comparison would fail.
  return std::fabs(b - a) < std::max(1e-6f * scale, Epsilon * 8.0f);
}

float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

// NaN fails both comparisons and comes back unchanged.
float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

int Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Floor(float f) { return std::floor(f); }
float Ceil(float f) { return std::ceil(f); }

float Round(float f) {
  // Explicit so the result never depends on the current FPU rounding mode.
  float down = std::floor(f);
  float frac = f - down;
  if (frac > 0.5f) return down + 1.0f;
  if (frac < 0.5f) return down;
  // Only exact halves get here: 2.5 gives 2, 3.5 gives 4, and -2.5 floors to the odd -3 and gives
  // -2.
  return std::fmod(down, 2.0f) == 0.0f ? down : down + 1.0f;
}

int FloorToInt(float f) { return ToIntSaturated(std::floor(f)); }
int CeilToInt(float f) { return ToIntSaturated(std::ceil(f)); }
int RoundToInt(float f) { return ToIntSaturated(Round(f)); }

float Repeat(float t, float length) {
  // The clamp absorbs rounding that would land a hair outside [0, length].
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// A triangle wave with period 2 * length. For t = 5 and length 3, Repeat leaves 5, and 3 - |5 - 3|
// is 1.
float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

// From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  return delta > 180.0f ? delta - 360.0f : delta;
}

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = t * t * (3.0f - 2.0f * t);
  return from + (to - from) * t;
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  // Within reach the caller's own target value is returned, otherwise an angle counted on from
  // current. From 350 to 10, a step of 30 gives 10 and a step of 15 gives 365.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  // Keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates exp(-x). It stays in (0, 1] for a non-negative deltaTime, so a long frame cannot
  // blow the result up.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance limits the speed: the spring chases goal, at most maxSpeed * smoothTime
  // away, instead of the target itself.
  float change = Clamp(current - target, -maxChange, maxChange);
  float goal = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = goal + (change + temp) * decay;
  // Landing past the real target counts as arriving.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    // Leftover velocity would carry the next step past the target.
    velocity = 0.0f;
  }
  return result;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime) {
  // Puts the target within half a turn of current, so the spring takes the short way round. The
  // result is not wrapped.
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float PerlinNoise(float x, float y) {
  // Such coordinates lie in no cell, so the middle of the output range is returned.
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  float fx = std::floor(x), fy = std::floor(y);
  int ix = LatticeIndex(fx), iy = LatticeIndex(fy);
  float dx = x - fx, dy = y - fy;
  // Hashes the cell corners: a and b are the columns at ix and ix + 1, and the + 1 on the index
  // below picks the next row.
  int a = kPerm[ix] + iy, b = kPerm[ix + 1] + iy;
  float n00 = Gradient(kPerm[a], dx, dy);
  float n10 = Gradient(kPerm[b], dx - 1.0f, dy);
  float n01 = Gradient(kPerm[a + 1], dx, dy - 1.0f);
  float n11 = Gradient(kPerm[b + 1], dx - 1.0f, dy - 1.0f);
  float u = Fade(dx), v = Fade(dy);
  float n = LerpUnclamped(LerpUnclamped(n00, n10, u), LerpUnclamped(n01, n11, u), v);
  // On a grid point dx, dy and both fades are 0, so n is 0 and the result is 0.5.
  return Clamp01(0.5f + 0.5f * n);
}

// The sRGB curve: a straight piece near black, then a power. 0.5 becomes about 0.214, and values
// above 1 are not clamped.
float GammaToLinearSpace(float value) {
  if (value <= 0.04045f) return value / 12.92f;
  return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float LinearToGammaSpace(float value) {
  // The joint of the two pieces seen from the linear side: 0.04045 / 12.92.
  if (value <= 0.0031308f) return value * 12.92f;
  return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

}  // namespace Mathf

// ---------------------------------------------------------------------------------------------
namespace Vec2 {

bool Equal(const Vector2& a, const Vector2& b) { return SqrMagnitude(a - b) < kVectorEqualSqr; }
float Distance(const Vector2& a, const Vector2& b) { return Magnitude(a - b); }
float Magnitude(const Vector2& v) { return std::sqrt(SqrMagnitude(v)); }
float SqrMagnitude(const Vector2& v) { return v.x * v.x + v.y * v.y; }

Vector2 Normalize(const Vector2& v) {
  float m = Magnitude(v);
  return m < kNormalizeMin ? Zero : v / m;
}

float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }

float Angle(const Vector2& from, const Vector2& to) { return std::fabs(SignedAngle(from, to)); }

float SignedAngle(const Vector2& from, const Vector2& to) {
  if (Magnitude(from) < kNormalizeMin || Magnitude(to) < kNormalizeMin) return 0.0f;
  // Adding +0 keeps a negative zero from turning a half turn into -180.
  float cross = from.x * to.y - from.y * to.x + 0.0f;
  // Both arguments scale with the two lengths, so the inputs need not be unit vectors.
  return std::atan2(cross, Dot(from, to)) * Mathf::Rad2Deg;
}

Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
  return a + (b - a) * Mathf::Clamp01(t);
}
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }

Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
  Vector2 diff = target - current;
  float dist = Magnitude(diff);
  // The zero test prevents the division by dist below. A negative delta skips the arrival test and
  // moves away from the target.
  if (dist == 0.0f || (maxDistanceDelta >= 0.0f && dist <= maxDistanceDelta)) return target;
  return current + diff / dist * maxDistanceDelta;
}

}  // namespace Vec2

// ---------------------------------------------------------------------------------------------
namespace Vec3 {

bool Equal(const Vector3& a, const Vector3& b) { return SqrMagnitude(a - b) < kVectorEqualSqr; }
float Distance(const Vector3& a, const Vector3& b) { return Magnitude(a - b); }
float Magnitude(const Vector3& v) { return std::sqrt(SqrMagnitude(v)); }
float SqrMagnitude(const Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

Vector3 Normalize(const Vector3& v) {
  float m = Magnitude(v);
  return m < kNormalizeMin ? Zero : v / m;
}

float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }

float Angle(const Vector3& from, const Vector3& to) {
  if (Magnitude(from) < kNormalizeMin || Magnitude(to) < kNormalizeMin) return 0.0f;
  // atan2 stays accurate for tiny and near-straight angles, where acos loses digits.
  return std::atan2(Magnitude(Cross(from, to)), Dot(from, to)) * Mathf::Rad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  // Positive when axis points to the same side as Cross(from, to). Sign maps 0 to 1, so a
  // vanishing cross product gives +180 for opposite vectors.
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
  return a + (b - a) * Mathf::Clamp01(t);
}
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
  t = Mathf::Clamp01(t);
  // Length and direction are blended separately: halfway from (2, 0, 0) to (0, 4, 0) the result
  // points along 45 degrees and has length 3.
  float ma = Magnitude(a), mb = Magnitude(b);
  if (ma < kNormalizeMin || mb < kNormalizeMin) return LerpUnclamped(a, b, t);
  Vector3 da = a / ma, db = b / mb;
  Vector3 axis = Cross(da, db);
  if (SqrMagnitude(axis) < 1e-12f) {
    // Almost equal directions define no reliable axis, and a straight blend stays close to the
    // arc.
    if (Dot(da, db) > 0.0f) return LerpUnclamped(a, b, t);
    axis = AnyPerpendicular(da);  // opposite: any great circle will do
  }
  Vector3 dir = Quat::AngleAxis(Angle(da, db) * t, axis) * da;
  return dir * Mathf::LerpUnclamped(ma, mb, t);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  Vector3 diff = target - current;
  float dist = Magnitude(diff);
  if (dist == 0.0f || (maxDistanceDelta >= 0.0f && dist <= maxDistanceDelta)) return target;
  return current + diff / dist * maxDistanceDelta;
}

Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                      float maxMagnitudeDelta) {
  float mc = Magnitude(current), mt = Magnitude(target);
  // Without two usable directions there is no angle to limit, so only the magnitude step applies.
  if (mc < kNormalizeMin || mt < kNormalizeMin)
    return MoveTowards(current, target, maxMagnitudeDelta);
  Vector3 dc = current / mc, dt = target / mt;
  float angle = Angle(dc, dt) * Mathf::Deg2Rad;
  float mag = Mathf::MoveTowards(mc, mt, maxMagnitudeDelta);
  // The direction has arrived, though the length may still be on its way.
  if (angle <= maxRadiansDelta) return dt * mag;
  // A negative step turns away, but never past the opposite direction.
  float step = std::max(maxRadiansDelta, angle - Mathf::PI);
  Vector3 axis = Cross(dc, dt);
  axis = SqrMagnitude(axis) < 1e-12f ? AnyPerpendicular(dc) : axis;
  return (Quat::AngleAxis(step * Mathf::Rad2Deg, axis) * dc) * mag;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                   float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // Works like Mathf::SmoothDamp, but limits the length of the change instead of each component,
  // so the speed cap is the same in all directions.
  Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  Vector3 goal = current - change;
  Vector3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vector3 result = goal + (change + temp) * decay;
  // Landing past the real target counts as arriving.
  if (Dot(target - current, result - target) > 0.0f) {
    // A positive dot means the result lies beyond the target as seen from current.
    result = target;
    velocity = Zero;
  }
  return result;
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
  float sqr = SqrMagnitude(onNormal);
  // Prevents a division by zero, and makes ProjectOnPlane return v unchanged for a zero normal.
  if (sqr < std::numeric_limits<float>::min()) return Zero;
  // Dividing by the squared length means onNormal need not be a unit vector.
  return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  return v - Project(v, planeNormal);
}

Vector3 Reflect(const Vector3& inDirection, const Vector3& unitNormal) {
  // Takes the part along the normal away twice: (1, -1, 0) against an upward normal has dot -1 and
  // becomes (1, 1, 0). Another normal length would scale the correction by its square.
  return inDirection - 2.0f * Dot(unitNormal, inDirection) * unitNormal;
}

Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
  float sqr = SqrMagnitude(v);
  // A zero vector returns here, so the division below is not reached with a zero length.
  if (sqr <= maxLength * maxLength) return v;
  return v * (maxLength / std::sqrt(sqr));
}

Vector3 Min(const Vector3& a, const Vector3& b) { return glm::min(a, b); }
Vector3 Max(const Vector3& a, const Vector3& b) { return glm::max(a, b); }

}  // namespace Vec3

// ---------------------------------------------------------------------------------------------
namespace Quat {

bool Equal(const Quaternion& a, const Quaternion& b) {
  // The absolute value makes q and -q equal, as both describe one rotation. Both inputs must be
  // unit quaternions.
  return std::fabs(Dot(a, b)) > kQuatEqualDot;
}
float Dot(const Quaternion& a, const Quaternion& b) { return glm::dot(a, b); }

Quaternion Normalize(const Quaternion& q) {
  float len = std::sqrt(Dot(q, q));
  if (len < std::numeric_limits<float>::min()) return Identity;
  return q / len;
}

Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }
Vector3 Rotate(const Quaternion& q, const Vector3& v) { return q * v; }

Quaternion Euler(float x, float y, float z) {
  // The right-hand factor acts first. ToEuler reads its angles from the same product, so the two
  // must change together.
  return AngleAxis(y, Vec3::Up) * AngleAxis(x, Vec3::Right) * AngleAxis(z, Vec3::Forward);
}

Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vector3 ToEuler(const Quaternion& q) {
  double w = q.w, x = q.x, y = q.y, z = q.z;
  double n = std::sqrt(w * w + x * x + y * y + z * z);
  if (n == 0.0) return Vec3::Zero;
  w /= n, x /= n, y /= n, z /= n;
  // Entries of the rotation matrix Ry * Rx * Rz that the three angles can be read from.
  double m00 = 1.0 - 2.0 * (y * y + z * z), m01 = 2.0 * (x * y - w * z);
  double m02 = 2.0 * (x * z + w * y), m22 = 1.0 - 2.0 * (x * x + y * y);
  double m10 = 2.0 * (x * y + w * z), m11 = 1.0 - 2.0 * (x * x + z * z);
  double m12 = 2.0 * (y * z - w * x);
  // The size of cos(pitch), never negative, so pitch falls in [-90, 90] before wrapping.
  // Euler(100, 0, 0) therefore reads back as about (80, 180, 180), the same rotation.
  double cosX = std::hypot(m10, m11);
  constexpr double toDeg = 180.0 / 3.14159265358979323846;
  // Pitched straight up or down, yaw and roll share one axis; give all of it to yaw.
  if (cosX < 2e-5) {
    // Pitched to 90 only yaw minus roll can be recovered, pitched to 270 only yaw plus roll.
    double yaw = m12 < 0.0 ? std::atan2(m01, m00) : std::atan2(-m01, m00);
    return {m12 < 0.0 ? 90.0f : 270.0f, Wrap360(yaw * toDeg), 0.0f};
  }
  return {Wrap360(std::atan2(-m12, cosX) * toDeg), Wrap360(std::atan2(m02, m22) * toDeg),
          Wrap360(std::atan2(m10, m11) * toDeg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  Vector3 n = Vec3::Normalize(axis);
  // An axis too short to normalise means no rotation.
  if (n == Vec3::Zero) return Identity;
  return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}

void ToAngleAxis(const Quaternion& q, float& degrees, Vector3& axis) {
  Quaternion n = Normalize(q);
  if (n.w < 0.0f) n = -n;  // the short way round, so degrees stays in [0, 180]
  float s = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  // With no rotation any axis fits; Right still gives the caller a unit vector.
  if (s < 1e-7f) {
    degrees = 0.0f;
    axis = Vec3::Right;
    return;
  }
  // s is the sine and w the cosine of half the angle.
  degrees = 2.0f * std::atan2(s, n.w) * Mathf::Rad2Deg;
  axis = Vector3(n.x, n.y, n.z) / s;
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = Vec3::Normalize(forward);
  if (f == Vec3::Zero) return Identity;
  // Up cross Forward gives Right in these axes; swapping the operands would flip it.
  Vector3 r = Vec3::Cross(up, f);
  // Looking along `up` leaves the roll undefined; pitch there from forward instead.
  if (Vec3::SqrMagnitude(r) < 1e-12f * std::max(Vec3::SqrMagnitude(up), 1e-30f))
    return FromToRotation(Vec3::Forward, f);
  r = glm::normalize(r);
  // Recomputed from f and r, so the basis is orthogonal even when up is tilted against forward.
  Vector3 u = Vec3::Cross(f, r);
  return Normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = Vec3::Normalize(from), b = Vec3::Normalize(to);
  if (a == Vec3::Zero || b == Vec3::Zero) return Identity;
  float d = Vec3::Dot(a, b);
  // For opposite vectors both 1 + d and the cross product below vanish, so a half turn about a
  // perpendicular axis is used.
  if (d < -1.0f + 1e-6f) return glm::angleAxis(Mathf::PI, AnyPerpendicular(a));
  // Half-way construction: w = 1 + cos, xyz = sin * axis, then normalise.
  Vector3 c = Vec3::Cross(a, b);
  return Normalize(Quaternion(1.0f + d, c.x, c.y, c.z));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // Rounding can lift the dot above 1, where acos returns NaN.
  float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  return d > kQuatEqualDot ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  Quaternion end = b;
  float d = Dot(a, b);
  if (d < 0.0f) {  // q and -q are the same rotation; take the shorter arc
    end = -b;
    d = -d;
  }
  // sin(theta) nears zero here and the weights below divide by it; over so short an arc a straight
  // blend is almost the same.
  if (d > 1.0f - 1e-6f) return Normalize(a + (end - a) * t);
  float theta = std::acos(d);
  float s = std::sin(theta);
  // The weights are 1 and 0 at t = 0, and 0 and 1 at t = 1. A t outside that range carries the
  // turn on past the ends.
  float wa = std::sin((1.0f - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Normalize(a * wa + end * wb);
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  Quaternion end = Dot(a, b) < 0.0f ? -b : b;
  return Normalize(a * (1.0f - t) + end * t);
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  // Angle returns exactly 0 for nearly equal rotations, so this snaps to the goal and avoids
  // dividing by zero.
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3. The cap prevents overshoot; a negative
  // limit turns away.
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

}  // namespace Quat

// ---------------------------------------------------------------------------------------------
Color ColorLerp(const Color& a, const Color& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

bool ColorFromHex(std::string_view hex, Color& out) {
  if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return false;
  // Alpha starts at 1, so the six-digit form is opaque.
  float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  // The length check leaves an even number of digits, so i + 1 stays in range. "#FF8000" gives 1,
  // 128 / 255 = 0.502 and 0.
  for (size_t i = 1, c = 0; i < hex.size(); i += 2, ++c) {
    int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

}  // namespace engine

namespace engine {

// w is printed last although the Quaternion constructor takes it first.
std::string ToString(const Quaternion& q) { return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", q.x, q.y, q.z, q.w); }

}  // namespace engine
