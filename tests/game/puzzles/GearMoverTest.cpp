// The gear track: the action-to-pair table, refused pairs and their shake, blocked entries, the
// alignment and snap rules, moves on and back, the completion and the key cooldown.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/TweenClip.h"
#include "game/Puzzles/Mechanical/GearMover.h"
#include "game/Puzzles/Mechanical/GearPuzzleCompletion.h"
#include "game/Puzzles/Mechanical/RotatingObject.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace game {
namespace {

using Blocked = GearMover::TrackRotationOption::BlockedRotation;

// Builds one gear track with three rings and four path segments, then drives it through
// GearMover's own calls and, in one test, through the number keys. Rings are set and read by their
// local z angle. Turns and moves take time, so a test has to let the clock run before it reads a
// final angle, position or segment index.
class GearMoverTest : public PuzzleWorld {
 protected:
  GearMoverTest() {
    auto* go = Create("GearTrack");
    // The track stays inactive while the rings, the gear and the segments are filled in, so the
    // mover wakes with its setup complete.
    go->SetActive(false);
    mover = go->AddComponent<GearMover>();
    for (auto [ring, name] : {std::pair{&l1, "L1"}, std::pair{&l2, "L2"}, std::pair{&l3, "L3"}})
      *ring = Create(name, go->transform())->transform();
    mover->L1 = l1;
    mover->L2 = l2;
    mover->L3 = l3;
    mover->gear = Create("Gear", go->transform())->transform();
    // Four segments: the start, then one per ring, each entered at the ring's 90.
    float x = 0.f;
    // The null entry stands for the start segment, which gets no waypoint, ring or angle. The cast
    // gives it the pointer type of the others, as the list needs one common type. L1, L2 and L3
    // then lead to x 1, 2 and 3.
    for (engine::Transform* ring : {static_cast<engine::Transform*>(nullptr), l1, l2, l3}) {
      GearMover::PathSegment segment;
      if (ring) {
        x += 1.f;
        auto* point = Create("Point", go->transform())->transform();
        point->SetPosition({x, 0.f, 0.f});
        segment.waypoints.emplace_back(point);
        segment.requiredTrack = ring;
        segment.requiredAngle = 90.f;
      }
      // A ring without an option in the current segment is refused, so each segment lists all
      // three. L3 comes last, which the test that removes an option with pop_back relies on.
      for (engine::Transform* r : {l1, l2, l3}) {
        GearMover::TrackRotationOption option;
        option.track = r;
        segment.allowedRotations.push_back(option);
      }
      mover->pathSegments.push_back(segment);
    }
    go->SetActive(true);
  }

  // Negative turns read as their positive equal: a ring turned by -90 from 0 gives 270.
  static float Z(const engine::Transform* ring) { return ring->localEulerAngles().z; }
  void SetZ(engine::Transform* ring, float z) { ring->SetLocalEulerAngles({0.f, 0.f, z}); }
  // Long enough for a turn or a shake to end.
  void Settle() { RunFor(0.6); }
  // Returns a reference into the mover's own vector, so a change made through it takes effect on
  // the track. Adding or removing options of that segment can leave the reference dangling. Asking
  // for a ring with no option throws, which fails the test at once.
  GearMover::TrackRotationOption& OptionOf(int segment, engine::Transform* ring) {
    for (auto& o : mover->pathSegments[segment].allowedRotations)
      if (o.track.Get() == ring) return o;
    throw std::runtime_error("no option");
  }
  // An entry refuses a turn when the ring's angle, the signed amount and the action all match.
  void Block(int segment, engine::Transform* ring, float z, float input, TrackAction action) {
    OptionOf(segment, ring).blockedCombinations.push_back(Blocked{z, input, action});
  }

