// Followers of the push handles and their volumes: path stones, waypoint movers, L-shape
// followers, stop volumes, the two pole checks and the hurdle wheel.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenClip.h"
#include "game/Movement/PushingObject.h"
#include "game/Puzzles/Mechanical/GearBlockerRotateOrMoveWithPushingObject.h"
#include "game/Puzzles/Mechanical/GearMovementController.h"
#include "game/Puzzles/Mechanical/GearPuzzleCompletionEvent.h"
#include "game/Puzzles/Mechanical/GearRotator.h"
#include "game/Puzzles/Mechanical/HurdleRotator.h"
#include "game/Puzzles/Mechanical/LShapeRotator.h"
#include "game/Puzzles/Mechanical/StopGearTrigger.h"
#include "game/Puzzles/Mechanical/TimedObjectTriggerCheck.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace game {
namespace {

// Drives the objects that react to a push handle and checks their flags, positions and tween
// state. The fixture builds one handle; TakeHold starts a real interaction on it, and a follower
// that subscribes while that interaction runs then gets its deflection through OnObjectRotated.
// Where the handle itself does not matter, tests call HandleObjectRotated or the trigger methods
// directly with chosen values. The last two tests need no handle and build on PuzzleWorld alone.
class FollowerTest : public PuzzleWorld {
 protected:
  FollowerTest() {
    auto* go = Create("PushHandle");
    handleBox = go->AddComponent<engine::BoxCollider>();
    handleBox->SetIsTrigger(true);
    push = go->AddComponent<PushingObject>();
    push->inputAction = TriggerAction::GetButtonDown;
    push->playerSelection = PlayerPerformTriggerAction::Both;
    push->selectInputAction = InputAction::Rotation;
    push->PlayerJoystick = game::PlayerJoystick::Vertical;
    Step();
  }
  // Starts an interaction without moving anyone: the trigger entry is called by hand on h2 for p2
  // and on h1 for any other player, then the button is pressed and 0.85 s pass. The ASSERT leaves
  // just this helper when it fails, so the calling test would still run on.
  void TakeHold(engine::GameObject* player) {
    Control(player);
    (player == p2 ? h2 : h1)->OnTriggerEnter(handleBox);
    Press();
    RunFor(0.85);
    ASSERT_TRUE(push->IsPushingObjectEnabled);
  }

  // A stone on a 2 s path from x 0 to x 10.
  GearMovementController* MakeStone() {
    auto* stone = Create("Stone");
    stone->SetActive(false);  // the clip's fields are scene data: set before it wakes
    stone->SetTag("Stone");
    stone->AddComponent<engine::BoxCollider>();
    auto* path = stone->AddComponent<engine::TweenClip>();
    path->kind = engine::TweenClipKind::Move;
    path->endValue = {10.f, 0.f, 0.f};
    path->duration = 2.f;
    // Linear ease keeps the speed at 10 units in 2 s, or 5 units a second, so distances can be
    // worked out from elapsed time.
    path->ease = engine::Ease::Linear;
    path->autoPlay = false;
    // The path is driven both ways, so the tween has to outlive a finished run.
    path->autoKill = false;
    auto* controller = stone->AddComponent<GearMovementController>();
    controller->pathTweenClip = path;
    controller->pushingObjects.emplace_back(push);
    // The stone wakes here, after the clip and the controller are both filled in.
    stone->SetActive(true);
    return controller;
  }

