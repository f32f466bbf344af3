// The pulley weight platform and the turning wheel.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Puzzles/Mechanical/WeightHandlerTrigger.h"
#include "game/Puzzles/Mechanical/WheelRotation.h"
#include "tests/game/blocks/CarryWorld.h"

namespace game {
namespace {

// A platform at z = 8 whose trigger box covers x from -1.5 to 1.5 and z from 6.5 to 9.5. Tests
// move players and blocks in and out by setting positions, then read _objectCount and the animator
// triggers that follow half a second later.
class PlatformTest : public CarryWorld {
 protected:
  PlatformTest() {
    auto* go = Create("Platform");
    go->transform()->SetPosition({0.f, 0.f, 8.f});
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({3.f, 2.f, 3.f});
    box->SetCenter({0.f, 1.f, 0.f});
    platform = go->AddComponent<WeightHandlerTrigger>();
    platform->_singleColliderSize = {3.f, 2.f, 3.f};
    platform->_singleColliderCenter = {0.f, 1.f, 0.f};
    platform->_doubleColliderSize = {3.5f, 2.f, 3.5f};
    platform->_doubleColliderCenter = {0.f, 1.f, 0.f};
    platform->_crouchTrigger = Create("Crouch");
    platform->_crouchTrigger->SetActive(false);
    platform->Blocker = Create("Blocker");
    platform->_pulleyAnimator = go->AddComponent<engine::Animator>();
    // Closed has no transitions, so nothing consumes a trigger once it is set, and Fired can read
    // it later.
    platform->_pulleyAnimator->SetController(engine::AnimatorController::FromText(
        R"({"parameters": [{"name": "BoxOpen", "type": "Trigger"}, {"name": "PlayerOpen", "type": "Trigger"},
                           {"name": "Close", "type": "Trigger"}],
            "layers": [{"name": "Base", "defaultState": "Closed", "states": [
              {"name": "Closed", "length": 1}]}]})",
        "Pulley"));
    p1->SetTag("Player");
    p2->SetTag("Player");
    // Player 2 waits far outside the box, so the count starts without a second character.
    p2->transform()->SetPosition({20.f, 0.f, 0.f});
    Step();
  }

  // The animator triggers the platform set, in order (a trigger stays set until consumed).
  std::vector<std::string> Fired() {
    // The result follows the order of this list: with two set it reads BoxOpen, PlayerOpen,
    // whichever was set first. GetBool reads a trigger without using it up.
    std::vector<std::string> out;
    for (const char* t : {"BoxOpen", "PlayerOpen", "Close"})
      if (platform->_pulleyAnimator->GetBool(t)) out.emplace_back(t);
    return out;
  }
  // Needed between two phases of a test, or the first trigger would still show up in the second
  // result.
  void ResetTriggers() {
    for (const char* t : {"BoxOpen", "PlayerOpen", "Close"}) platform->_pulleyAnimator->ResetTrigger(t);
  }

  WeightHandlerTrigger* platform = nullptr;
};