  GearMover* mover = nullptr;
  engine::Transform *l1 = nullptr, *l2 = nullptr, *l3 = nullptr;
};

TEST_F(GearMoverTest, EachActionTurnsItsPairOppositeWays) {
  struct Case {
    TrackAction action;
    float z1, z2, z3;
  };
  // The expected angles show the signs. RotateL1L2CW gives L1 +90 and L2 -90, read as 270;
  // RotateL2L3CW gives L2 -90 and L3 +90. L2 thus turns by -90 in both CW actions and by +90 in
  // both CCW ones.
  const Case cases[] = {
      {TrackAction::RotateL1L2CW, 90, 270, 0},
      {TrackAction::RotateL1L2CCW, 270, 90, 0},
      {TrackAction::RotateL2L3CW, 0, 270, 90},
      {TrackAction::RotateL2L3CCW, 0, 90, 270},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.action));
    // Each case starts from 0, otherwise the angles of the one before would add up.
    for (auto* r : {l1, l2, l3}) SetZ(r, 0.f);
    mover->PerformTrackAction(c.action);
    // This lands in the middle of the turn, when the mover must report that it is rotating.
    RunFor(0.25);
    EXPECT_TRUE(mover->AnyTrackRotating());
    Settle();
    EXPECT_NEAR(Z(l1), c.z1, 1e-3f);
    EXPECT_NEAR(Z(l2), c.z2, 1e-3f);
    EXPECT_NEAR(Z(l3), c.z3, 1e-3f);
  }
}

TEST_F(GearMoverTest, ARefusedRingBlocksThePairAndShakesAlone) {
  // The amount is -90 although the action is a CW one, because L2 turns against L1.
  Block(0, l2, 0.f, -90.f, TrackAction::RotateL1L2CW);
  mover->PerformTrackAction(TrackAction::RotateL1L2CW);
  EXPECT_TRUE(Logged("Blocked rotation on L2 at Z=0 by -90° for action RotateL1L2CW"));
  EXPECT_TRUE(Logged("❌ Blocked: Either L1 or L2 cannot rotate with action RotateL1L2CW"));
  RunFor(0.1);
  EXPECT_NEAR(Z(l1), 0.f, 1e-3f) << "the ring that passed does not turn";
  // The shake leans towards the refused turn. The angle reads about 350 here, and DeltaAngle turns
  // that into -10.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(0.f, Z(l2)), -10.f, 1.f) << "the refused one shakes";
  RunFor(0.2);
  EXPECT_NEAR(Z(l2), 0.f, 0.05f);
  EXPECT_FALSE(mover->AnyTrackRotating());
}

TEST_F(GearMoverTest, ABlockedEntryMatchesOnlyItsOwnActionAndAmount) {
  Block(0, l2, 0.f, -90.f, TrackAction::RotateL1L2CW);
  mover->PerformTrackAction(TrackAction::RotateL1L2CCW);  // L2 by +90: another amount and action
  Settle();
  EXPECT_NEAR(Z(l2), 90.f, 1e-3f);
  // L2 has to stand at the blocked angle 0 again. Left at 90, it would miss the entry by its
  // angle, and the next action would prove nothing about the action comparison.
  SetZ(l2, 0.f);
  SetZ(l1, 0.f);
  mover->PerformTrackAction(TrackAction::RotateL2L3CW);  // L2 by -90, but another action
  Settle();
  EXPECT_NEAR(Z(l2), 270.f, 1e-3f);
}

TEST_F(GearMoverTest, BlockedEntriesDoNotWrapAt360) {
  // The entry at 359.5 and the ring at 0.2 are 0.7 apart round the circle but 359.3 apart by plain
  // subtraction. The turn goes ahead, so the comparison does not go round; the ring reaches 90.2
  // and snaps to 90.
  Block(0, l1, 359.5f, 90.f, TrackAction::RotateL1L2CW);
  SetZ(l1, 0.2f);
  mover->PerformTrackAction(TrackAction::RotateL1L2CW);
  Settle();
  EXPECT_NEAR(Z(l1), 90.f, 1e-3f);
  // Entry angles are brought into the range from 0 to 360 first: -270 + 360 = 90, the angle L1 now
  // has. The second turn is refused; had it run, L1 would stand at 180.
  Block(0, l1, -270.f, 90.f, TrackAction::RotateL1L2CW);  // -270 reads as 90
  mover->PerformTrackAction(TrackAction::RotateL1L2CW);
  Settle();
  EXPECT_NEAR(Z(l1), 90.f, 1e-3f);
}

