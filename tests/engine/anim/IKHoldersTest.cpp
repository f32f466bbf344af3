#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/BodyIK.h"
#include "engine/anim/TwoBoneIK.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/anim/AnimWorld.h"

using engine::BodyIK;
using engine::GameObject;
using engine::TwoBoneIK;
using engine::Vector3;

namespace {

class IKHoldersTest : public anim_test::AnimWorld {
 protected:
  void SetUp() override {
    engine::SceneManager::LoadSceneFromText("Lever", R"({"objects": [
      {"id": "grip", "name": "Grip", "position": [1, 2, 3]},
      {"id": "elbow", "name": "Elbow", "position": [0, 1, 0]},
      {"name": "Player", "components": [
        {"type": "Animator"},
        {"type": "BodyIK", "enabled": false, "fields": {
          "leftHand": {"target": "grip", "positionWeight": 0.5, "rotationWeight": 0.25},
          "rightHand": {"position": [7, 0, 0]},
          "leftArmBend": {"bendGoal": "elbow", "weight": 1}}},
        {"type": "TwoBoneIK", "fields": {"goal": "RightHand", "goalPosition": [0, 1, 1]}}],
       "children": [{"name": "RightUpperArm", "children": [{"name": "RightLowerArm", "children": [
         {"name": "RightHand", "position": [0.5, 0, 0]}]}]}]}]})");
    player = GameObject::Find("Player");
    ASSERT_NE(player, nullptr);
  }
  GameObject* player = nullptr;
};

TEST_F(IKHoldersTest, FullBodyEffectorsHoldTargetsWeightsAndBendGoalsFromTheScene) {
  auto* ik = player->GetComponent<BodyIK>();
  EXPECT_FALSE(ik->enabled());
  auto& left = ik->leftHandEffector();
  EXPECT_EQ(left.positionWeight, 0.5f);
  EXPECT_EQ(left.rotationWeight, 0.25f);
  // With a target the effector pulls to it, and follows it; without one, to its own goal pose.
  EXPECT_TRUE(engine::Vec3::Equal(left.GoalPosition(), Vector3(1, 2, 3)));
  GameObject::Find("Grip")->transform()->SetPosition(Vector3(4, 4, 4));
  EXPECT_TRUE(engine::Vec3::Equal(left.GoalPosition(), Vector3(4, 4, 4)));
  EXPECT_TRUE(engine::Vec3::Equal(ik->rightHandEffector().GoalPosition(), Vector3(7, 0, 0)));
  EXPECT_EQ(ik->leftArmBendGoal().bendGoal.Get(), GameObject::Find("Elbow")->transform());
  EXPECT_EQ(ik->rightArmBendGoal().bendGoal.Get(), nullptr);
  // Cleared as a reset does: the target goes, the weights stay for a tween to bring down.
  left.target = nullptr;
  EXPECT_TRUE(engine::Vec3::Equal(left.GoalPosition(), Vector3(0.0f)));
}

TEST_F(IKHoldersTest, LimbSolverTakesItsBonesFromTheRigAndReachesForItsGoal) {
  auto* limb = player->GetComponent<TwoBoneIK>();
  EXPECT_EQ(limb->goal(), engine::AvatarIKGoal::RightHand);
  ASSERT_TRUE(limb->AssignBones(*player->GetComponent<engine::Animator>()));
  EXPECT_EQ(limb->bone3()->gameObject()->name(), "RightHand");
  EXPECT_EQ(limb->bone1()->gameObject()->name(), "RightUpperArm");
  EXPECT_TRUE(engine::Vec3::Equal(limb->bone3()->position(), Vector3(0.5f, 0, 0)));
  EXPECT_TRUE(engine::Vec3::Equal(limb->ReachPosition(), Vector3(0, 1, 1)));
  limb->SetTarget(GameObject::Find("Grip")->transform());
  EXPECT_TRUE(engine::Vec3::Equal(limb->ReachPosition(), Vector3(1, 2, 3)));
  limb->SetPositionWeight(-3.0f);
  EXPECT_EQ(limb->positionWeight(), 0.0f);
  limb->SetGoal(engine::AvatarIKGoal::LeftFoot);
  EXPECT_FALSE(limb->AssignBones(*player->GetComponent<engine::Animator>()));  // this rig has no legs
}

}  // namespace
