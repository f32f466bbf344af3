/*
 * Answers the climbing rig's questions about the world around the body by throwing rays and
 * returning what they strike. The ray probes go through the two Cast overloads, which settle
 * trigger handling in one place. The ledge searches step a row of rays up or down and stop at the
 * first hit that passes the normal test. Nothing is remembered between calls: results leave
 * through the return value, the hit or the list.
 */
#include "game/Movement/Climbing/DetectionCharacterController.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/Movement/Climbing/HandlePoints.h"

namespace game::Climbing {

using engine::RayHit;
using engine::Vector3;
namespace Vec3 = engine::Vec3;

bool DetectionCharacterController::Cast(const Vector3& origin, const Vector3& direction, RayHit& hit, float length,
                                        int layer) {
  return engine::Physics::Raycast(origin, direction, hit, length, layer, engine::QueryTriggerInteraction::Ignore);
}

bool DetectionCharacterController::Cast(const Vector3& origin, const Vector3& direction, float length, int layer) {
  return engine::Physics::Raycast(origin, direction, length, layer, engine::QueryTriggerInteraction::Ignore);
}

bool DetectionCharacterController::CastFromFeet(const Vector3& feet, float length, RayHit& hit, int layer) {
  // Lifting the start would shorten the reach, so the same amount is added to the length: for
  // length 0.3 the ray runs 0.35 from 0.05 above the feet and ends 0.3 below them.
  return Cast(feet + Vec3::Up * kFeetLift, Vec3::Down, hit, length + kFeetLift, layer);
}

bool DetectionCharacterController::NormalAlongForward(const RayHit& hit, float sign) {
  const engine::Transform* t = hit.transform();
  return t && Vec3::Equal(hit.normal, t->forward() * sign);
}

bool DetectionCharacterController::FindLedgeCollision(RayHit& hit) const {
  const engine::Transform* t = transform();
  const Vector3 origin = t->position() + t->TransformDirection(OriginLedgeRay);
  // With the default 7 rays the heights run from 0 to 0.9 above the origin in steps of 0.15, tried
  // from the bottom, so the lowest ledge wins.
  for (int i = 0; i < static_cast<int>(FindLedgeNumRays); ++i)
    if (ThrowRayToLedge(origin + Vector3(0.f, 0.15f * static_cast<float>(i), 0.f), hit)) return true;
  // A ray may have struck something and failed the normal test, so its leftover hit is cleared
  // before failure is reported.
  hit = RayHit{};
  return false;
}

bool DetectionCharacterController::ThrowRayToLedge(const Vector3& origin, RayHit& hit) const {
  if (!Cast(origin, transform()->forward(), hit, LedgeRayLength, ledgeLayer)) return false;
  return NormalAlongForward(hit, 1.f) || NormalAlongForward(hit, -1.f);
}

bool DetectionCharacterController::FindDropLedgeCollision(RayHit& hit) const {
  const engine::Transform* t = transform();
  const Vector3 forward = t->forward();
  for (int i = 0; i < static_cast<int>(DropLedgeNumRays); ++i) {
    // Starts 0.8 ahead of the body and casts 0.8 back, so a ray stops in line with the body's
    // position; the default 8 rays lie from 0 to 1.05 below it.
    Vector3 origin = t->position() + forward * 0.8f - Vector3(0.f, 0.15f * static_cast<float>(i), 0.f);
    if (Cast(origin, -forward, hit, 0.8f, ledgeLayer) && NormalAlongForward(hit, -1.f)) return true;
  }
  hit = RayHit{};
  return false;
}

bool DetectionCharacterController::FindFootCollision(const Vector3& targetPos, const engine::Quaternion& rot,
                                                     const Vector3& normal) const {
  // The normal points out of the wall, so its reverse aims the feet at it. The offsets turn with
  // the given rotation, not the body's present one, so a pose can be tested before it is taken.
  const Vector3 along = -normal;
  bool left = Cast(targetPos + engine::Quat::Rotate(rot, OriginFeetRay + Vector3(-0.15f, -0.1f, 0.f)), along,
                   FeetRayLength, wallLayer);
  bool right = Cast(targetPos + engine::Quat::Rotate(rot, OriginFeetRay + Vector3(0.1f, 0.f, 0.f)), along,
                    FeetRayLength, wallLayer);
  return left && right;
}

bool DetectionCharacterController::ThrowClimbRay(const Vector3& origin, const Vector3& direction, float length,
                                                 RayHit& hit) const {
  // The way must be clear on every layer at heights 1.8 and 0.5. Then a ray drops from 0.5 up and
  // 0.15 ahead to find the climbable top; it uses the same length, so with 1.0 it reaches 0.5
  // below the origin.
  if (Cast(origin + Vec3::Up * 1.8f, direction, length) || Cast(origin + Vec3::Up * 0.5f, direction, length))
    return false;
  return Cast(origin + direction * 0.15f + Vec3::Up * 0.5f, Vec3::Down, hit, length, climbLayer);
}

bool DetectionCharacterController::ThrowHandRayToLedge(const Vector3& origin, const Vector3& direction, float length,
                                                       RayHit& hit) const {
  // The direction is in the body's local axes here, unlike in ThrowRayOnDirection, which takes it
  // in world space.
  return Cast(origin, transform()->TransformDirection(direction), hit, length, ledgeLayer);
}

bool DetectionCharacterController::ThrowFootRayToLedge(const Vector3& origin, const Vector3& direction, float length,
                                                       RayHit& hit) const {
  return Cast(origin, transform()->TransformDirection(direction), hit, length, wallLayer);
}

bool DetectionCharacterController::ThrowRayOnDirection(const Vector3& origin, const Vector3& direction, float length,
                                                       RayHit& hit, int layer) const {
  return Cast(origin, direction, hit, length, layer);
}

bool DetectionCharacterController::ThrowRayOnDirection(const Vector3& origin, const Vector3& direction, float length,
                                                       RayHit& hit) const {
  return Cast(origin, direction, hit, length);
}

bool DetectionCharacterController::ThrowRayOnDirection(const Vector3& origin, const Vector3& direction,
                                                       float length) const {
  return Cast(origin, direction, length);
}

bool DetectionCharacterController::IsGrounded(float /*stepHeight*/) const {
  // The ray begins 0.3 above the position, so ground the body has sunk into slightly is still
  // struck, and ends 0.4 below it.
  return Cast(transform()->position() + Vec3::Up * 0.3f, Vec3::Down, 0.7f);
}

void DetectionCharacterController::FindAheadPoints(std::vector<HandlePoints*>& list) const {
  const Vector3 body = transform()->position();
  for (engine::Collider* c : engine::Physics::OverlapSphere(body, 5.f, climbLayer, engine::QueryTriggerInteraction::Ignore)) {
    // The two positions themselves, as the game has it (not their difference).
    if (Vec3::Dot(c->transform()->position(), body) <= 0.f) continue;
    // Groups are appended without clearing the list or looking for repeats, so a group found
    // through two colliders appears twice.
    if (HandlePoints* group = c->GetComponentInChildren<HandlePoints>()) list.push_back(group);
  }
}

void DetectionCharacterController::Bind(engine::ClassBinder<DetectionCharacterController>& b) {
  b.Field("showDebug", &DetectionCharacterController::showDebug)
      .Field("defaultLayer", &DetectionCharacterController::defaultLayer)
      .Field("ledgeLayer", &DetectionCharacterController::ledgeLayer)
      .Field("wallLayer", &DetectionCharacterController::wallLayer)
      .Field("climbLayer", &DetectionCharacterController::climbLayer)
      .Field("environmentLayer", &DetectionCharacterController::environmentLayer)
      .Field("OriginLedgeRay", &DetectionCharacterController::OriginLedgeRay)
      .Field("OriginFeetRay", &DetectionCharacterController::OriginFeetRay)
      .Field("LedgeRayLength", &DetectionCharacterController::LedgeRayLength)
      .Field("FeetRayLength", &DetectionCharacterController::FeetRayLength)
      .Field("FindLedgeNumRays", &DetectionCharacterController::FindLedgeNumRays)
      .Field("DropLedgeNumRays", &DetectionCharacterController::DropLedgeNumRays);
}

}  // namespace game::Climbing
