#pragma once
// Humanoid vocabulary shared by the animator and the IK holders: bones looked up on a rig, IK goals
// and the targets of target matching. A rig here is a tree of child transforms named after the
// bones ("LeftHand", "Hips", ...), unless the animator maps a bone to another child.
#include <optional>
#include <string_view>

namespace engine {

enum class HumanBodyBones {
  Hips,
  Spine,
  Chest,
  Neck,
  Head,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  RightUpperArm,
  RightLowerArm,
  RightHand,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
  LastBone
};

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

enum class AvatarTarget { Root, Body, LeftFoot, RightFoot, LeftHand, RightHand };

// The child name a bone is found under when the animator maps nothing else.
std::string_view HumanBoneName(HumanBodyBones bone);
std::optional<HumanBodyBones> HumanBoneFromName(std::string_view name);
// The end bone an IK goal moves.
HumanBodyBones BoneOfGoal(AvatarIKGoal goal);
// The bone matched for a target; none for Root (the animator's own transform).
std::optional<HumanBodyBones> BoneOfTarget(AvatarTarget target);

// Enum names for scene and controller files.
void RegisterHumanoidNames();

}  // namespace engine
