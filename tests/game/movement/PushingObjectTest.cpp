// The push interaction on the hub: sliding along a clamped axis at one speed whatever the
// deflection, turning in steps that start only at full deflection and respect limits, standing
// still while its control is taken, and ending a linked pulley.
#include <gtest/gtest.h>

#include <cmath>

#include "game/Movement/PullyRotatorController.h"
#include "game/Movement/PushingObject.h"
#include "tests/game/movement/MovementWorld.h"

namespace game {
namespace {

// Drives a pushable block through the hub, with player 1 as the character who walks in and pushes.
// Start() brings the push to its running state, and tests choose the mode, clamp or limits before
// calling it. From there the stick moves or turns the block's body in physics steps, and the two
// event handlers keep the latest value raised and a count. Tests compare those with the body's
// transform, the rotation settings and the character's animator.
class PushingObjectTest : public MovementWorld {
 protected:
  PushingObjectTest() {
    auto* go = Create("Block");
    go->transform()->SetPosition({20.f, 0.f, 20.f});  // away from the characters: no real trigger contact
    go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    push = go->AddComponent<PushingObject>();
    push->inputAction = TriggerAction::GetButtonDown;
    push->playerSelection = PlayerPerformTriggerAction::Both;
    push->pushableObject = Create("Body", go->transform())->transform();
    push->playerTargetPosition = Create("Spot")->transform();
    // Well away from both the block and the origin, so the character is placed by the walk-in and
    // not by standing near the block.
    push->playerTargetPosition->SetPosition({-20.f, 0.f, -20.f});
    push->rotationDirection = RotationDirection::Right;
    push->objectMovementSpeed = 2.f;
    // Keeps the last displacement and counts the events, so a test can check both what was raised
    // and whether anything was.
    push->OnObjectMoved.Subscribe([this](engine::Vector3 d) { moved = d, ++movedEvents; });
    push->OnObjectRotated.Subscribe([this](float h) { rotated = h, ++rotatedEvents; });
  }

  // Player 1 walks in, presses and is in place.
  void Start() {
    h1->OnTriggerEnter(VolumeOf(push));
    Press();
    // Covers the 0.8 s walk-in with 0.05 s to spare; unlike the pulley, the push has no set-up
    // second after it.
    RunFor(0.85);
    ASSERT_TRUE(push->IsPushingObjectEnabled);
  }

  // Selects turning by a fixed angle about the vertical axis. The tests call it before Start(), so
  // the push begins in this mode.
  void StepMode(float angle = 90.f) {
    push->selectInputAction = InputAction::Rotation;
    push->rotationDirection = RotationDirection::Up;
    push->rotationSettings.RotationWithAngle = true;
    push->rotationSettings.RotationAngle = angle;
  }
  float Yaw() const { return push->pushableObject->eulerAngles().y; }
  float Param(const char* name) const { return AnimatorOf(p1)->GetFloat(name); }

