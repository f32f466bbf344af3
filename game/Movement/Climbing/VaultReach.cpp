/*
 * Finds the top of a tagged block ahead, starts one of two reach animations by its height, and
 * lets target matching bring the body up. CheckAction records the start, the target and `height`;
 * Update turns the body and feeds the match target, and the IK pass places the left hand for high
 * reaches. `height` links them: it picks the animation, the match timing and whether the hand is
 * used.
 */
#include "game/Movement/Climbing/VaultReach.h"

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/Movement/Climbing/AnimationCharacterController.h"
#include "game/Movement/Climbing/DetectionCharacterController.h"
#include "game/Movement/Climbing/InputCharacterController.h"
#include "game/Movement/Climbing/ThirdPersonController.h"

namespace game::Climbing {

using engine::RayHit;
using engine::Vector3;
namespace Vec3 = engine::Vec3;

VaultReach::VaultReach(ThirdPersonController* c, const ActionVaultReach* settings) : VaultAction(c, settings) {
  if (!settings) return;
  maxHeight = settings->maxHeight;
  midHeight = settings->midHeight;
  HandAnimVariableName = settings->HandAnimVariableName;
}

bool VaultReach::CheckAction() {
  ThirdPersonController& hub = *controller;
  if (!hub.characterInput->jump || hub.isVaulting || hub.isJumping || !hub.isGrounded) return false;
  const engine::Transform* t = hub.transform();
  const Vector3 feet = t->position();
  RayHit face;
  if (!DetectionCharacterController::Cast(feet + Vec3::Up * hub.stepHeight, t->forward(), face, kneeRaycastLength,
                                          layer))
    return false;
  if (!face.transform() || face.transform()->gameObject()->tag() != tag) return false;
  RayHit under;
  DetectionCharacterController::CastFromFeet(feet, 1.f, under);
  RayHit top;
  // The downward ray starts `landOffset` inside the face and 5 above the hit, so its 10 units
  // reach from 5 above to 5 below that point.
  Vector3 above = face.point - face.normal * landOffset + Vec3::Up * 5.f;
  bool topFound = DetectionCharacterController::Cast(above, Vec3::Down, top, 10.f, layer);
  height = top.point.y - feet.y;
  // The top must belong to the block whose face was hit, so another object lying on it or
  // overhanging it refuses the reach.
  if (height > maxHeight || !topFound || top.collider.Get() != face.collider.Get() ||
      top.collider.Get() == under.collider.Get())
    return false;

  // A top 0.9 above the feet plays "Reach", one at 1.4 "Reach High". Update tests for these same
  // state names, so they must change together.
  animator->animator->CrossFade(height <= 1.f ? "Reach" : "Reach High", 0.1f);
  startPos = feet;
  startRot = t->rotation();
  targetPos = top.point;
  targetRot = engine::Quat::LookRotation(-face.normal);
  // Progress starts at 0, not at the start delay, so there is no wait here, though the delay still
  // shortens `animLength`.
  vaultTime = 0.f;
  animLength = ClipLength();
  hub.DisableController();
  // Moves the hand half a unit along the face: for a normal of (0, 0, -1) that is towards -x, the
  // left of a body facing +z.
  leftHandPosition = face.point - Vec3::Cross(face.normal, Vec3::Up) * 0.5f;
  leftHandPosition.y = top.point.y;
  return true;
}

bool VaultReach::Update() {
  if (!controller->isVaulting) return false;
  Advance();
  engine::Transform* t = controller->transform();
  t->SetRotation(engine::Quat::Slerp(startRot, targetRot, engine::Mathf::Clamp01(vaultTime * 4.f)));
  const engine::AnimatorStateSnapshot& state = animator->animState;
  // Until the cross-fade has made a reach state current, only the turn runs, so no target is
  // matched against the previous animation.
  if (!state.IsName("Reach") && !state.IsName("Reach High")) return true;
  animator->SetMatchTarget(engine::AvatarTarget::Root, targetPos, targetRot, Vec3::Zero, 0.f,
                           height <= 1.f ? 1.f : 0.25f);
  // The fade into the reach is a transition too; requiring more than half the progress keeps it
  // from being taken for the fade out.
  if (animator->animator->IsInTransition(0) && vaultTime > 0.5f) {
    controller->EnableController();
    // A zero height also makes OnAnimatorIK return early, since the IK pass can still run for an
    // action that has just ended.
    height = 0.f;
    return false;
  }
  return true;
}

void VaultReach::OnAnimatorIK(int /*layerIndex*/) {
  if (height <= 1.f || !controller->isVaulting) return;
  engine::Animator& anim = *animator->animator;
  anim.SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, anim.GetFloat(HandAnimVariableName));
  anim.SetIKPosition(engine::AvatarIKGoal::LeftHand, leftHandPosition);
}

}  // namespace game::Climbing
