/*
 * Checks FreeClimb on a hero standing in front of one wall: grabbing it, moving over its face,
 * getting up on the top and letting go. The fixture places wall and hero, PressClimb sends the
 * key, and the stick axes then drive the climb. While climbing, the component holds the normal
 * motor through lockMovement, so gravity does not act until it lets go.
 */
#include <gtest/gtest.h>

#include "engine/character/FreeClimb.h"
#include "engine/core/Math.h"
#include "tests/engine/character/CharacterFixture.h"

namespace engine {
using character_test::CharacterFixture;

namespace {

// A wall 3 high and 4 wide whose face is at z = 2.5, in front of a character facing +z.
class FreeClimbing : public CharacterFixture {
 protected:
  FreeClimbing() {
    // The position gives the middle of the top face: 3 down from y = 3 reaches the floor, and half
    // the depth of 2 in front of z = 3.5 puts the face at 2.5.
    testing_support::MakeBlock("Wall", {0.f, 3.f, 3.5f}, {4.f, 3.f, 2.f});
    climb = hero->gameObject()->AddComponent<FreeClimb>();
    hero->transform()->SetPosition({0.f, 0.f, 1.8f});
  }
  // Runs two steps so the tap has been read and acted on before the caller looks. The same press
  // starts a climb or ends one.
  void PressClimb() {
    Input::TapKey(KeyCode::F);
    Steps(2);
  }
  FreeClimb* climb = nullptr;
};

TEST_F(FreeClimbing, SwitchedOffItDoesNotClimbSwitchedOnItDoes) {
  Steps(2);
  climb->SetEnabled(false);
  PressClimb();
  EXPECT_FALSE(climb->isClimbing());
  climb->SetEnabled(true);
  PressClimb();
  ASSERT_TRUE(climb->isClimbing());
  EXPECT_TRUE(hero->lockMovement());
  EXPECT_NEAR(feet().z, 2.5f - 0.4f, 1e-3f) << "held off the wall by wallDistance";
  EXPECT_LT(Vec3::Distance(climb->wallNormal(), {0.f, 0.f, -1.f}), 1e-4f);
}

TEST_F(FreeClimbing, ClimbsAcrossAndUpAndStandsOnTheTop) {
  Steps(2);
  PressClimb();
  ASSERT_TRUE(climb->isClimbing());
  Input::SetAxis("Horizontal", 1.f);
  Seconds(1.f);
  EXPECT_GT(feet().x, 0.5f);
  EXPECT_NEAR(feet().y, 0.f, 1e-3f) << "no gravity on the wall";
  Input::SetAxis("Horizontal", 0.f);
  Input::SetAxis("Vertical", 1.f);
  // Climbing has to end by itself at the top edge; the 5 seconds are only a cap. The stick is
  // released right after, so the hero does not walk on across the top.
  ASSERT_TRUE(RunUntil([&] { return !climb->isClimbing(); }, 5.0));
  Input::SetAxis("Vertical", 0.f);
  EXPECT_NEAR(feet().y, 3.f, 1e-3f) << "over the top it stands on the wall";
  EXPECT_GT(feet().z, 2.5f);
  Seconds(1.f);
  EXPECT_TRUE(hero->isGrounded());
  EXPECT_NEAR(feet().y, 3.f, 1e-3f);
}

TEST_F(FreeClimbing, ItCannotClimbPastTheSideOfTheWall) {
  Steps(2);
  PressClimb();
  // Lifts the hero a little way up the face first, so the sideways move happens on the wall and
  // not at its foot.
  Input::SetAxis("Vertical", 0.5f);
  Seconds(0.5f);
  Input::SetAxis("Vertical", 0.f);
  Input::SetAxis("Horizontal", -1.f);
  Seconds(3.f);
  EXPECT_TRUE(climb->isClimbing());
  // The wall is 4 wide, so its side is at x = -2. Three seconds of holding left must end close to
  // that edge with the climb still going.
  EXPECT_GT(feet().x, -2.1f);
  EXPECT_LT(feet().x, -1.8f);
}

TEST_F(FreeClimbing, LettingGoOrSwitchingOffDropsToTheGround) {
  Steps(2);
  PressClimb();
  Input::SetAxis("Vertical", 1.f);
  Seconds(0.8f);
  Input::SetAxis("Vertical", 0.f);
  // Without some height first, the drop below would prove nothing.
  ASSERT_GT(feet().y, 0.3f);
  climb->SetEnabled(false);
  EXPECT_FALSE(climb->isClimbing());
  EXPECT_FALSE(hero->lockMovement());
  Seconds(1.f);
  EXPECT_NEAR(feet().y, 0.f, 1e-3f);

  climb->SetEnabled(true);
  PressClimb();
  ASSERT_TRUE(climb->isClimbing());
  PressClimb();
  EXPECT_FALSE(climb->isClimbing()) << "a second press lets go";
}

TEST_F(FreeClimbing, NothingToClimbWithoutAWallAhead) {
  // Same distance from the wall, but facing -z, so the wall is behind the hero.
  hero->transform()->SetRotation(Quat::Euler(0.f, 180.f, 0.f));
  Steps(2);
  PressClimb();
  EXPECT_FALSE(climb->isClimbing());
}

}  // namespace

}  // namespace engine
