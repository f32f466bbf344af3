/*
 * Starts a vault on a jump press, moves the body to the ground beyond the obstacle, and pins the
 * left hand to the obstacle's top meanwhile. CheckAction fixes the hand target once; the IK pass
 * reuses it while `isVaulting` holds. That flag is not set here, yet Update needs it from its
 * first frame.
 */
#include "game/Movement/Climbing/VaultObstacle.h"

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/Movement/Climbing/AnimationCharacterController.h"
#include "game/Movement/Climbing/InputCharacterController.h"
#include "game/Movement/Climbing/ThirdPersonController.h"

namespace game::Climbing {

using engine::Vector3;
namespace Vec3 = engine::Vec3;

VaultObstacle::VaultObstacle(ThirdPersonController* c, const ActionVaultObstacle* settings)
    : VaultAction(c, settings) {
  if (settings) HandAnimVariableName = settings->HandAnimVariableName;
}

bool VaultObstacle::CheckAction() {
  engine::RayHit face;
  Vector3 landing;
  if (!ProbeObstacle(controller->characterInput->jump, false, face, landing)) return false;
  StartTowards(landing);
  engine::Animator& anim = *animator->animator;
  anim.CrossFade("Vaulting", 0.2f);
  animLength = ClipLength();

  const engine::Transform* obstacle = face.transform();
  const Vector3 scale = obstacle->localScale();
  // Half the thickness inward from the face is the middle of the top. The height assumes a pivot
  // at the centre and a mesh one unit high: centre 0.5 and scale 1 put the hand at 1.0.
  leftHandPosition = face.point - face.normal * (scale.z * 0.5f);
  leftHandPosition.y = obstacle->position().y + scale.y * 0.5f;
  engine::Transform* hand = anim.GetBoneTransform(engine::HumanBodyBones::LeftHand);
  float handX = hand ? hand->localPosition().x : 0.f;
  leftHandPosition.x += Vec3::Cross(face.normal, Vec3::Up).x * handX;
  leftHandRotation = engine::Quat::LookRotation(-face.normal, Vec3::Up);
  return true;
}

bool VaultObstacle::Update() {
  if (!controller->isVaulting) return false;
  Advance();
  if (vaultTime > 1.f) {
    // The body must be given back before the action ends, as StartTowards made it kinematic.
    controller->EnableController();
    return false;
  }
  // During the start delay the animation already plays while the body stays put.
  if (vaultTime >= 0.f) MoveAlong();
  return true;
}

void VaultObstacle::OnAnimatorIK(int /*layerIndex*/) {
  if (!controller->isVaulting) return;
  engine::Animator& anim = *animator->animator;
  // The weight comes from a float animator parameter, so the animation decides when the hand takes
  // hold and lets go.
  float weight = anim.GetFloat(HandAnimVariableName);
  anim.SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, weight);
  anim.SetIKPosition(engine::AvatarIKGoal::LeftHand, leftHandPosition);
  anim.SetIKRotationWeight(engine::AvatarIKGoal::LeftHand, weight);
  anim.SetIKRotation(engine::AvatarIKGoal::LeftHand, leftHandRotation);
}

}  // namespace game::Climbing
