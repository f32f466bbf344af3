#pragma once
// Enumerations of the physics API.

namespace engine {

// How AddForce and AddTorque apply their vector.
enum class ForceMode {
  Force = 0,           // continuous, divided by mass, over the step
  Impulse = 1,         // at once, divided by mass
  VelocityChange = 5,  // at once, added to the velocity
  Acceleration = 2,    // continuous, over the step, mass ignored
};

// Whether a query hits trigger colliders; UseGlobal follows Physics::queriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

// Rigid-body constraint flags. Kept as plain ints so that any combination, including negated
// ones (~FreezePosition == -15: rotation frozen, position free), is a valid value.
struct RigidbodyConstraints {
  enum : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
  };
};

// Kept on the body for the code that saves and restores its settings; the headless simulation
// draws nothing, so interpolation changes nothing.
enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };

enum class CollisionDetectionMode { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

}  // namespace engine
