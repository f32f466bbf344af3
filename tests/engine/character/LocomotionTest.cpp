/*
 * Checks the character's motor: finding the ground, speed from input, jumping, crouching, locks
 * and the values sent to the Animator. Tests set axes or call the hero directly, run fixed steps,
 * then read the feet or the speed. Axes and motor both ramp up, so HoldForward waits a second and
 * speeds are measured once they are steady. Where it can, a test compares with the hero's own
 * speed and height settings, so retuning those does not break it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/character/CharacterFixture.h"

namespace engine {
using character_test::CharacterFixture;

namespace {

class Locomotion : public CharacterFixture {
 protected:
  // Full stick forward and enough time for the axis and the motor to reach it.
  void HoldForward(float value = 1.f) {
    // The axis stays held after the return, so callers measure while still moving and must set it
    // to 0 to stop.
    Input::SetAxis("Vertical", value);
    Seconds(1.f);
  }
  // Highest feet height over the next `seconds`.
  float Peak(float seconds) {
    // Starts from the current height and looks after each step. The true top can fall between two
    // steps, which is one reason callers allow a small tolerance.
    float best = feet().y;
    for (int i = 0; i < static_cast<int>(seconds / Time::fixedDeltaTime()); ++i) {
      Steps(1);
      best = std::max(best, feet().y);
    }
    return best;
  }
};

// Runs the same landing test once per ground check method, so both must give the same resting
// height and distance.
class GroundChecks : public Locomotion, public ::testing::WithParamInterface<GroundCheckMethod> {};

TEST_P(GroundChecks, AFallingCharacterLandsWithItsFeetOnTheGround) {
  hero->SetGroundCheck(GetParam());
  hero->transform()->SetPosition({0.f, 2.f, 0.f});
  Steps(2);
  EXPECT_FALSE(hero->isGrounded());
  // The two steps have already let the hero fall a little, which the wider tolerance takes up.
  EXPECT_NEAR(hero->groundDistance(), 2.f, 0.05f);
  Seconds(1.f);
  EXPECT_TRUE(hero->isGrounded());
  EXPECT_NEAR(feet().y, 0.f, 1e-3f);
  EXPECT_NEAR(hero->groundDistance(), 0.f, 1e-3f);
  EXPECT_EQ(hero->groundHit().collider.Get(), floor);
  Seconds(1.f);
  EXPECT_NEAR(feet().y, 0.f, 1e-3f) << "it stays on the ground";
}

INSTANTIATE_TEST_SUITE_P(RayAndSphere, GroundChecks,
                         ::testing::Values(GroundCheckMethod::Ray, GroundCheckMethod::Sphere));

TEST_F(Locomotion, OnlyTheGroundLayersCountAsGround) {
  floor->gameObject()->SetLayer(4);
  Seconds(0.5f);
  EXPECT_FALSE(hero->isGrounded()) << "the floor is solid but not on the ground layers";
  // The mask has one bit per layer: 1 for layer 0 plus 16 for layer 4 gives 17, so the old ground
  // layer still counts.
  hero->SetGroundLayer((1 << 0) | (1 << 4));
  Seconds(0.5f);
  EXPECT_TRUE(hero->isGrounded());
}

TEST_F(Locomotion, RunsOnFullInputWalksOnHalfOrByDefaultAndFacesTheWayItGoes) {
  Steps(2);
  HoldForward(1.f);
  EXPECT_NEAR(MeasureSpeed(), hero->runningSpeed(), 1e-2f);
  EXPECT_NEAR(hero->inputMagnitude(), 1.f, 1e-4f);
  HoldForward(0.5f);
  EXPECT_NEAR(MeasureSpeed(), hero->walkSpeed(), 1e-2f);
  hero->SetWalkByDefault(true);
  HoldForward(1.f);
  EXPECT_NEAR(MeasureSpeed(), hero->walkSpeed(), 1e-2f);
  // Walking by default halves the strength, so a full stick now reads the same 0.5 as a
  // half-pressed one.
  EXPECT_NEAR(hero->inputMagnitude(), 0.5f, 1e-4f);
  EXPECT_GT(feet().z, 3.f);
  EXPECT_NEAR(feet().y, 0.f, 1e-3f);

  // Forward is cleared first, so the hero turns fully to the side and not to a diagonal. Facing -x
  // reads as 270, since the angle is given from 0 to 360.
  Input::SetAxis("Vertical", 0.f);
  Input::SetAxis("Horizontal", -1.f);
  Seconds(1.f);
  EXPECT_NEAR(hero->transform()->eulerAngles().y, 270.f, 0.5f) << "turned to face -x";
  EXPECT_LT(hero->moveDirection().x, -0.99f);
}

TEST_F(Locomotion, InputIsReadRelativeToTheCamera) {
  GameObject* cam = Create("Cam");
  cam->transform()->SetRotation(Quat::Euler(30.f, 90.f, 0.f));  // looking down along +x
  hero->SetCameraTransform(cam->transform());
  Steps(2);
  HoldForward(1.f);
  Vector3 before = feet();
  // At 50 steps a second this is half a second, hence the factor 0.5 on the running speed below.
  Steps(25);
  Vector3 d = feet() - before;
  EXPECT_NEAR(d.x, hero->runningSpeed() * 0.5f, 1e-2f);
  EXPECT_NEAR(d.z, 0.f, 1e-3f);
  EXPECT_NEAR(d.y, 0.f, 1e-3f) << "the camera's pitch does not lift the character";
}

TEST_F(Locomotion, JumpAndBigJumpPeakAtTheirHeights) {
  Steps(5);
  ASSERT_TRUE(hero->isGrounded());
  hero->Jump();
  // Jump takes effect during the call; both flags have changed before any step runs.
  EXPECT_TRUE(hero->isJumping());
  EXPECT_FALSE(hero->isGrounded());
  // The time window covers rise and landing, so the checks after it see a hero back on the ground.
  EXPECT_NEAR(Peak(1.5f), hero->jumpHeight(), 0.005f);
  EXPECT_TRUE(hero->isGrounded());
  EXPECT_FALSE(hero->isJumping());
  EXPECT_NEAR(feet().y, 0.f, 1e-3f);

  hero->BigJump();
  EXPECT_NEAR(Peak(2.5f), hero->bigJumpHeight(), 0.005f);
  EXPECT_TRUE(hero->isGrounded());
}

TEST_F(Locomotion, NoJumpInTheAirOrWhileCrouching) {
  Steps(5);
  hero->Jump();
  Steps(10);
  ASSERT_FALSE(hero->isGrounded());
  EXPECT_FALSE(hero->CanJump());
  // In free flight the vertical speed only drops, so a value above this one would mean the second
  // jump had pushed the hero up.
  float vy = hero->rigidbody()->velocity().y;
  hero->Jump();
  Steps(1);
  EXPECT_LT(hero->rigidbody()->velocity().y, vy) << "a second jump in the air does nothing";
  // Waits for the landing, so crouching is what blocks the next jump and not being in the air.
  Seconds(1.5f);
  hero->ToggleCrouch();
  EXPECT_FALSE(hero->CanJump());
  hero->Jump();
  EXPECT_FALSE(hero->isJumping());
}

TEST_F(Locomotion, TheJumpButtonJumpsOnlyWhileTheJumpInputActs) {
  Steps(5);
  // The same tap is sent twice and only this flag differs, so the flag alone explains the two
  // results.
  input->jumpInput().useInput = false;
  EXPECT_FALSE(input->JumpConditions());
  Input::TapButton("Jump");
  Steps(3);
  EXPECT_FALSE(hero->isJumping());
  input->jumpInput().useInput = true;
  EXPECT_TRUE(input->JumpConditions());
  Input::TapButton("Jump");
  Steps(3);
  EXPECT_TRUE(hero->isJumping());
  EXPECT_GT(feet().y, 0.05f);
}

TEST_F(Locomotion, EachMovementAxisLocksOnItsOwn) {
  Steps(2);
  // Both sticks stay fully pushed to the end of the test; only the locks change which of them
  // moves the hero.
  input->horizontalInput().useInput = false;
  Input::SetAxis("Horizontal", 1.f);
  Input::SetAxis("Vertical", 1.f);
  Seconds(1.f);
  Vector3 before = feet();
  Steps(25);
  EXPECT_NEAR(feet().x, before.x, 1e-4f);
  EXPECT_GT(feet().z - before.z, 1.f);
  input->verticalInput().useInput = false;
  Seconds(1.f);
  EXPECT_LT(MeasureSpeed(), 1e-3f) << "both axes locked: the character comes to a stop";
  input->horizontalInput().useInput = true;
  Seconds(1.f);
  before = feet();
  Steps(25);
  EXPECT_GT(feet().x - before.x, 1.f);
}

TEST_F(Locomotion, CrouchLowersTheCapsuleAndSlowsTheCharacter) {
  auto* capsule = hero->capsuleCollider();
  Steps(2);
  hero->ToggleCrouch();
  EXPECT_TRUE(hero->isCrouching());
  // Crouching cuts the top to 60 percent, 1.8 to 1.08, and leaves the bottom at 0.3. The height
  // therefore goes from 1.5 to 0.78 and the centre from 1.05 down to 0.69, so height and centre
  // must change together or the capsule would leave its place.
  EXPECT_NEAR(capsule->center().y + capsule->height() * 0.5f, 1.8f * 0.6f, 1e-4f);
  EXPECT_NEAR(capsule->center().y - capsule->height() * 0.5f, 0.3f, 1e-4f) << "the bottom stays";
  HoldForward(1.f);
  EXPECT_NEAR(MeasureSpeed(), hero->crouchSpeed(), 1e-2f);
  EXPECT_NEAR(hero->inputMagnitude(), 0.5f, 1e-4f);
  hero->ToggleCrouch();
  EXPECT_FALSE(hero->isCrouching());
  EXPECT_NEAR(capsule->center().y + capsule->height() * 0.5f, 1.8f, 1e-4f);
  // Forward is still held, so the hero speeds up from crouching to running without new input.
  Seconds(0.5f);
  EXPECT_NEAR(MeasureSpeed(), hero->runningSpeed(), 1e-2f);
}

TEST_F(Locomotion, AutoWalkGoesAlongTheFacingWhateverTheInputSays) {
  hero->transform()->SetRotation(Quat::Euler(0.f, 90.f, 0.f));
  // With both axes locked, movement can come only from the automatic walk, here towards +x because
  // of the yaw of 90.
  input->verticalInput().useInput = false;
  input->horizontalInput().useInput = false;
  Steps(2);
  hero->SetAutoWalkForward(true, 0.5f);
  Seconds(1.f);
  EXPECT_NEAR(MeasureSpeed(), hero->walkSpeed(), 1e-2f);
  EXPECT_GT(feet().x, 1.f);
  EXPECT_NEAR(feet().z, 0.f, 1e-3f);
  hero->SetAutoWalkForward(false);
  Seconds(1.f);
  EXPECT_LT(MeasureSpeed(), 1e-3f);
}

TEST_F(Locomotion, StopHaltsAtOnceAndALockedMotorHoldsThePose) {
  Steps(2);
  HoldForward(1.f);
  // The checks below come before any step. The stick is still forward, so a step would start
  // building speed again.
  hero->Stop();
  EXPECT_EQ(hero->smoothedInput(), Vector3(0.f));
  EXPECT_EQ(hero->inputMagnitude(), 0.f);
  EXPECT_EQ(hero->rigidbody()->velocity(), Vector3(0.f));
  Input::SetAxis("Vertical", 0.f);
  hero->SetLockMovement(true);
  // Placed 2 above the floor so that gravity would show if the locked motor still applied it.
  hero->transform()->SetPosition({3.f, 2.f, 3.f});
  Seconds(1.f);
  EXPECT_LT(Vec3::Distance(feet(), {3.f, 2.f, 3.f}), 1e-4f) << "no gravity, no movement while held";
  hero->SetLockMovement(false);
  Seconds(1.5f);
  EXPECT_TRUE(hero->isGrounded());
  EXPECT_NEAR(feet().y, 0.f, 1e-3f);
}

TEST_F(Locomotion, ADeadCharacterIgnoresItsInput) {
  Steps(2);
  hero->SetCurrentHealth(0.f);
  HoldForward(1.f);
  EXPECT_LT(MeasureSpeed(), 1e-3f);
  // The stick was never released, so coming back to life is enough to make the hero move.
  hero->ResetHealth();
  Seconds(0.5f);
  EXPECT_GT(MeasureSpeed(), 3.f);
}

TEST_F(Locomotion, WalkingOffALedgeFallsAndLandsBelow) {
  floor->gameObject()->transform()->SetPosition({0.f, -0.5f, -19.f});  // the floor ends at z = 1
  testing_support::MakeBlock("Below", {0.f, -3.f, 10.f});
  Steps(2);
  HoldForward(1.f);
  // Together with HoldForward's second this gives 1.5 seconds, which must cover the run to the
  // edge and the drop of 3.
  Seconds(0.5f);
  EXPECT_TRUE(hero->isGrounded());
  EXPECT_NEAR(feet().y, -3.f, 1e-3f);
}

TEST_F(Locomotion, WritesTheLocomotionParametersToTheAnimator) {
  // One looping state is enough, because the test reads back parameters and never a pose.
  auto controller = AnimatorController::FromText(R"({
    "parameters": [
      {"name": "InputHorizontal", "type": "Float"}, {"name": "InputVertical", "type": "Float"},
      {"name": "InputMagnitude", "type": "Float"}, {"name": "GroundDistance", "type": "Float"},
      {"name": "IsGrounded", "type": "Bool"}, {"name": "IsCrouching", "type": "Bool"}],
    "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true}]}]
  })", "Locomotion");
  auto* anim = hero->gameObject()->AddComponent<Animator>();
  anim->SetController(controller);
  Steps(2);
  HoldForward(0.5f);
  EXPECT_NEAR(anim->GetFloat("InputVertical"), 0.5f, 1e-4f);
  EXPECT_NEAR(anim->GetFloat("InputHorizontal"), 0.f, 1e-4f);
  EXPECT_NEAR(anim->GetFloat("InputMagnitude"), 0.5f, 1e-4f);
  EXPECT_NEAR(anim->GetFloat("GroundDistance"), 0.f, 1e-3f);
  EXPECT_TRUE(anim->GetBool("IsGrounded"));
  hero->ToggleCrouch();
  // The crouch flag reaches the Animator during a step, while the reset below writes its zeros
  // directly and is read without one.
  Steps(1);
  EXPECT_TRUE(anim->GetBool("IsCrouching"));
  hero->ResetInputAnimatorParameters();
  EXPECT_EQ(anim->GetFloat("InputVertical"), 0.f);
  EXPECT_EQ(anim->GetFloat("InputMagnitude"), 0.f);
  EXPECT_EQ(Errors(), 0);
}

}  // namespace

}  // namespace engine
