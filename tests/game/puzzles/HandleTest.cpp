// Joystick handles: stepped turns at full deflection only, the track-action cooldown, limits,
// clamped slides, the pulley hand-off; the L-shaped rotator's delay and cancel; the crane.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "game/Movement/PullyRotatorController.h"
#include "game/Puzzles/Mechanical/CraneTrigger.h"
#include "game/Puzzles/Mechanical/GearMover.h"
#include "game/Puzzles/Mechanical/LShapeRotator.h"
#include "game/Puzzles/Mechanical/RotatingObject.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace game {
namespace {

// Drives joystick handles and a crane through simulated input and checks the angles, positions,
// sounds and log lines that result. The template fixture builds the same handle and wheel for two
// handle types, and the crane has a fixture of its own. A handle test sets its limits and
// durations first, then calls TakeHold, and only then moves the stick, because input counts once
// the handle is held. Input is smoothed and takes 1/3 s from rest to full deflection, so most
// waiting times are that ramp plus the turns expected after it.
template <class H>
class HandleWorld : public PuzzleWorld {
 protected:
  HandleWorld() {
    auto* go = Create("Handle");
    box = go->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    handle = go->template AddComponent<H>();
    handle->inputAction = TriggerAction::GetButtonDown;
    handle->playerSelection = PlayerPerformTriggerAction::Both;
    handle->selectInputAction = InputAction::Rotation;
    handle->PlayerJoystick = game::PlayerJoystick::Horizontal;
    handle->rotationDirection = game::RotationDirection::Up;
    handle->pushableObject = Create("Wheel")->transform();
    // One step lets the handle start with its wheel and settings in place; the tests change
    // rotationSettings after this.
    Step();
  }

  // Player 1 takes hold and is in place.
  void TakeHold() {
    h1->OnTriggerEnter(box);
    Press();
    // Covers the time the player needs to get into place; the flag checked next is what tells that
    // the handle is held.
    RunFor(0.85);
    // ASSERT returns from this helper only, so the calling test still runs on after a failure
    // here.
    ASSERT_TRUE(handle->IsPushingObjectEnabled);
  }
  float Yaw() const { return handle->pushableObject->eulerAngles().y; }

  engine::BoxCollider* box = nullptr;
  H* handle = nullptr;
};

using RotatingObjectTest = HandleWorld<RotatingObject>;
using LShapeRotatorTest = HandleWorld<LShapeRotator>;

TEST_F(RotatingObjectTest, SteppedTurnsStartOnlyAtFullDeflectionUntilALimitRefuses) {
  auto& s = handle->rotationSettings;
  s.RotationWithAngle = true;
  s.RotationAngle = 90.f;
  s.RotationDuration = 0.3f;
  s.IsRotationLimited = true;
  s.MinRotationAngle = -180.f;
  s.MaxRotationAngle = 180.f;
  TakeHold();
  // The smoothed value settles at 0.99, just short of full, so a whole second must pass without a
  // turn.
  Hold(p1, "H", 0.99f);
  RunFor(1.0);
  EXPECT_NEAR(Yaw(), 0.f, 1e-3f);
  EXPECT_EQ(s.CurrentRotation, 0.f);

  Hold(p1, "H", 1.f);
  // Two turns of 0.3 s bring the counter to 90 and then 180; a third would make 270, past the
  // maximum of 180.
  RunFor(3.0);  // steps follow each other until the limit refuses the third
  EXPECT_EQ(s.CurrentRotation, 180.f);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(0.f, Yaw()), 180.f, 1e-2f);
  EXPECT_FALSE(handle->isRotating);
  Hold(p1, "H", 0.f);
  RunFor(0.5);
  Hold(p1, "H", -1.f);
  // Full deflection lasts only about 0.07 s here, less than the 0.3 s turn, so a second turn back
  // cannot start before the stick is let go: 180 - 90 = 90.
  RunFor(0.4);  // full deflection after 1/3 s: one turn back starts
  Hold(p1, "H", 0.f);
  RunFor(0.5);
  EXPECT_EQ(s.CurrentRotation, 90.f);
}

