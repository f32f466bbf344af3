/*
 * Declares stateless scalar, vector, quaternion and colour helpers, in namespaces so that names
 * such as Lerp, Angle and Normalize can serve each kind of value. The Lerp and Slerp functions
 * without an Unclamped suffix limit t to [0, 1]. The smoothing functions remember nothing
 * themselves: the caller owns the velocity and hands the same variable back on each step.
 * Quaternion comparisons and blends treat q and -q as the same rotation.
 */
#pragma once
// Math helpers of the engine. Left-handed, y up, z forward, x right; every angle is in degrees
// unless a parameter name says radians. Euler angles apply z, then x, then y.
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/MathTypes.h"

namespace engine {

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
// The smallest positive subnormal float, about 1.4e-45, and not a rounding tolerance: adding it to
// 1 leaves 1. Use Approximately for computed values.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

// The tolerance is about a millionth of the larger magnitude, so 1000 and 1000.0005 match while 0
// and 0.0001 do not.
bool Approximately(float a, float b);
float Sign(float f);  // 1 for zero
float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);

float Floor(float f);
float Ceil(float f);
float Round(float f);  // halves go to the even neighbour
// The three ToInt conversions stop at the int limits and turn NaN into 0.
int FloorToInt(float f);
int CeilToInt(float f);
int RoundToInt(float f);

// length must be positive. Negative t wraps upwards: Repeat(-30, 360) is 330.
float Repeat(float t, float length);
float PingPong(float t, float length);
float DeltaAngle(float current, float target);  // in (-180, 180]

float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Takes the short way round without wrapping the result: LerpAngle(350, 10, 0.5) is 360.
float LerpAngle(float a, float b, float t);
// Limited to [0, 1], and 0 when a equals b.
float InverseLerp(float a, float b, float value);
float SmoothStep(float from, float to, float t);
// Stops exactly on target; a negative maxDelta moves away from it.
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);

// velocity is both input and output, so keep one variable per smoothed value. Passing Infinity as
// maxSpeed removes the speed limit.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime);

float PerlinNoise(float x, float y);  // in [0, 1], 0.5 on integer grid points
float GammaToLinearSpace(float value);
float LinearToGammaSpace(float value);
}  // namespace Mathf

namespace Vec2 {
inline constexpr Vector2 Zero{0.0f, 0.0f};
inline constexpr Vector2 One{1.0f, 1.0f};
inline constexpr Vector2 Up{0.0f, 1.0f};
inline constexpr Vector2 Down{0.0f, -1.0f};
inline constexpr Vector2 Left{-1.0f, 0.0f};
inline constexpr Vector2 Right{1.0f, 0.0f};

// Uses a fixed distance of 1e-5, unlike Mathf::Approximately, whose tolerance grows with the
// values.
bool Equal(const Vector2& a, const Vector2& b);
float Distance(const Vector2& a, const Vector2& b);
float Magnitude(const Vector2& v);
float SqrMagnitude(const Vector2& v);
Vector2 Normalize(const Vector2& v);  // zero when shorter than 1e-5
float Dot(const Vector2& a, const Vector2& b);
float Angle(const Vector2& from, const Vector2& to);        // in [0, 180]
float SignedAngle(const Vector2& from, const Vector2& to);  // counter-clockwise positive
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
}  // namespace Vec2

namespace Vec3 {
inline constexpr Vector3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Back{0.0f, 0.0f, -1.0f};

bool Equal(const Vector3& a, const Vector3& b);
float Distance(const Vector3& a, const Vector3& b);
float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector3& v);
Vector3 Normalize(const Vector3& v);  // zero when shorter than 1e-5
float Dot(const Vector3& a, const Vector3& b);
Vector3 Cross(const Vector3& a, const Vector3& b);
float Angle(const Vector3& from, const Vector3& to);  // in [0, 180]
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
// Turns the direction and blends the length, where Lerp would cut straight across.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
// The turn limit is in radians here, while Quat::RotateTowards takes degrees.
Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                      float maxMagnitudeDelta);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                   float smoothTime, float maxSpeed, float deltaTime);
Vector3 Project(const Vector3& v, const Vector3& onNormal);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
// unitNormal must have length 1; it is not normalised here.
Vector3 Reflect(const Vector3& inDirection, const Vector3& unitNormal);
Vector3 Scale(const Vector3& a, const Vector3& b);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
Vector3 Min(const Vector3& a, const Vector3& b);
Vector3 Max(const Vector3& a, const Vector3& b);
}  // namespace Vec3

namespace Quat {
// The constructor takes w first, so this is w = 1 with a zero vector part.
inline constexpr Quaternion Identity{1.0f, 0.0f, 0.0f, 0.0f};

bool Equal(const Quaternion& a, const Quaternion& b);
float Dot(const Quaternion& a, const Quaternion& b);
Quaternion Normalize(const Quaternion& q);  // identity for a zero quaternion
Quaternion Inverse(const Quaternion& q);
Vector3 Rotate(const Quaternion& q, const Vector3& v);

Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
Vector3 ToEuler(const Quaternion& q);  // each angle in [0, 360)
// The axis may have any length from 1e-5 up; a shorter one gives identity.
Quaternion AngleAxis(float degrees, const Vector3& axis);
void ToAngleAxis(const Quaternion& q, float& degrees, Vector3& axis);  // degrees in [0, 180]
// up only sets the roll and need not be at right angles to forward. A zero forward gives identity.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::Up);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

float Angle(const Quaternion& a, const Quaternion& b);  // in [0, 180]
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
// Follows the same arc as Slerp without trigonometry, but the turning speed varies along t.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
}  // namespace Quat

namespace Colors {
inline constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Yellow{1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Gray{0.5f, 0.5f, 0.5f, 1.0f};
// Transparent black, so ColorLerp towards it darkens a colour as well as fading it.
inline constexpr Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace Colors

Color ColorLerp(const Color& a, const Color& b, float t);
// Accepts "#RRGGBB" or "#RRGGBBAA"; leaves `out` untouched on failure.
bool ColorFromHex(std::string_view hex, Color& out);

// The default text of a value in logs: "(x, y, z, w)" with five decimals.
std::string ToString(const Quaternion& q);

}  // namespace engine
