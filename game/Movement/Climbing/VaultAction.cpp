/*
 * Supplies what the concrete vaults share: finding an obstacle and a landing, recording the start
 * pose, and moving the body on a progress value. An action probes, calls StartTowards, sets
 * `animLength`, and then calls Advance and MoveAlong each frame. `vaultTime` is a fraction of the
 * motion, not seconds: 0 is the start pose, 1 the landing, and negative values are a wait before
 * moving.
 */
#include "game/Movement/Climbing/VaultAction.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Movement/Climbing/Action.h"
#include "game/Movement/Climbing/AnimationCharacterController.h"
#include "game/Movement/Climbing/DetectionCharacterController.h"
#include "game/Movement/Climbing/InputCharacterController.h"
#include "game/Movement/Climbing/ThirdPersonController.h"

namespace game::Climbing {

using engine::RayHit;
using engine::Vector3;
namespace Vec3 = engine::Vec3;

VaultAction::VaultAction(ThirdPersonController* c) : controller(c) {
  if (c) animator = c->characterAnimation;
}

VaultAction::VaultAction(ThirdPersonController* c, const Action* settings) : VaultAction(c) {
  if (!settings) return;
  clip = settings->clip;
  kneeRaycastOrigin = settings->kneeRaycastOrigin;
  kneeRaycastLength = settings->kneeRaycastLength;
  landOffset = settings->landOffset;
  // Either sign in the settings gives a wait: 0.2 and -0.2 both become -0.2.
  startDelay = -std::fabs(settings->startDelay);
  layer = settings->layer;
  tag = settings->tag;
}

bool VaultAction::ProbeObstacle(bool pressed, bool squarely, RayHit& face, Vector3& landing) const {
  ThirdPersonController& hub = *controller;
  if (!pressed || hub.isVaulting) return false;
  const engine::Transform* t = hub.transform();
  // The offset is added in world axes and does not turn with the body.
  const Vector3 origin = t->position() + kneeRaycastOrigin;
  if (!DetectionCharacterController::Cast(origin, t->forward(), face, kneeRaycastLength)) return false;
  const engine::Transform* obstacle = face.transform();
  if (!obstacle) return false;
  const Vector3 forward = obstacle->forward();
  // Only faces along the obstacle's own z axis pass, because the landing is worked out from its z
  // scale as the thickness.
  if (!Vec3::Equal(face.normal, forward) && !Vec3::Equal(face.normal, -forward)) return false;
  if (squarely) {
    const Vector3 f = t->forward(), n = -face.normal;
    double dot = static_cast<double>(f.x) * n.x + static_cast<double>(f.y) * n.y + static_cast<double>(f.z) * n.z;
    // With unit vectors 0.6 is about 53 degrees: an approach 45 degrees off (0.71) passes, one 60
    // degrees off (0.5) does not.
    if (std::fabs(dot) < 0.6) return false;
  }
  if (obstacle->gameObject()->tag() != tag) return false;
  RayHit ground;
  // Measured from the ray's origin, not from the face. With thickness 0.5 and `landOffset` 0.7 the
  // point lies 1.2 along; a body 0.4 from the face lands 0.3 past the far side.
  Vector3 beyond = origin - face.normal * (obstacle->localScale().z + landOffset);
  if (!DetectionCharacterController::Cast(beyond, Vec3::Down, ground, 10.f)) return false;
  landing = ground.point;
  return true;
}

void VaultAction::StartTowards(const Vector3& landing) {
  const engine::Transform* t = controller->transform();
  startPos = t->position();
  startRot = t->rotation();
  targetPos = landing;
  targetRot = engine::Quat::LookRotation(targetPos - startPos);
  vaultTime = startDelay;
  controller->DisableController();
}

float VaultAction::ClipLength() const { return (clip ? clip->length() : 0.f) + startDelay; }

void VaultAction::Advance(float speedBonus) {
  float speed = animator ? animator->animState.speed : 1.f;
  // `animLength` is the divisor, so it must be set and non-zero before the first step. With length
  // 1 and speed 1, a start delay of -0.2 takes 0.2 s to run out.
  vaultTime += engine::Time::deltaTime() / animLength * (speed + speedBonus);
}

void VaultAction::MoveAlong() const {
  engine::Transform* t = controller->transform();
  // At `vaultTime` 0.1 the turn is 40% done and the path 10%. The clamps hold the start pose below
  // 0 and the target pose above 1.
  t->SetRotation(engine::Quat::Slerp(startRot, targetRot, engine::Mathf::Clamp01(vaultTime * 4.f)));
  t->SetPosition(Vec3::Lerp(startPos, targetPos, engine::Mathf::Clamp01(vaultTime)));
}

}  // namespace game::Climbing