// With a turn shorter than the cooldown, the turns started inside the cooldown after a track action
// are applied at once, without an action.
TEST_F(RotatingObjectTest, InsideTheCooldownTurnsApplyAtOnceWithoutTrackActions) {
  auto* mover = Create("Track")->AddComponent<GearMover>();
  GearMover::PathSegment start, next;
  // The handle turns Wheel and not Ring, so Ring stays short of its 90 degrees and a MoveNext that
  // is sent leaves the log line the test counts.
  next.requiredTrack = Create("Ring")->transform();
  next.requiredAngle = 90.f;
  mover->pathSegments = {start, next};
  handle->gearMover = mover;
  handle->positiveInputTrackAction = TrackAction::MoveNext;
  auto& s = handle->rotationSettings;
  s.RotationWithAngle = true;
  s.RotationDuration = 0.1f;
  TakeHold();
  Hold(p1, "H", 1.f);
  RunFor(0.4);  // full deflection after 1/3 s, then one timed turn
  EXPECT_EQ(engine::Log::Count("Track Ring not aligned for NEXT."), 1);
  // The timed turn runs from about 0.33 s to 0.43 s, so it may still be under way at 0.4 s. One
  // turn of 90 alone would not pass the strict bound below.
  float afterFirst = s.CurrentRotation;
  RunFor(0.1);
  EXPECT_GT(s.CurrentRotation, afterFirst + 90.f) << "instant turns, one per physics step";
  EXPECT_EQ(engine::Log::Count("Track Ring not aligned for NEXT."), 1);
  RunFor(0.6);
  EXPECT_GE(engine::Log::Count("Track Ring not aligned for NEXT."), 2) << "past the cooldown a turn sends again";
}

TEST_F(RotatingObjectTest, AContinuousHandleAtItsMaximumRefusesOnlyPositiveInput) {
  auto& s = handle->rotationSettings;
  s.IsRotationLimited = true;
  s.MinRotationAngle = -30.f;
  s.MaxRotationAngle = 30.f;
  // Only the counter is put at the maximum while the wheel still stands at 0, so a yaw of 0
  // afterwards shows that positive input turned nothing.
  s.CurrentRotation = 30.f;
  TakeHold();
  Hold(p1, "H", 1.f);
  RunFor(0.5);
  EXPECT_EQ(s.CurrentRotation, 30.f);
  EXPECT_NEAR(Yaw(), 0.f, 1e-3f);
  Hold(p1, "H", -1.f);
  RunFor(0.5);
  EXPECT_LT(s.CurrentRotation, 30.f);
}

TEST_F(RotatingObjectTest, ASlideStaysAtItsClampWhileMovesAreStillReported) {
  handle->selectInputAction = InputAction::Movement;
  handle->rotationDirection = game::RotationDirection::Right;
  handle->clamDirection = Axis::X;
  handle->clampMin = -1.f;
  handle->clampMax = 2.f;
  int reported = 0;
  // Adds one for each report with a positive x, so the count can go on rising while the position
  // stands at the clamp.
  handle->OnObjectMoved.Subscribe([&](engine::Vector3 v) { reported += v.x > 0.f; });
  TakeHold();
  Hold(p1, "H", 0.5f);  // half deflection slides at full speed
  RunFor(1.0);
  EXPECT_NEAR(handle->pushableObject->localPosition().x, 2.f, 1e-4f);
  int before = reported;
  RunFor(0.2);
  EXPECT_GT(reported, before);
  EXPECT_NEAR(handle->pushableObject->localPosition().x, 2.f, 1e-4f);
}

TEST_F(RotatingObjectTest, ThePulleyLinkArmsOnOneStepAndEndsThePulleyOnALaterOne) {
  auto* pully = Create("Pulley")->AddComponent<PullyRotatorController>();
  pully->isPullyControllerEnabled = true;
  handle->pullyRotatorController = pully;
  TakeHold();
  RunFor(0.05);  // no input: every step arms the link
  EXPECT_TRUE(handle->isActionPerform);
  EXPECT_TRUE(pully->isPullyControllerEnabled);
  Hold(p1, "H", 1.f);
  // After 0.1 s the smoothed input is only about 0.3, so ending the pulley does not wait for full
  // deflection.
  RunFor(0.1);
  EXPECT_FALSE(pully->isPullyControllerEnabled);
}

TEST_F(LShapeRotatorTest, SteppedTurnsAreSpacedByTheirDelay) {
  auto& s = handle->rotationSettings;
  s.RotationWithAngle = true;
  s.RotationDuration = 0.2f;
  s.Rotationdelay = 1.f;
  TakeHold();
  Hold(p1, "H", 1.f);
  // The first turn ends near 0.53 s. With the 1 s wait after it, the second runs from about 1.53 s
  // to 1.73 s, between the checks at 1.4 s and 1.8 s.
  RunFor(0.6);  // full deflection at 1/3 s, one turn of 0.2 s
  EXPECT_EQ(s.CurrentRotation, 90.f);
  EXPECT_TRUE(handle->isRotating) << "busy for the delay";
  RunFor(0.8);
  EXPECT_EQ(s.CurrentRotation, 90.f);
  RunFor(0.4);
  EXPECT_EQ(s.CurrentRotation, 180.f);
}