TEST_F(PlatformTest, CharacterThenBlockOpensForTheBoxThenForThePlayer) {
  Block block = MakeBlock("Block", {0.f, 0.4f, 2.f});
  // The platform gets the collider of the block's pick-up side, which the end of this test expects
  // to find switched off.
  platform->_boxTriggerHandler.emplace_back(block.trigger->GetComponent<engine::BoxCollider>());
  block.trigger->PerformAction(p1);
  RunFor(1.9);
  ASSERT_EQ(block.body(), nullptr);
  // She stands at z = 7 and holds the block about 0.6 ahead, so both lie inside the 6.5 to 9.5 of
  // the box and count as two.
  p1->transform()->SetPosition({0.f, 0.f, 7.f});  // onto the platform, the block ahead of her
  RunFor(0.1);
  EXPECT_EQ(platform->_objectCount, 2) << "she and the block she carries";
  EXPECT_EQ(p1->transform()->parent(), platform->transform()) << "she rides along";
  RunFor(0.45);
  EXPECT_EQ(platform->_crouchTrigger->activeSelf(), false);
  EXPECT_FALSE(AppConstant::IsTriggered) << "the block was put down 0.5 s after it came";
  // Long enough for the drop to finish. A normal drop gives the pick-up collider back at its end;
  // on the platform it has to stay off, and the block stays a child of the platform.
  RunFor(2.0);
  EXPECT_FALSE(block.trigger->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_EQ(block.handler->transform()->parent(), platform->transform());
  EXPECT_FALSE(platform->Blocker->activeSelf());
}

TEST_F(PlatformTest, TheCountDrivesTheAnimatorHalfASecondLater) {
  p1->transform()->SetPosition({0.f, 0.f, 8.f});
  RunFor(0.1);
  EXPECT_EQ(platform->_objectCount, 1);
  EXPECT_TRUE(Fired().empty());
  // With the first 0.1 s this makes 0.55 s, just past the half second. The count of 1 sets BoxOpen
  // although a character stands there, and the count of 2 below sets PlayerOpen.
  RunFor(0.45);
  EXPECT_EQ(Fired(), std::vector<std::string>{"BoxOpen"}) << "the count alone decides";
  EXPECT_TRUE(platform->_crouchTrigger->activeSelf());
  ResetTriggers();

  MakeBlock("Block", {1.f, 0.4f, 8.f});
  RunFor(0.1);
  EXPECT_EQ(platform->_objectCount, 2);
  RunFor(0.45);
  EXPECT_EQ(Fired(), std::vector<std::string>{"PlayerOpen"});
  EXPECT_FALSE(platform->_crouchTrigger->activeSelf());
}

TEST_F(PlatformTest, TwoCharactersCountOnceAndOneLeavingChangesNothing) {
  p1->transform()->SetPosition({0.f, 0.f, 8.f});
  p2->transform()->SetPosition({1.f, 0.f, 8.f});
  RunFor(0.1);
  EXPECT_EQ(platform->_objectCount, 1);
  EXPECT_TRUE(platform->playerAlreadyPresent);
  // Player 1 is still on the platform, so the single count for characters stays; player 2 is
  // merely released from the platform.
  p2->transform()->SetPosition({20.f, 0.f, 0.f});
  RunFor(0.1);
  EXPECT_EQ(platform->_objectCount, 1);
  EXPECT_EQ(p2->transform()->parent(), nullptr) << "who leaves is set back at the root";
}

TEST_F(PlatformTest, AnUncountedObjectIsStillLevelledWhenItLeaves) {
  p1->transform()->SetPosition({0.f, 0.f, 8.f});
  MakeBlock("A", {1.f, 0.4f, 8.f});
  RunFor(0.1);
  auto* third = Create("Crate");
  third->SetTag("Box");
  third->AddComponent<engine::BoxCollider>();
  // Kinematic, so gravity does not move the crate and it keeps the pose the test gives it.
  third->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  third->transform()->SetPosition({-1.f, 0.5f, 8.f});
  RunFor(0.1);
  EXPECT_EQ(platform->_objectCount, 2);
  // The count is already 2, so the crate was not counted. The test hangs it on the platform and
  // tilts it by hand, then moves it out: leaving clears the parent and the x tilt but keeps the
  // turn of 45 about y, and the count stays 2.
  third->transform()->SetParent(platform->transform(), true);
  third->transform()->SetEulerAngles({20.f, 45.f, 10.f});
  third->transform()->SetPosition({-10.f, 0.5f, 8.f});
  RunFor(0.1);
  EXPECT_EQ(third->transform()->parent(), nullptr);
  EXPECT_NEAR(third->transform()->eulerAngles().x, 0.f, 1e-3f);
  EXPECT_NEAR(third->transform()->eulerAngles().y, 45.f, 1e-3f);
  EXPECT_EQ(platform->_objectCount, 2);
}

// A wheel that turns for 1 s and then rests for 0.5 s, a cycle of 1.5 s, with one stand hanging
// from it.
class WheelTest : public testing_support::SimWorld {
 protected:
  WheelTest() {
    auto* go = Create("Wheel");
    wheel = go->AddComponent<WheelRotation>();
    wheel->wheelProperties.WheelTransform = go->transform();
    wheel->wheelProperties.rotationDuration = 1.f;
    wheel->wheelProperties.rotationdelay = 0.5f;
    stand = Create("Stand", go->transform())->transform();
    // As a child the stand would roll with the wheel, so it has to be turned back for its world
    // angle to stay at 0.
    stand->SetLocalPosition({0.f, 2.f, 0.f});
    wheel->wheelProperties.StandTransforms.emplace_back(stand);
    // The component was added to an active object before its properties were filled in; switching
    // off and on enables it again with them set.
    go->SetActive(false);
    go->SetActive(true);
  }
  float Roll() const { return wheel->transform()->eulerAngles().z; }

  WheelRotation* wheel = nullptr;
  engine::Transform* stand = nullptr;
};

TEST_F(WheelTest, TurnsByItsAnglePausesAndKeepsItsStandsUpright) {
  wheel->StartRotation(90.f);
  // Checks fall at 1.05 and 1.35 s, inside the first rest, and at 2.65 s, inside the second, since
  // the second turn runs from 1.5 to 2.5 s. A reading near 180 there shows that the request for 10
  // degrees changed nothing.
  RunFor(1.05);
  EXPECT_NEAR(Roll(), 90.f, 2.f);
  EXPECT_NEAR(stand->eulerAngles().z, 0.f, 1e-3f);
  RunFor(0.3);
  EXPECT_NEAR(Roll(), 90.f, 2.f) << "pausing";
  wheel->StartRotation(10.f);  // ignored while it turns
  RunFor(1.3);
  EXPECT_NEAR(Roll(), 180.f, 4.f);
  wheel->StopRotation();
  float at = Roll();
  // The third turn would begin at about 3.0 s, within this wait, so an unchanged angle shows that
  // the cycle has really stopped.
  RunFor(1.0);
  EXPECT_NEAR(Roll(), at, 1e-3f);
  EXPECT_FALSE(wheel->wheelProperties.isRotating);
  wheel->StopRotation();  // nothing runs: nothing happens
}

}  // namespace
}  // namespace game