  PushingObject* push = nullptr;
  engine::Vector3 moved{0.f, 0.f, 0.f};
  float rotated = 0.f;
  int movedEvents = 0, rotatedEvents = 0;
};

struct SlideCase {
  const char* name;
  float input;
};

class Slides : public PushingObjectTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(Slides, AnyDeflectionMovesAtFullSpeedWhileTheEventReportsTheDeflection) {
  Start();
  float h = GetParam().input;
  Stick(1, h);
  RunFor(0.5);  // the stick has settled
  float x0 = push->pushableObject->localPosition().x;
  // Physics steps are counted because a second of frames need not hold a fixed number of them, and
  // the block moves by a set amount in each.
  int s0 = counter->steps;
  RunFor(1.0);
  int steps = counter->steps - s0;
  float sign = h > 0.f ? 1.f : -1.f;
  // Each step moves the block by 2 x 0.02 = 0.04 in the direction of the sign, so 50 steps make 2
  // units for full and half deflection alike.
  EXPECT_NEAR(push->pushableObject->localPosition().x - x0, sign * 2.f * 0.02f * steps, 1e-4f);
  // At half deflection the event reports 0.02 for a step in which the block moved 0.04.
  EXPECT_NEAR(moved.x, 2.f * h * 0.02f, 1e-6f);
  EXPECT_EQ(moved.y, 0.f);
  EXPECT_NEAR(Param("InputVertical"), h, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Slides,
                         ::testing::Values(SlideCase{"Full", 1.f}, SlideCase{"Half", 0.5f}, SlideCase{"HalfBack", -0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PushingObjectTest, AtTheClampTheBlockStaysAndTheMagnitudeFallsToZero) {
  push->clampMax = 1.f;
  Start();
  Stick(1, 1.f);
  // At 2 units per second the block has gone 0.4 at most, so it is still short of the clamp at 1.
  RunFor(0.2);
  EXPECT_GT(Param("InputMagnitude"), 0.f);
  RunFor(1.0);
  EXPECT_FLOAT_EQ(push->pushableObject->localPosition().x, 1.f);
  EXPECT_EQ(Param("InputMagnitude"), 0.f);
  // The sound follows the held stick and not the movement, so it goes on while the block stands at
  // its clamp.
  EXPECT_TRUE(CranePlays());
  Stick(1, -1.f);
  RunFor(0.5);
  EXPECT_LT(push->pushableObject->localPosition().x, 1.f);
  // The magnitude carries the direction: moving back gives a negative value.
  EXPECT_LT(Param("InputMagnitude"), 0.f);
  Stick(1, 0.f);
  RunFor(0.5);
  EXPECT_EQ(Param("InputMagnitude"), 0.f);
  EXPECT_FALSE(CranePlays());
}

TEST_F(PushingObjectTest, AStepStartsOnlyAtFullDeflection) {
  StepMode();
  Start();
  Stick(1, 0.99f);
  RunFor(2.0);
  EXPECT_FALSE(push->isRotating);
  EXPECT_EQ(push->rotationSettings.CurrentRotation, 0.f);
  EXPECT_NEAR(Yaw(), 0.f, 1e-3f);
  EXPECT_GT(rotatedEvents, 0);
  EXPECT_FLOAT_EQ(rotated, 0.99f);  // the raw input is raised all the same
}

TEST_F(PushingObjectTest, ADefaultStepTurnsNinetyDegreesInThreeSecondsThenRestsOneSecond) {
  StepMode();
  Start();
  Stick(1, 1.f);
  ASSERT_TRUE(RunUntil([&] { return push->isRotating; }, 1.0));
  // Letting go at once shows that a started step runs to its end without the stick, and it keeps a
  // second step from following the first.
  Stick(1, 0.f);
  EXPECT_TRUE(CranePlays());
  EXPECT_FLOAT_EQ(SoundVolume(), 0.5f);
  EXPECT_FLOAT_EQ(Param("InputMagnitude"), 1.f);  // animationSpeed while turning
  RunFor(2.9);
  // CurrentRotation is added in one go when the step ends. At 2.9 of 3 s the body has already
  // turned about 87 degrees while the total still reads 0.
  EXPECT_EQ(push->rotationSettings.CurrentRotation, 0.f);
  EXPECT_GT(Yaw(), 80.f);
  RunFor(0.15);
  EXPECT_EQ(push->rotationSettings.CurrentRotation, 90.f);
  EXPECT_NEAR(Yaw(), 90.f, 1e-3f);
  EXPECT_EQ(Param("InputMagnitude"), 0.f);
  EXPECT_TRUE(push->isRotating);  // resting
  // This is 3.95 s after the start, just before the 3 s turn and the 1 s rest are over; the next
  // run passes 4 s.
  RunFor(0.9);
  EXPECT_TRUE(push->isRotating);
  RunFor(0.15);
  EXPECT_FALSE(push->isRotating);
}

TEST_F(PushingObjectTest, ALimitedStepIsTakenOnceMoreThenRefused) {
  StepMode();
  push->rotationSettings.IsRotationLimited = true;
  // The total starts at 90, so one step reaches 180 and is allowed; the next would make 270 and is
  // refused.
  push->rotationSettings.CurrentRotation = 90.f;
  push->rotationSettings.MaxRotationAngle = 180.f;
  Start();
  Stick(1, 1.f);  // held throughout
  RunFor(4.6);
  EXPECT_EQ(push->rotationSettings.CurrentRotation, 180.f);
  RunFor(0.5);
  EXPECT_FALSE(push->isRotating);
  RunFor(3.0);
  EXPECT_EQ(push->rotationSettings.CurrentRotation, 180.f);
  // Only the total was preset, not the body, so the body shows just the one step it really took.
  EXPECT_NEAR(Yaw(), 90.f, 1e-3f);
}

TEST_F(PushingObjectTest, ContinuousTurnsStopAtTheLimit) {
  push->selectInputAction = InputAction::Rotation;
  push->rotationDirection = RotationDirection::Up;
  push->rotationSettings.IsRotationLimited = true;
  push->rotationSettings.MaxRotationAngle = 30.f;
  Start();
  Stick(1, 1.f);
  RunFor(2.0);
  EXPECT_LE(push->rotationSettings.CurrentRotation, 30.f);
  // The turn may stop a little short of the limit but by less than one degree, and it may never
  // pass it.
  EXPECT_GT(push->rotationSettings.CurrentRotation, 29.f);
  EXPECT_NEAR(Yaw(), push->rotationSettings.CurrentRotation, 1e-3f);
}

TEST_F(PushingObjectTest, WhileItsControlIsTakenNothingMoves) {
  Start();
  // While this flag is true the block ignores the stick, although the push itself stays enabled.
  push->IsPushingControlEnabled = true;
  movedEvents = 0;
  Stick(1, 1.f);
  RunFor(1.0);
  EXPECT_EQ(push->pushableObject->localPosition().x, 0.f);
  EXPECT_EQ(movedEvents, 0);
  EXPECT_EQ(Param("InputVertical"), 0.f);
  EXPECT_FALSE(CranePlays());
  push->IsPushingControlEnabled = false;
  // The stick was held all along, so movement picks up as soon as the flag is cleared.
  RunFor(0.2);
  EXPECT_GT(push->pushableObject->localPosition().x, 0.f);
}

TEST_F(PushingObjectTest, ADeflectionEndsALinkedRunningPulleyWithinTwoPhysicsSteps) {
  auto* pulleyObject = Create("Pulley");
  pulleyObject->transform()->SetPosition({-20.f, 0.f, 20.f});
  pulleyObject->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  auto* pulley = pulleyObject->AddComponent<PullyRotatorController>();
  pulley->_inputAction = TriggerAction::GetButtonDown;
  pulley->_playerSelection = PlayerPerformTriggerAction::Player_2;
  push->pullyRotatorController = pulley;
  Control(p2);
  h2->OnTriggerEnter(VolumeOf(pulley));
  Press();
  RunFor(1.9);
  ASSERT_TRUE(pulley->isPullyControllerEnabled);
  // Player 2 stays on the running pulley while control passes to player 1, who then starts the
  // push.
  Control(p1);
  Start();
  Stick(1, 1.f);
  int deflected = 0;
  while (pulley->isPullyControllerEnabled && deflected < 5) {
    NextPhysicsStep();
    // Counts just the physics steps in which the push sees a deflection, so the time the stick
    // takes to come through is not held against the limit of two.
    if (std::fabs(push->GetSelectedJoystickInput()) > 0.01f) ++deflected;
  }
  EXPECT_FALSE(pulley->isPullyControllerEnabled);
  EXPECT_LE(deflected, 2);
  EXPECT_EQ(players->player2Data.playerActionState, PlayerActionState::Free);
  EXPECT_TRUE(players->player2Data.controller->enabled());
  EXPECT_TRUE(push->IsPushingObjectEnabled);  // the push goes on
}

TEST_F(PushingObjectTest, TheButtonReleasesTheCharacterThatCameInAfterASwitchDuringTheWalkIn) {
  h1->OnTriggerEnter(VolumeOf(push));
  Press();
  RunFor(0.3);
  hub->OnClickControlChange();  // to player 2 mid walk-in
  // Together with the 0.3 s before the switch this is 0.9 s, past the end of the walk-in.
  RunFor(0.6);
  ASSERT_TRUE(push->IsPushingObjectEnabled);
  // Player 2 is the controlled character now, yet the press has to release player 1, who did the
  // pushing.
  Press();
  EXPECT_FALSE(push->IsPushingObjectEnabled);
  EXPECT_EQ(players->player1Data.playerActionState, PlayerActionState::Free);
  EXPECT_TRUE(players->player1Data.controller->enabled());
  EXPECT_EQ(p1->transform()->parent(), nullptr);
  // The animator enters its stop state on its next update, hence the extra frame.
  Step();
  EXPECT_EQ(AnimatorOf(p1)->GetCurrentState(0).name, "StopPushAndPull");
}

}  // namespace
}  // namespace game