TEST_F(LShapeRotatorTest, KeyMCancelsATurnBackToItsStart) {
  auto& s = handle->rotationSettings;
  s.RotationWithAngle = true;
  s.RotationDuration = 1.f;
  TakeHold();
  Hold(p1, "H", 1.f);
  RunFor(0.8);  // half a turn in
  // The stick is let go before the key, since holding it at full deflection would ask for another
  // turn once this one is cancelled.
  Hold(p1, "H", 0.f);
  EXPECT_GT(std::fabs(engine::Mathf::DeltaAngle(0.f, Yaw())), 20.f);
  engine::Input::TapKey(engine::KeyCode::M);
  RunFor(1.2);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(0.f, Yaw()), 0.f, 1e-2f);
  EXPECT_EQ(s.CurrentRotation, 0.f);
  EXPECT_FALSE(handle->isRotating);
  EXPECT_EQ(handle->smoothedVerticalInput, 0.f);
}

TEST_F(LShapeRotatorTest, OnlyFullSmoothedDeflectionPlaysTheCrank) {
  TakeHold();
  Hold(p1, "H", 0.5f);
  RunFor(0.5);
  EXPECT_FALSE(Sounds("crane_rotate"));
  // From 0.5 the ramp needs only half its usual time, about 0.17 s, so the sound has time to start
  // within the wait.
  Hold(p1, "H", 1.f);
  RunFor(0.5);
  EXPECT_TRUE(Sounds("crane_rotate"));
  Hold(p1, "H", 0.f);
  RunFor(0.5);
  EXPECT_FALSE(Sounds("crane_rotate"));
}

// The three moving parts are separate transforms, so each clamp can be read alone, and the seat
// stands away from the origin as the place the player is attached to.
class CraneTest : public PuzzleWorld {
 protected:
  CraneTest() {
    auto* go = Create("Crane");
    box = go->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    crane = go->AddComponent<CraneTrigger>();
    crane->inputAction = TriggerAction::GetButtonDown;
    crane->playerSelection = PlayerPerformTriggerAction::Both;
    crane->craneMidArea = Create("Mid")->transform();
    crane->craneArm = Create("Arm")->transform();
    crane->craneHandle = Create("Hook")->transform();
    crane->playerTransformPosition = Create("Seat")->transform();
    crane->playerTransformPosition->SetPosition({3.f, 0.f, 1.f});
    Step();
  }
  engine::BoxCollider* box = nullptr;
  CraneTrigger* crane = nullptr;
};

TEST_F(CraneTest, TheSeatTakesHalfASecondThenBothAxesDriveTheClampedParts) {
  h1->OnTriggerEnter(box);
  Press();
  EXPECT_EQ(p1->transform()->parent(), crane->playerTransformPosition.Get());
  // Parenting happens at the press, but control comes later: 0.45 s is short of the half second
  // and 0.45 + 0.1 = 0.55 s is past it.
  RunFor(0.45);
  EXPECT_FALSE(crane->_isCraneControllerEnable);
  RunFor(0.1);
  EXPECT_TRUE(crane->_isCraneControllerEnable);
  EXPECT_EQ(Milestones("Level_4_Objective_1_Crane"), 1);

  Hold(p1, "V", 1.f);
  Hold(p1, "H", 1.f);
  // Long enough for all three angles to reach their clamps at 45 and -45, so the result does not
  // depend on the turning speed.
  RunFor(4.0);
  EXPECT_NEAR(crane->currentYRotationOfCraneMid, 45.f, 1e-4f);
  EXPECT_NEAR(crane->currentXRotationOfCraneArm, -45.f, 1e-4f);
  EXPECT_NEAR(crane->currentXRotationOfCraneHandle, -45.f, 1e-4f);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(0.f, crane->craneMidArea->localEulerAngles().y), 45.f, 1e-2f);
  EXPECT_TRUE(Sounds("crane_rotate"));

  // The horizontal axis stays held at 1, so the sound must change although input has not stopped.
  Hold(p1, "V", 0.f);
  RunFor(1.0);
  EXPECT_TRUE(Sounds("Mirror Rotate")) << "only the horizontal value at full deflection";

  Control(p2);  // the other one is controlled at the press: the one in the seat is freed
  Press();
  EXPECT_FALSE(crane->_isCraneControllerEnable);
  EXPECT_EQ(p1->transform()->parent(), nullptr);
  EXPECT_EQ(players->player1Data.playerActionState, PlayerActionState::Free);
  EXPECT_NEAR(crane->currentYRotationOfCraneMid, 45.f, 1e-4f) << "the crane keeps its angles";
}

}  // namespace
}  // namespace game
