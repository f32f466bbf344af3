/*
 * Checks LadderAction on one ladder leading up to a platform. Standing in the ladder's trigger
 * volume makes it the current ladder, E gets on, and the vertical axis moves the hero between the
 * bottom and top points. The hero leaves at either end, on Q, or when the action is switched off.
 * Listeners count entries and exits, so the tests can see that events match the state.
 */
#include <gtest/gtest.h>

#include "engine/character/Ladder.h"
#include "engine/character/LadderAction.h"
#include "engine/core/Math.h"
#include "tests/engine/character/CharacterFixture.h"

namespace engine {
using character_test::CharacterFixture;

namespace {

// A ladder up the front of a platform 3 high that starts at z = 2.5; the climber faces +z.
class Ladders : public CharacterFixture {
 protected:
  Ladders() {
    testing_support::MakeBlock("Upper", {0.f, 3.f, 4.f}, {2.f, 3.f, 3.f});
    GameObject* go = Create("Ladder");
    go->transform()->SetPosition({0.f, 0.f, 2.2f});
    auto* volume = go->AddComponent<BoxCollider>();
    volume->SetIsTrigger(true);
    // With the ladder at z = 2.2 the volume spans z = 1.1 to 2.3, so the hero's start at z = 1.5
    // lies inside it.
    volume->SetCenter({0.f, 1.5f, -0.5f});
    volume->SetSize({1.f, 3.5f, 1.2f});
    ladder = go->AddComponent<Ladder>();
    // Bottom and top share x and z, so climbing changes only the height. The exit point lies 1
    // further in, over the platform that starts at z = 2.5.
    ladder->SetPoints(Point("Bottom", {0.f, 0.f, 2.f}), Point("Top", {0.f, 3.f, 2.f}), Point("Exit", {0.f, 3.f, 3.f}));
    action = hero->gameObject()->AddComponent<LadderAction>();
    action->onEnterLadder.AddListener([this] { ++entered; });
    action->onExitLadder.AddListener([this] { ++exited; });
    hero->transform()->SetPosition({0.f, 0.f, 1.5f});
  }
  Transform* Point(const std::string& name, const Vector3& p) {
    GameObject* go = Create(name);
    go->transform()->SetPosition(p);
    return go->transform();
  }
  void Press(KeyCode key) {
    Input::TapKey(key);
    Steps(2);
  }
  Ladder* ladder = nullptr;
  LadderAction* action = nullptr;
  int entered = 0, exited = 0;
};

TEST_F(Ladders, EnterClimbAndStepOffAtTheTop) {
  // The physics steps must report the overlap with the volume before there is a current ladder.
  Steps(3);
  ASSERT_EQ(action->currentLadder(), ladder);
  Press(KeyCode::E);
  ASSERT_TRUE(action->isUsingLadder());
  EXPECT_EQ(entered, 1);
  EXPECT_TRUE(hero->lockMovement());
  // Getting on moves the hero from z = 1.5 to the bottom point at z = 2.
  EXPECT_LT(Vec3::Distance(feet(), {0.f, 0.f, 2.f}), 1e-3f);
  EXPECT_NEAR(hero->transform()->eulerAngles().y, 0.f, 0.1f);

  Input::SetAxis("Vertical", 1.f);
  Seconds(1.f);
  float y = feet().y;
  EXPECT_GT(y, 0.8f);
  EXPECT_LT(y, 1.5f + 1e-3f) << "at most climbSpeed per second";
  EXPECT_NEAR(feet().z, 2.f, 1e-4f);
  EXPECT_NEAR(feet().x, 0.f, 1e-4f);
  // At up to 1.5 per second the full 3 units need about two seconds, and one has passed, so 3 more
  // leave room for the axis ramp.
  ASSERT_TRUE(RunUntil([&] { return !action->isUsingLadder(); }, 3.0));
  EXPECT_EQ(exited, 1);
  EXPECT_FALSE(hero->lockMovement());
  EXPECT_LT(Vec3::Distance(feet(), {0.f, 3.f, 3.f}), 1e-3f) << "stepped off onto the exit point";
  // Releases the stick, or the freed hero would walk on over the platform. The z bounds allow for
  // a short drift while the axis returns to zero.
  Input::SetAxis("Vertical", 0.f);
  Seconds(1.f);
  EXPECT_NEAR(feet().y, 3.f, 1e-3f);
  EXPECT_GT(feet().z, 3.f - 1e-3f);
  EXPECT_LT(feet().z, 5.f);
  EXPECT_TRUE(hero->isGrounded());
}

TEST_F(Ladders, ClimbingDownPastTheBottomGetsOff) {
  Steps(3);
  Press(KeyCode::E);
  Input::SetAxis("Vertical", 1.f);
  Seconds(1.f);
  Input::SetAxis("Vertical", -1.f);
  // Two seconds down after one second up is enough to pass the bottom point, which ends the climb
  // without the exit key.
  Seconds(2.f);
  EXPECT_FALSE(action->isUsingLadder());
  EXPECT_NEAR(feet().y, 0.f, 1e-3f);
  EXPECT_EQ(exited, 1);
}

TEST_F(Ladders, TheExitInputLetsGoMidwayAndTheCharacterFalls) {
  Steps(3);
  Press(KeyCode::E);
  Input::SetAxis("Vertical", 1.f);
  Seconds(1.f);
  // With the stick released the hero drops straight down instead of moving forward after letting
  // go.
  Input::SetAxis("Vertical", 0.f);
  Press(KeyCode::Q);
  EXPECT_FALSE(action->isUsingLadder());
  Seconds(1.5f);
  EXPECT_NEAR(feet().y, 0.f, 1e-3f);
  EXPECT_TRUE(hero->isGrounded());
}

TEST_F(Ladders, EachOfTheThreeInputsLocksOnItsOwn) {
  Steps(3);
  action->enterInput().useInput = false;
  Press(KeyCode::E);
  EXPECT_FALSE(action->isUsingLadder()) << "enter locked";
  // Each lock is tried and then lifted where the next check needs that input, so a refusal can be
  // traced to one lock.
  action->enterInput().useInput = true;
  Press(KeyCode::E);
  ASSERT_TRUE(action->isUsingLadder());

  action->verticalInput().useInput = false;
  Input::SetAxis("Vertical", 1.f);
  Seconds(1.f);
  EXPECT_NEAR(feet().y, 0.f, 1e-4f) << "vertical locked";

  action->exitInput().useInput = false;
  Press(KeyCode::Q);
  EXPECT_TRUE(action->isUsingLadder()) << "exit locked";
  action->exitInput().useInput = true;
  Press(KeyCode::Q);
  EXPECT_FALSE(action->isUsingLadder());
}

TEST_F(Ladders, OutsideTheVolumeThereIsNothingToEnter) {
  hero->transform()->SetPosition({4.f, 0.f, 0.f});
  Steps(3);
  EXPECT_EQ(action->currentLadder(), nullptr);
  Press(KeyCode::E);
  EXPECT_FALSE(action->isUsingLadder());
  // The direct call refuses as well, so the key is not the only thing guarded.
  EXPECT_FALSE(action->EnterLadder());
}

TEST_F(Ladders, SwitchingTheActionOffGetsOffTheLadder) {
  Steps(3);
  Press(KeyCode::E);
  ASSERT_TRUE(action->isUsingLadder());
  action->SetEnabled(false);
  // Read with no step in between: switching off releases the hero and raises the exit event
  // immediately.
  EXPECT_FALSE(action->isUsingLadder());
  EXPECT_FALSE(hero->lockMovement());
  EXPECT_EQ(exited, 1);
}

}  // namespace

}  // namespace engine