TEST_F(GearMoverTest, NinetyAlignsWithMinus270And450) {
  SetZ(l1, 90.f);
  struct Case {
    float target;
    bool aligned;
  };
  // Whole turns drop out: 450 - 360 = 90 and -270 + 360 = 90. A target 0.9 away still counts as
  // aligned and one 1.5 away does not, so the tolerance lies between them.
  for (const Case& c : {Case{90, true}, Case{-270, true}, Case{450, true}, Case{90.9f, true}, Case{91.5f, false},
                        Case{270, false}}) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(mover->IsTrackAligned(l1, c.target), c.aligned);
  }
  SetZ(l1, 359.6f);
  EXPECT_TRUE(mover->IsTrackAligned(l1, 0.f)) << "alignment goes the short way round";
}

TEST_F(GearMoverTest, AFinishedTurnSnapsHalvesToEven) {
  struct Case {
    float from, turn, snapped;
  };
  // The end angle goes to the nearest multiple of 90, with halves to the even one. -45 + 90 = 45
  // is half a step and goes to 0; 45 + 90 = 135 is one and a half steps and goes to 180; 10 + 90 =
  // 100 goes to 90. Rounding halves up would give 90 in the first case.
  for (const Case& c : {Case{-45, 90, 0}, Case{45, 90, 180}, Case{10, 90, 90}, Case{0, -90, 270}}) {
    SCOPED_TRACE(c.from);
    SetZ(l3, c.from);
    mover->RotateTrackSmooth(l3, c.turn);
    Settle();
    EXPECT_NEAR(Z(l3), c.snapped, 1e-3f);
  }
}

TEST_F(GearMoverTest, MovesNeedTheRingAlignedAndTheLastArrivalCompletesOnce) {
  // A move forward checks the ring of the segment being entered, so from segment 0 it asks for L1.
  mover->MoveToNextSegment();
  EXPECT_TRUE(Logged("Track L1 not aligned for NEXT."));
  EXPECT_EQ(mover->currentSegmentIndex, 0);
  // All three rings are aligned now, so the later moves need no turn in between.
  for (auto* r : {l1, l2, l3}) SetZ(r, 90.f);
  mover->MoveToNextSegment();
  EXPECT_TRUE(mover->isMoving);
  // Had this been accepted, L1 would have left 90 and the angle check below would fail.
  mover->PerformTrackAction(TrackAction::RotateL1L2CW);  // refused while travelling
  RunFor(1.0);
  EXPECT_EQ(mover->currentSegmentIndex, 1);
  EXPECT_NEAR(Z(l1), 90.f, 1e-3f);
  EXPECT_NEAR(mover->gear->position().x, 1.f, 1e-4f);

  // Back from segment 1: its own ring and angle, its waypoints reversed, to segment 0.
  SetZ(l1, 0.f);
  mover->MoveToPreviousSegment();
  EXPECT_TRUE(Logged("Track L1 not aligned for PREVIOUS."));
  SetZ(l1, 90.f);
  mover->MoveToPreviousSegment();
  RunFor(1.0);
  EXPECT_EQ(mover->currentSegmentIndex, 0);

  // Three moves lead from 0 through 1 and 2 to 3, and just the last arrival logs the end.
  for (int i = 0; i < 3; ++i) {
    mover->MoveToNextSegment();
    RunFor(1.0);
  }
  EXPECT_EQ(mover->currentSegmentIndex, 3);
  EXPECT_EQ(engine::Log::Count("Gear reached the end!"), 1);
  mover->MoveToNextSegment();  // on the last segment: nothing
  RunFor(1.0);
  EXPECT_EQ(engine::Log::Count("Gear reached the end!"), 1);
}

