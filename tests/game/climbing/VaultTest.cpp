/*
 * Exercises the vaulting actions: which ones a set of flags creates, which key, tag and face start
 * each of them, and where the body ends up. A test puts a tagged block in front of a body built
 * with some flags, lets frames pass, presses M for a jump or N for a drop, and reads the vaulting
 * controller's current action one frame later. A started action takes the body from the hub,
 * marked by isVaulting and dummy, and gives it back when it ends. Distances, clip lengths and
 * animator progress are then checked against the block's geometry.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/Movement/Climbing/VaultClimbLedge.h"
#include "game/Movement/Climbing/VaultDown.h"
#include "game/Movement/Climbing/VaultJumpPrediction.h"
#include "game/Movement/Climbing/VaultObstacle.h"
#include "game/Movement/Climbing/VaultOver.h"
#include "game/Movement/Climbing/VaultReach.h"
#include "game/Movement/Climbing/VaultSlide.h"
#include "tests/game/climbing/ClimbingWorld.h"

namespace climbing_test {
using C::VaultActions;

namespace {

// Tries the concrete types in turn and names the first that fits. A null pointer fails each cast
// and so gives the same question mark as an unknown type.
std::string KindOf(const C::VaultAction* a) {
  if (dynamic_cast<const C::VaultObstacle*>(a)) return "Obstacle";
  if (dynamic_cast<const C::VaultOver*>(a)) return "Over";
  if (dynamic_cast<const C::VaultSlide*>(a)) return "Slide";
  if (dynamic_cast<const C::VaultReach*>(a)) return "Reach";
  if (dynamic_cast<const C::VaultClimbLedge*>(a)) return "ClimbLedge";
  if (dynamic_cast<const C::VaultJumpPrediction*>(a)) return "JumpPrediction";
  if (dynamic_cast<const C::VaultDown*>(a)) return "Down";
  return "?";
}

// Combines flags by way of int and casts back to the enum, as MakeBody takes a single VaultActions
// value. Obstacle is 1 and over is 2, so the pair gives 3.
VaultActions operator|(VaultActions a, VaultActions b) {
  return static_cast<VaultActions>(static_cast<int>(a) | static_cast<int>(b));
}

class Vaults : public ClimbingWorld {
 protected:
  void SetUp() override { MakeBox("Floor", {0.f, -0.5f, 0.f}, {20.f, 1.f, 20.f}); }

  // A thin block across the way, 0.9 ahead of the origin, 0.8 high.
  engine::GameObject* Obstacle(const std::string& tag, float yaw = 0.f) {
    // Yaw turns the block about its own centre at z = 1. At 0 its front face is at z = 0.9 and its
    // back face at 1.1.
    engine::GameObject* o = MakeBox("Obstacle", {0.f, 0.4f, 1.f}, {6.f, 0.8f, 0.2f}, 0, yaw);
    o->SetTag(tag);
    return o;
  }

  // Keeps the controller's own order, because that order is part of what the tests compare.
  std::vector<std::string> Kinds(const Body& b) {
    std::vector<std::string> out;
    for (const auto& a : b.vaulting->actions) out.push_back(KindOf(a.get()));
    return out;
  }
};

struct ListCase {
  int flags;
  std::vector<std::string> kinds;
};

class ActionLists : public Vaults, public ::testing::WithParamInterface<ListCase> {};

// The flags are bits, one for each action. For 32 | 4 = 36 the list is slide, then jump
// prediction, whatever order the flags were written in, and 127 sets all seven bits.
TEST_P(ActionLists, TheListFollowsTheFlagsInItsFixedOrder) {
  Body b = MakeBody({0.f, 0.f, 0.f}, 0.f, static_cast<VaultActions>(GetParam().flags));
  Frames(1);
  EXPECT_EQ(Kinds(b), GetParam().kinds);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, ActionLists,
    ::testing::Values(ListCase{0, {}},
                      ListCase{127, {"Obstacle", "Over", "Slide", "Reach", "ClimbLedge", "JumpPrediction", "Down"}},
                      ListCase{8 | 16 | 1, {"Obstacle", "Reach", "ClimbLedge"}},
                      ListCase{32 | 4, {"Slide", "JumpPrediction"}}));

TEST_F(Vaults, WithNoActionsNothingEverVaults) {
  Obstacle("Obstacle");
  Body b = MakeBody();
  Frames(2);
  // The block and the key are those that start a vault in the next test. The body made with the
  // default arguments has no action to answer them.
  Press("M");
  Frames(2);
  EXPECT_FALSE(b.hub->isVaulting);
  EXPECT_EQ(b.vaulting->curAction, nullptr);
}

TEST_F(Vaults, TheObstacleVaultComesBeforeTheJumpOverAndCarriesTheBodyToTheLanding) {
  engine::GameObject* wall = Obstacle("Obstacle");
  // Both actions answer the jump key, so the cast below shows that the obstacle vault is asked
  // first.
  Body b = MakeBody({0.f, 0.f, 0.f}, 0.f, VaultActions::Vault_Obstacle | VaultActions::Vault_Over);
  Frames(2);
  Press("M");
  Frames(1);
  ASSERT_TRUE(b.hub->isVaulting);
  auto* vault = dynamic_cast<C::VaultObstacle*>(b.vaulting->curAction);
  ASSERT_NE(vault, nullptr);
  EXPECT_TRUE(b.hub->dummy);
  EXPECT_EQ(b.animator->GetNextState(0).name, "Vaulting");
  EXPECT_NEAR(vault->animLength, 1.2f - 0.1f, 1e-5f) << "the clip's length less the start delay";
  // The block's back face is at z = 1.1, which puts the landing point 0.6 behind it.
  EXPECT_NEAR(vault->targetPos.z, 1.7f, 1e-4f) << "beyond: the block's depth and the landing offset ahead";
  EXPECT_NEAR(vault->targetPos.y, 0.f, 1e-4f);
  EXPECT_NEAR(vault->leftHandPosition.z, 1.f, 1e-4f) << "the middle of the block";
  EXPECT_NEAR(vault->leftHandPosition.y, wall->transform()->position().y + 0.4f, 1e-4f) << "on its top";

  const float started = engine::Time::time();
  ASSERT_TRUE(RunUntil([&] { return !b.hub->isVaulting; }, 3));
  // 1.1 * 1.1 = 1.21 seconds, which is 0.11 more than animLength. The clock starts one frame after
  // the key press, and the tolerance of 0.05 covers whole frames.
  EXPECT_NEAR(engine::Time::time() - started, 1.1f * 1.1f, 0.05f) << "the delay, then the motion";
  EXPECT_FALSE(b.hub->dummy);
  EXPECT_NEAR(b.position().z, 1.7f, 0.05f);
}

TEST_F(Vaults, TheObstacleVaultPlantsTheLeftHandByIK) {
  Obstacle("Obstacle");
  Body b = MakeBody({0.f, 0.f, 0.f}, 0.f, VaultActions::Vault_Obstacle);
  Frames(2);
  Press("M");
  // One frame more than the start itself needs, so the running vault has had a frame in which to
  // set its IK goal.
  Frames(2);
  auto* vault = dynamic_cast<C::VaultObstacle*>(b.vaulting->curAction);
  ASSERT_NE(vault, nullptr);
  EXPECT_FLOAT_EQ(b.animator->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 1.f);
  EXPECT_TRUE(engine::Vec3::Equal(b.animator->GetIKPosition(engine::AvatarIKGoal::LeftHand), vault->leftHandPosition));
}

// One row: the flag value, the turns of block and body, where the feet stand, and whether the
// vault should start. The text in what is printed when a row fails.
struct FaceCase {
  const char* what;
  int flags;
  float obstacleYaw;
  float bodyYaw;
  Vector3 feet;
  bool starts;
};

class Faces : public Vaults, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(Faces, OnlyFrontOrBackFacesMetSquarelyEnoughStartAProbedAction) {
  // Flag value 4 is the slide, which needs its own tag and the drop key. The other rows use the
  // obstacle tag and the jump key.
  Obstacle(GetParam().flags == 4 ? "Slide" : "Obstacle", GetParam().obstacleYaw);
  Body b = MakeBody(GetParam().feet, GetParam().bodyYaw, static_cast<VaultActions>(GetParam().flags));
  Frames(2);
  Press(GetParam().flags == 4 ? "N" : "M");
  Frames(1);
  EXPECT_EQ(b.hub->isVaulting, GetParam().starts) << GetParam().what;
}

// Squareness is the cosine between the body's heading and the face. The jump over refuses 60
// degrees (0.5) and accepts 50 (0.64), so its limit lies between the two. The turned bodies stand
// at z = 0.5, where the face is 0.4 straight ahead and 0.4 / 0.5 = 0.8 away along a 60 degree
// heading; from the origin it would be 1.8.
INSTANTIATE_TEST_SUITE_P(
    Table, Faces,
    ::testing::Values(FaceCase{"obstacle, front face", 1, 0.f, 0.f, {0.f, 0.f, 0.f}, true},
                      FaceCase{"obstacle, back face", 1, 180.f, 0.f, {0.f, 0.f, 0.f}, true},
                      FaceCase{"obstacle, side face", 1, 90.f, 0.f, {0.f, 0.f, 0.f}, false},
                      FaceCase{"over, side face", 2, 90.f, 0.f, {0.f, 0.f, 0.f}, false},
                      FaceCase{"slide, side face", 4, 90.f, 0.f, {0.f, 0.f, 0.f}, false},
                      FaceCase{"obstacle at 60 degrees: no squareness test", 1, 0.f, 60.f, {0.f, 0.f, 0.5f}, true},
                      FaceCase{"over at 60 degrees: cosine 0.5", 2, 0.f, 60.f, {0.f, 0.f, 0.5f}, false},
                      FaceCase{"slide at 60 degrees", 4, 0.f, 60.f, {0.f, 0.f, 0.5f}, false},
                      FaceCase{"over at 50 degrees: cosine 0.64", 2, 0.f, 50.f, {0.f, 0.f, 0.5f}, true}));

TEST_F(Vaults, AnUntaggedObstacleIsRefused) {
  Obstacle("Untagged");
  // Both jump actions are on and the block is in place, so the tag is the reason for the refusal.
  Body b = MakeBody({0.f, 0.f, 0.f}, 0.f, VaultActions::Vault_Obstacle | VaultActions::Vault_Over);
  Frames(2);
  Press("M");
  Frames(1);
  EXPECT_FALSE(b.hub->isVaulting);
}

TEST_F(Vaults, DropStartsOnlyTheSlideWhoseSpeedComesFromThePreviousSlide) {
  Obstacle("Slide");
  Body b = MakeBody({0.f, 0.f, 0.f}, 0.f, VaultActions::Vault_Over | VaultActions::Slide);
  Frames(2);
  Press("M");
  Frames(1);
  EXPECT_FALSE(b.hub->isVaulting) << "jump does not slide";
  Press("N");
  Frames(1);
  auto* slide = dynamic_cast<C::VaultSlide*>(b.vaulting->curAction);
  ASSERT_NE(slide, nullptr);
  EXPECT_FLOAT_EQ(slide->dis, 1.f) << "no previous slide: the factor 1, not an infinite one";
  // The speed factor is also written to the log, here as a bare 1.
  EXPECT_TRUE(Logged("1"));
  EXPECT_FLOAT_EQ(b.animator->GetFloat("AnimSpeed"), 1.f);
  EXPECT_EQ(b.animator->GetNextState(0).name, "Running Slide");
  ASSERT_TRUE(RunUntil([&] { return !b.hub->isVaulting; }, 3));
  EXPECT_TRUE(Logged("HERE"));
  EXPECT_NEAR(b.position().z, 1.7f, 0.1f) << "it ends on the step that passes the end";

  // Back before the block, the next slide's factor is 4 over the last slide's length.
  b.go->transform()->SetPosition({0.f, 0.f, 0.f});
  Frames(2);
  Press("N");
  Frames(1);
  // The same action object runs again, which is how the length of the last slide is still known to
  // it.
  ASSERT_EQ(b.vaulting->curAction, slide);
  // The first slide went from z = 0 to about 1.7, so the factor is 4 / 1.7, about 2.35, and the
  // animator plays at that speed.
  EXPECT_NEAR(slide->dis, 4.f / 1.7f, 1e-3f);
  EXPECT_NEAR(b.animator->GetFloat("AnimSpeed"), 4.f / 1.7f, 1e-3f);
}

class Reaches : public Vaults {
 protected:
  // A tagged block on the reach layer 0.5 ahead whose top stands `top` above the floor.
  engine::GameObject* Block(float top) {
    engine::GameObject* block = MakeBox("Block", {0.f, top * 0.5f, 1.f}, {2.f, top, 1.f}, kReachLayer);
    block->SetTag("Reach");
    return block;
  }
  Body Reacher() {
    Body b = MakeBody({0.f, 0.f, 0.f}, 0.f, VaultActions::Reach);
    b.hub->stepHeight = 0.2f;
    return b;
  }
  // Jumps at a block whose top stands `top` high: the reach it started, or none.
  C::VaultReach* JumpAt(float top, Body& b) {
    // The body is handed back through b and the action as the result. A null result covers both
    // cases, no action at all and an action of another kind, since the cast of a null curAction is
    // null too.
    Block(top);
    b = Reacher();
    Frames(2);
    Press("M");
    Frames(1);
    return dynamic_cast<C::VaultReach*>(b.vaulting->curAction);
  }
};

TEST_F(Reaches, ATopOneAboveTheFeetPlaysReachAndMatchesOverTheWholeState) {
  Body b;
  C::VaultReach* reach = JumpAt(1.f, b);
  ASSERT_NE(reach, nullptr);
  EXPECT_FLOAT_EQ(reach->height, 1.f);
  EXPECT_EQ(b.animator->GetNextState(0).name, "Reach");
  EXPECT_NEAR(reach->targetPos.y, 1.f, 1e-4f);
  ASSERT_TRUE(RunUntil([&] { return b.animation->animState.name == "Reach"; }, 1));
  // The state has only just been entered, and target matching is looked for one frame later.
  Frames(1);
  EXPECT_TRUE(b.animator->isMatchingTarget());
  ASSERT_TRUE(RunUntil([&] { return b.animator->GetCurrentState(0).normalizedTime >= 0.5f; }, 2));
  // The match runs to the end of the state here. With the window of the high reach, which is over
  // by a quarter, the body would already stand at 1.
  EXPECT_LT(b.position().y, 0.95f) << "halfway through the state, halfway up";
  EXPECT_FLOAT_EQ(b.animator->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 0.f) << "no hand IK for a low top";
  ASSERT_TRUE(RunUntil([&] { return b.animator->GetCurrentState(0).normalizedTime >= 1.f; }, 2));
  EXPECT_NEAR(b.position().y, 1.f, 1e-3f);

  // The reach ends once the animator has left its state, and the test causes that itself with this
  // cross-fade. The height is reset then, ready for the next jump.
  b.animator->CrossFade("Idle", 0.2f);
  ASSERT_TRUE(RunUntil([&] { return !b.hub->isVaulting; }, 1));
  EXPECT_FALSE(b.hub->dummy);
  EXPECT_FLOAT_EQ(reach->height, 0.f);
}

TEST_F(Reaches, AHigherTopPlaysReachHighMatchesByAQuarterAndDrivesTheHand) {
  Body b;
  C::VaultReach* reach = JumpAt(1.5f, b);
  ASSERT_NE(reach, nullptr);
  EXPECT_EQ(b.animator->GetNextState(0).name, "Reach High");
  ASSERT_TRUE(RunUntil(
      [&] {
        // The name is checked along with the time, because the progress of the state played before
        // this one could already be past 0.26.
        auto s = b.animator->GetCurrentState(0);
        return s.name == "Reach High" && s.normalizedTime >= 0.26f;
      },
      2));
  EXPECT_NEAR(b.position().y, 1.5f, 1e-3f) << "on the top by a quarter of the state";
  EXPECT_FLOAT_EQ(b.animator->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 1.f);
  EXPECT_TRUE(engine::Vec3::Equal(b.animator->GetIKPosition(engine::AvatarIKGoal::LeftHand), reach->leftHandPosition));
  EXPECT_NEAR(reach->leftHandPosition.y, 1.5f, 1e-4f);
}

TEST_F(Reaches, ATopAboveTheMaximumIsRefused) {
  Body b;
  // A top at 1.5 is still accepted by the test above, so the limit lies between 1.5 and 2.5.
  EXPECT_EQ(JumpAt(2.5f, b), nullptr);
  EXPECT_FALSE(b.hub->isVaulting);
}

TEST_F(Reaches, TheBlockStoodOnIsRefused) {
  // A ramp on the reach layer: the face ahead, its top and the ground underfoot are one collider.
  engine::GameObject* ramp = Create("Ramp");
  ramp->SetLayer(kReachLayer);
  ramp->SetTag("Reach");
  ramp->transform()->SetPosition({0.f, -0.5f, 1.f});
  // The negative pitch lifts the far end, so the top face rises ahead of the body at 40 degrees
  // and can be met by a forward probe.
  ramp->transform()->SetRotation(engine::Quat::Euler(-40.f, 0.f, 0.f));
  ramp->transform()->SetLocalScale({4.f, 1.f, 8.f});
  ramp->AddComponent<engine::BoxCollider>();
  Body b = Reacher();
  b.hub->stepHeight = 0.8f;
  // At z = 2.5 the ramp's top is at about y = 1.41, so the feet start just above the surface.
  b.go->transform()->SetPosition({0.f, 1.42f, 2.5f});
  // Adds the reach layer to the default one. The shift binds tighter than the or, so this is 1 |
  // (1 << kReachLayer). Without it the ramp would not count as ground and the wait below would
  // fail.
  b.package->SetGroundLayer(1 | 1 << kReachLayer);
  ASSERT_TRUE(RunUntil([&] { return b.hub->isGrounded; }, 2));
  Frames(5);
  Press("M");
  Frames(1);
  // Rules out a body that slid off the ramp first, where a refused vault would prove nothing.
  EXPECT_GT(b.position().z, 2.4f) << "still on the ramp";
  EXPECT_FALSE(b.hub->isVaulting);
}

}  // namespace

}  // namespace climbing_test
