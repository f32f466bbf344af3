/*
 * Maps humanoid bones to and from their names, and IK goals and match targets to bones. One name
 * table serves both lookups and the enum registration, so the three agree.
 */
#include "engine/anim/Humanoid.h"

#include <array>

#include "engine/reflect/JsonCodec.h"

namespace engine {
namespace {
// Entries are indexed by enum value and must follow the order of HumanBodyBones. A missing entry
// would still compile and leave an empty name at the end.
constexpr std::array<std::string_view, static_cast<size_t>(HumanBodyBones::LastBone)> kBoneNames = {
    "Hips",         "Spine",        "Chest",     "Neck",          "Head",          "LeftUpperArm",
    "LeftLowerArm", "LeftHand",     "RightUpperArm", "RightLowerArm", "RightHand", "LeftUpperLeg",
    "LeftLowerLeg", "LeftFoot",     "RightUpperLeg", "RightLowerLeg", "RightFoot"};
}  // namespace

// A negative value becomes huge as size_t, so one comparison rejects both ends; LastBone (17)
// gives an empty view.
std::string_view HumanBoneName(HumanBodyBones bone) {
  auto i = static_cast<size_t>(bone);
  return i < kBoneNames.size() ? kBoneNames[i] : std::string_view{};
}

std::optional<HumanBodyBones> HumanBoneFromName(std::string_view name) {
  for (size_t i = 0; i < kBoneNames.size(); ++i)
    if (kBoneNames[i] == name) return static_cast<HumanBodyBones>(i);
  return std::nullopt;
}

HumanBodyBones BoneOfGoal(AvatarIKGoal goal) {
  switch (goal) {
    case AvatarIKGoal::LeftFoot: return HumanBodyBones::LeftFoot;
    case AvatarIKGoal::RightFoot: return HumanBodyBones::RightFoot;
    case AvatarIKGoal::LeftHand: return HumanBodyBones::LeftHand;
    case AvatarIKGoal::RightHand: return HumanBodyBones::RightHand;
  }
  // Reached only by a value outside the four goals, such as one cast from an int.
  return HumanBodyBones::Hips;
}

std::optional<HumanBodyBones> BoneOfTarget(AvatarTarget target) {
  switch (target) {
    case AvatarTarget::Root: return std::nullopt;
    case AvatarTarget::Body: return HumanBodyBones::Hips;
    case AvatarTarget::LeftFoot: return HumanBodyBones::LeftFoot;
    case AvatarTarget::RightFoot: return HumanBodyBones::RightFoot;
    case AvatarTarget::LeftHand: return HumanBodyBones::LeftHand;
    case AvatarTarget::RightHand: return HumanBodyBones::RightHand;
  }
  return std::nullopt;
}

// The goal and target numbers repeat the enum order by hand and must change with it; bone numbers
// come from the table index.
void RegisterHumanoidNames() {
  EnumNames::Register<AvatarIKGoal>({{"LeftFoot", 0}, {"RightFoot", 1}, {"LeftHand", 2}, {"RightHand", 3}});
  EnumNames::Register<AvatarTarget>(
      {{"Root", 0}, {"Body", 1}, {"LeftFoot", 2}, {"RightFoot", 3}, {"LeftHand", 4}, {"RightHand", 5}});
  std::vector<std::pair<std::string, int>> bones;
  for (size_t i = 0; i < kBoneNames.size(); ++i) bones.emplace_back(std::string(kBoneNames[i]), static_cast<int>(i));
  EnumNames::Register<HumanBodyBones>(std::move(bones));
}

}  // namespace engine