  engine::BoxCollider* handleBox = nullptr;
  PushingObject* push = nullptr;
};

TEST_F(FollowerTest, AStoneFollowsThePushFromThreeTenthsOfDeflection) {
  GearMovementController* stone = MakeStone();
  TakeHold(p1);
  // This has to follow TakeHold: with no interaction running, subscribing finds no handle and
  // currentPushingObject stays empty.
  stone->OnSubscribeEvent();
  ASSERT_EQ(stone->currentPushingObject.Get(), push);
  Hold(p1, "V", 1.f);
  RunFor(0.6);
  // At 5 units a second, 0.6 s would give at most 3 units; the bound of 1 leaves room for a slow
  // start.
  EXPECT_GT(stone->transform()->position().x, 1.f);
  Hold(p1, "V", 0.f);
  RunFor(0.5);
  // Taken once the stone has paused, as the reference for the check after the loop.
  float at = stone->transform()->position().x;
  EXPECT_FALSE(stone->pathTweenClip->tween().isPlaying()) << "no deflection: paused";
  struct Case {
    float input;
    bool forward, backward;
  };
  // The threshold is inclusive on both sides: 0.3 and -0.3 drive the stone, 0.2 and -0.2 do not.
  // The order matters too, because -0.2 comes right after a driving 0.3 and so shows that a small
  // deflection clears the forward flag and pauses the tween.
  for (const Case& c : {Case{0.2f, false, false}, Case{0.3f, true, false}, Case{-0.2f, false, false},
                        Case{-0.3f, false, true}}) {
    SCOPED_TRACE(c.input);
    stone->HandleObjectRotated(c.input);
    EXPECT_EQ(stone->IsMovingForward, c.forward);
    EXPECT_EQ(stone->IsMovingBackward, c.backward);
    EXPECT_EQ(stone->pathTweenClip->tween().isPlaying(), c.forward || c.backward);
    if (c.backward) {
      EXPECT_TRUE(stone->pathTweenClip->tween().isBackwards());
    }
  }
  // No frame runs inside the loop, so even the cases that start the tween leave the stone where it
  // was.
  EXPECT_NEAR(stone->transform()->position().x, at, 1e-4f);
}

TEST_F(FollowerTest, SubscribingTwiceReactsTwiceAndNothingRunningSubscribesNothing) {
  auto* rotator = Create("Cart")->AddComponent<GearRotator>();
  // With rotation off, the distance moved is the one effect measured here.
  rotator->allowRotation = false;
  auto* target = Create("Target")->transform();
  // The waypoint is far enough away that no step arrives at it, which keeps the steps equal in
  // length.
  target->SetPosition({100.f, 0.f, 0.f});
  rotator->waypoints.emplace_back(target);
  rotator->pushingObjects.emplace_back(push);
  rotator->OnSubscribeEvent();  // no interaction runs: none
  EXPECT_FALSE(rotator->currentPushingObject);
  TakeHold(p1);
  rotator->OnSubscribeEvent();
  push->OnObjectRotated.Raise(1.f);
  float once = rotator->transform()->position().x;
  rotator->OnSubscribeEvent();
  push->OnObjectRotated.Raise(1.f);
  // With a step of d, the first raise puts the cart at d. The second raise reaches two
  // subscriptions and moves it 2d further, to 3d, so the difference is twice the first distance.
  EXPECT_NEAR(rotator->transform()->position().x - once, 2.f * once, 1e-4f);
}

TEST_F(FollowerTest, AWaypointMoverFinishesItsWayBeforeTurningBack) {
  auto* rotator = Create("Cart")->AddComponent<GearRotator>();
  rotator->moveSpeed = 1.f;
  for (float x : {1.f, 2.f}) {
    auto* point = Create("Point")->transform();
    point->SetPosition({x, 0.f, 0.f});
    rotator->waypoints.emplace_back(point);
  }
  // The cart stands between the two waypoints, at 1.5, and is heading for index 1 at x 2.
  rotator->currentWaypointIndex = 1;
  rotator->transform()->SetPosition({1.5f, 0.f, 0.f});
  // At speed 1 a step covers about 0.02. Some 15 steps bring the cart from 1.5 to 1.8, within 0.2
  // of waypoint 1, where the index drops to 0. The remaining steps lead back by about 0.1, to
  // around 1.7, which is still beyond the start.
  for (int i = 0; i < 20; ++i) rotator->HandleObjectRotated(-1.f);  // 20 steps of 0.02 s backwards
  EXPECT_GT(rotator->transform()->position().x, 1.5f) << "still heading for waypoint 1";
  EXPECT_EQ(rotator->currentWaypointIndex, 0) << "within 0.2 of it: now the previous one";
}

TEST_F(FollowerTest, AStopVolumeClosesTheWayTheStoneCameUntilAPolePasses) {
  GearMovementController* stone = MakeStone();
  auto* stop = Create("Stop")->AddComponent<StopGearTrigger>();
  auto* stoneBox = stone->GetComponent<engine::BoxCollider>();
  auto* pole = Create("Pole");
  pole->SetTag("Pole");
  auto* poleBox = pole->AddComponent<engine::BoxCollider>();

  // The arguments are forward and backward. The stop volume closes the direction the stone is
  // moving in when it enters, so this state has to be set before the entry.
  stone->SetMovementState(true, false);
  stop->OnTriggerEnter(stoneBox);
  EXPECT_FALSE(stone->CanMoveForward);
  EXPECT_TRUE(stone->CanMoveBackward) << "it can still go back";
  EXPECT_TRUE(stop->ShouldTrigger);
  stone->HandleObjectRotated(1.f);
  EXPECT_FALSE(stone->IsMovingForward);
  // The accepted push leaves the stone in the backward state, which is why the forward state is
  // set again before its next entry.
  stone->HandleObjectRotated(-1.f);
  EXPECT_TRUE(stone->IsMovingBackward);

  // A pole entering reopens the closed direction and raises pathEnable, which holds until the pole
  // leaves.
  stop->OnTriggerEnter(poleBox);
  EXPECT_TRUE(stone->CanMoveForward);
  EXPECT_TRUE(stop->pathEnable);
  stone->SetMovementState(true, false);
  stop->OnTriggerEnter(stoneBox);  // while a pole passes: no change
  EXPECT_TRUE(stone->CanMoveForward);
  stop->OnTriggerExit(poleBox);
  EXPECT_FALSE(stop->pathEnable);

  // The mirrored case, with the pole gone: a stone arriving backwards closes the backward way, and
  // its own exit reopens it and makes the volume forget the stone.
  stone->SetMovementState(false, true);
  stop->OnTriggerEnter(stoneBox);
  EXPECT_FALSE(stone->CanMoveBackward);
  stop->OnTriggerExit(stoneBox);
  EXPECT_TRUE(stone->CanMoveBackward);
  EXPECT_FALSE(stop->controller);
  EXPECT_FALSE(stop->ShouldTrigger);
}

TEST_F(FollowerTest, TwoPolesCompleteOnceAndTheOneInsideLetsGo) {
  auto* completion = Create("Completion")->AddComponent<GearPuzzleCompletionEvent>();
  completion->pushingObject = push;
  completion->completionCam = Create("FenceCamera");
  // The camera starts off, so its active state later shows whether the completion ran.
  completion->completionCam->SetActive(false);
  TimedObjectTriggerCheck* checks[2];
  engine::BoxCollider* boxes[2];
  for (int i = 0; i < 2; ++i) {
    auto* go = Create("Check");
    boxes[i] = go->AddComponent<engine::BoxCollider>();
    boxes[i]->SetIsTrigger(true);
    checks[i] = go->AddComponent<TimedObjectTriggerCheck>();
    checks[i]->GearPuzzleCompletion = completion;
    // A reference is needed here: the assignments below must reach the slot inside the completion,
    // not a copy.
    auto& slot = i == 0 ? completion->TimedObjectTriggerCheck_1 : completion->TimedObjectTriggerCheck_2;
    slot.TimedObjectTriggerCheck = checks[i];
    slot.collider = boxes[i];
  }
  auto* pole = Create("Pole");
  pole->SetTag("Pole");
  auto* poleBox = pole->AddComponent<engine::BoxCollider>();
  // Player 2 holds the handle, so the release at the end has to find whoever is inside rather than
  // assume player 1.
  TakeHold(p2);

  // One collider stands in for both poles. What counts is that each check has been entered, not
  // that two different objects did it.
  checks[0]->OnTriggerEnter(poleBox);
  EXPECT_FALSE(completion->completionCam->activeSelf()) << "one pole does nothing";
  checks[1]->OnTriggerEnter(poleBox);
  EXPECT_TRUE(completion->completionCam->activeSelf());
  EXPECT_FALSE(boxes[0]->enabled());
  EXPECT_FALSE(boxes[1]->enabled());
  EXPECT_EQ(Milestones("Level_4_Objective_2_GearPuzzle"), 1);
  RunFor(1.05);
  EXPECT_FALSE(completion->completionCam->activeSelf());
  EXPECT_FALSE(push->IsPushingObjectEnabled);
  EXPECT_EQ(players->player2Data.playerActionState, PlayerActionState::Free);
}

TEST_F(PuzzleWorld, LShapeFollowersTurnWithTheirRotator) {
  auto* rotator = Create("L")->AddComponent<LShapeRotator>();
  auto* blocker = Create("Blocker")->AddComponent<GearBlockerRotateOrMoveWithPushingObject>();
  blocker->lShapeRotator = rotator;
  GearBlockerRotateOrMoveWithPushingObject::LockBaseTransformProperties smooth, stepped;
  smooth.TransformObjects.TransformObject = Create("Smooth")->transform();
  smooth.TransformObjects.RotationDirection = game::RotationDirection::Up;
  smooth.TransformObjects.Speed = 10.f;
  stepped.TransformObjects.TransformObject = Create("Stepped")->transform();
  stepped.TransformObjects.RotationDirection = game::RotationDirection::Up;
  stepped.TransformObjects.RotateLimitProperties.RotationWithAngle = true;
  stepped.TransformObjects.RotateLimitProperties.RotationDuration = 0.2f;
  stepped.TransformObjects.RotateLimitProperties.Rotationdelay = 0.1f;
  stepped.TransformObjects.EnableParticle = true;
  stepped.TransformObjects.Particle = Create("Spark");
  // The vector takes copies, so state that changes at run time, such as isRotating and
  // CurrentRotation, has to be read from the blocker's entries. The local structs still refer to
  // the same scene objects, so their transforms can be read directly.
  blocker->lockBaseTransformProperties = {smooth, stepped};
  blocker->OnSubscribeEvent();

  rotator->OnObjectRotated.Raise(0.5f);
  // The test itself leaves the spark as created, so its being off here is the blocker's doing.
  // Half a deflection does not start the stepped follower.
  EXPECT_FALSE(blocker->lockBaseTransformProperties[1].TransformObjects.Particle->activeSelf());
  rotator->OnObjectRotated.Raise(1.f);
  EXPECT_TRUE(blocker->lockBaseTransformProperties[1].TransformObjects.isRotating);
  EXPECT_TRUE(blocker->lockBaseTransformProperties[1].TransformObjects.Particle->activeSelf());
  // The step needs 0.1 s of delay and 0.2 s of turning, 0.3 s in all; 0.4 s leaves a margin.
  RunFor(0.4);
  EXPECT_FALSE(blocker->lockBaseTransformProperties[1].TransformObjects.isRotating);
  EXPECT_EQ(blocker->lockBaseTransformProperties[1].TransformObjects.RotateLimitProperties.CurrentRotation, 90.f);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(0.f, stepped.TransformObjects.TransformObject->eulerAngles().y), 90.f, 1e-2f);
  // The smooth follower has no fixed step, so just the direction of its turn is checked.
  EXPECT_GT(smooth.TransformObjects.TransformObject->eulerAngles().y, 0.f);
}

TEST_F(PuzzleWorld, AHurdleTurnedFourTimesStopsAt360) {
  auto* hurdle = Create("Hurdle")->AddComponent<HurdleRotator>();
  hurdle->teethAlignedAngle = 0.f;
  for (int i = 0; i < 4; ++i) {
    hurdle->RotateClockwise();
    // If this call counted, eight turns of 90 would leave the target at 720 instead of 360.
    hurdle->RotateClockwise();  // ignored while turning
    RunFor(0.6);
    EXPECT_FALSE(hurdle->isRotating);
  }
  // The target adds up through 90, 180, 270 and 360 and is not wrapped to 0, so the alignment
  // check has to treat 360 as equal to the aligned angle 0.
  EXPECT_EQ(hurdle->targetAngle, 360.f);
  EXPECT_TRUE(hurdle->IsTeethAligned());
  // One turn back leads to 270, a quarter turn away from alignment.
  hurdle->RotateCounterClockwise();
  RunFor(0.6);
  EXPECT_FALSE(hurdle->IsTeethAligned());
}

}  // namespace
}  // namespace game
