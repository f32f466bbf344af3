/*
 * Keeps the inputs of a limb solver: the point to reach, the weight and the three bones. The reach
 * point is worked out on each call, so it follows a moving target, while the bones are stored by
 * SetBones or AssignBones and do not follow a later change of goal.
 */
#include "engine/anim/TwoBoneIK.h"

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

void TwoBoneIK::Bind(ClassBinder<TwoBoneIK>& b) {
  b.Field("goal", &TwoBoneIK::goal_, FieldOptions{EnumAs::Name})
      .Field("target", &TwoBoneIK::target_)
      .Field("goalPosition", &TwoBoneIK::goalPosition_)
      .Field("positionWeight", &TwoBoneIK::positionWeight_)
      .Field("bone1", &TwoBoneIK::bone1_)
      .Field("bone2", &TwoBoneIK::bone2_)
      .Field("bone3", &TwoBoneIK::bone3_);
}

// Clamped to the range 0 to 1, so 1.5 is kept as 1.
void TwoBoneIK::SetPositionWeight(float w) { positionWeight_ = Mathf::Clamp01(w); }

Vector3 TwoBoneIK::ReachPosition() const {
  if (Transform* t = target_.Get()) return t->position();
  return goalPosition_;
}

void TwoBoneIK::SetBones(Transform* upper, Transform* lower, Transform* end) {
  bone1_.Reset(upper);
  bone2_.Reset(lower);
  bone3_.Reset(end);
}

bool TwoBoneIK::AssignBones(const Animator& animator) {
  HumanBodyBones upper, lower, end;
  switch (goal_) {
    case AvatarIKGoal::LeftHand:
      upper = HumanBodyBones::LeftUpperArm, lower = HumanBodyBones::LeftLowerArm, end = HumanBodyBones::LeftHand;
      break;
    case AvatarIKGoal::RightHand:
      upper = HumanBodyBones::RightUpperArm, lower = HumanBodyBones::RightLowerArm, end = HumanBodyBones::RightHand;
      break;
    case AvatarIKGoal::LeftFoot:
      upper = HumanBodyBones::LeftUpperLeg, lower = HumanBodyBones::LeftLowerLeg, end = HumanBodyBones::LeftFoot;
      break;
    // Every goal other than the three above gets the right leg.
    default:
      upper = HumanBodyBones::RightUpperLeg, lower = HumanBodyBones::RightLowerLeg, end = HumanBodyBones::RightFoot;
      break;
  }
  SetBones(animator.GetBoneTransform(upper), animator.GetBoneTransform(lower), animator.GetBoneTransform(end));
  // The bones found are stored even when this returns false, replacing the earlier set.
  return bone1_ && bone2_ && bone3_;
}

}  // namespace engine
