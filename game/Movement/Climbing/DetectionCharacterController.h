#pragma once
// DetectionCharacterController: the rig's ray probes: grab rays up the ledge face, drop rays back
// under the edge, foot rays to a wall under a grab, the climb-up probe, hand and foot rays, and
// the point groups ahead.
//
// Every probe of the rig ignores trigger volumes: a swap zone or any other trigger is never
// ground, ledge or wall. Probes that start at the feet start kFeetLift above them, so the ground
// the body stands on (which its feet touch, or sink into by a hair) is seen.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RayHit.h"
#include "engine/reflect/ClassBinder.h"

namespace game::Climbing {

class HandlePoints;

class DetectionCharacterController : public engine::Script {
 public:
  static constexpr float kFeetLift = 0.05f;

  bool showDebug = true;
  int defaultLayer = engine::Physics::AllLayers;
  int ledgeLayer = 0;
  int wallLayer = 0;
  int climbLayer = 0;
  int environmentLayer = 0;
  engine::Vector3 OriginLedgeRay{0.f, 0.f, 0.f};
  engine::Vector3 OriginFeetRay{0.f, 0.f, 0.f};
  float LedgeRayLength = 1.5f;
  float FeetRayLength = 0.6f;
  float FindLedgeNumRays = 7;
  float DropLedgeNumRays = 8;

  bool FindLedgeCollision(engine::RayHit& hit) const;
  bool ThrowRayToLedge(const engine::Vector3& origin, engine::RayHit& hit) const;
  bool FindDropLedgeCollision(engine::RayHit& hit) const;
  bool FindFootCollision(const engine::Vector3& targetPos, const engine::Quaternion& rot,
                         const engine::Vector3& normal) const;
  bool ThrowClimbRay(const engine::Vector3& origin, const engine::Vector3& direction, float length,
                     engine::RayHit& hit) const;
  bool ThrowHandRayToLedge(const engine::Vector3& origin, const engine::Vector3& direction, float length,
                           engine::RayHit& hit) const;
  bool ThrowFootRayToLedge(const engine::Vector3& origin, const engine::Vector3& direction, float length,
                           engine::RayHit& hit) const;
  bool ThrowRayOnDirection(const engine::Vector3& origin, const engine::Vector3& direction, float length,
                           engine::RayHit& hit, int layer) const;
  bool ThrowRayOnDirection(const engine::Vector3& origin, const engine::Vector3& direction, float length,
                           engine::RayHit& hit) const;
  bool ThrowRayOnDirection(const engine::Vector3& origin, const engine::Vector3& direction, float length) const;
  bool IsGrounded(float stepHeight) const;
  void FindAheadPoints(std::vector<HandlePoints*>& list) const;

  // The rig's ray: world direction, every layer unless told, never a trigger.
  static bool Cast(const engine::Vector3& origin, const engine::Vector3& direction, engine::RayHit& hit,
                   float length, int layer = engine::Physics::AllLayers);
  static bool Cast(const engine::Vector3& origin, const engine::Vector3& direction, float length,
                   int layer = engine::Physics::AllLayers);
  // Straight down from the feet at `feet`, `length` below them.
  static bool CastFromFeet(const engine::Vector3& feet, float length, engine::RayHit& hit,
                           int layer = engine::Physics::AllLayers);

  static void Bind(engine::ClassBinder<DetectionCharacterController>& b);

 private:
  // A hit whose normal lies along the hit object's forward axis (`sign` 1) or against it (-1).
  static bool NormalAlongForward(const engine::RayHit& hit, float sign);
};

}  // namespace game::Climbing