TEST_F(GearMoverTest, ARingWithoutAnOptionIsRefused) {
  mover->pathSegments[0].allowedRotations.pop_back();  // L3
  // L2 still has its option and would pass, yet it stays at 0: a pair turns when both its rings
  // may turn, or not at all.
  mover->PerformTrackAction(TrackAction::RotateL2L3CW);
  EXPECT_TRUE(Logged("No rotation option found for track L3"));
  Settle();
  EXPECT_NEAR(Z(l2), 0.f, 0.05f);
}

TEST_F(GearMoverTest, KeyOneTwiceWithinTheCooldownTurnsThePairOnce) {
  engine::Input::TapKey(engine::KeyCode::Alpha1);
  RunFor(0.55);  // the turn has ended, the cooldown (0.6 s) has not
  engine::Input::TapKey(engine::KeyCode::Alpha1);
  RunFor(0.6);
  // Had the second tap counted, L1 would already stand at 180.
  EXPECT_NEAR(Z(l1), 90.f, 1e-3f);
  // This tap comes 1.15 s after the first, past the cooldown, and adds the second quarter turn.
  engine::Input::TapKey(engine::KeyCode::Alpha1);
  RunFor(0.6);
  EXPECT_NEAR(Z(l1), 180.f, 1e-3f);
  RunFor(0.2);  // past the cooldown of the last turn
  for (auto* r : {l1, l2, l3}) SetZ(r, 90.f);
  // Key five asks for the next segment, which needs L1 at its required 90.
  engine::Input::TapKey(engine::KeyCode::Alpha5);
  RunFor(1.0);
  EXPECT_EQ(mover->currentSegmentIndex, 1);
}

// The completion lets go of the character holding a handle, whoever it is, and opens the exit.
TEST_F(GearMoverTest, TheCompletionFreesTheOneInsideAndOpensTheExit) {
  auto* handleObject = Create("Handle");
  auto* box = handleObject->AddComponent<engine::BoxCollider>();
  box->SetIsTrigger(true);
  auto* handle = handleObject->AddComponent<RotatingObject>();
  handle->inputAction = TriggerAction::GetButtonDown;
  handle->playerSelection = PlayerPerformTriggerAction::Both;
  auto* completion = Create("Completion")->AddComponent<GearPuzzleCompletion>();
  completion->rotatingObjects.emplace_back(handle);
  completion->doorLeft = Create("DoorLeft");
  completion->doorLeft->SetActive(false);  // the clip's fields are scene data: set before it wakes
  auto* left = completion->doorLeft->AddComponent<engine::TweenClip>();
  left->id = "DL";
  left->kind = engine::TweenClipKind::LocalMove;
  left->endValue = {-2.f, 0.f, 0.f};
  left->duration = 0.5f;
  left->autoPlay = false;
  completion->doorLeft->SetActive(true);
  mover->PuzzleCompletion = completion;
  Step();

  // Player 2 takes the handle, so the release has to work for a holder other than player 1.
  Control(p2);
  h2->OnTriggerEnter(box);
  Press();
  RunFor(0.9);
  ASSERT_TRUE(handle->IsPushingObjectEnabled);
  ASSERT_EQ(handle->PlayerInside(), p2);

  for (auto* r : {l1, l2, l3}) SetZ(r, 90.f);
  // The gear is placed at the end of segment 2, so a single move makes the last arrival.
  mover->currentSegmentIndex = 2;
  mover->gear->SetPosition({2.f, 0.f, 0.f});
  mover->MoveToNextSegment();
  // This covers the trip and the release of the handle, but not yet the opening of the exit, which
  // is checked to be still closed.
  RunFor(1.1);
  EXPECT_FALSE(handle->IsPushingObjectEnabled);
  EXPECT_EQ(players->player2Data.playerActionState, PlayerActionState::Free);
  EXPECT_TRUE(players->player2Data.controller->enabled());
  EXPECT_FALSE(box->enabled());
  EXPECT_FALSE(exit->activeSelf());
  RunFor(4.0);
  EXPECT_TRUE(exit->activeSelf());
  EXPECT_NEAR(completion->doorLeft->transform()->localPosition().x, -2.f, 1e-3f);
}

}  // namespace
}  // namespace game
