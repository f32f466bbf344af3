/*
 * Tests grabbing a ledge, hopping between its points, shimmying, climbing up and letting go. Some
 * tests use Climber and real button presses, so that the whole rig runs; others use Hanging, which
 * writes the settled hang straight into the climb's fields, and then call ClimbUpdate through
 * Climb. Both share the wall, ledge and row that SetUp makes, and destroying the wall turns a
 * braced hang into a free one. In a hang, onLedge means settled and toLedge means a move is under
 * way, and the tests follow the change from one to the other.
 */
#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "tests/game/climbing/ClimbingWorld.h"

namespace climbing_test {

namespace {

// A wall 0.6 ahead of the origin up to 1.8, a ledge on it up to 2.0, and its grab points along
// the top front edge every 0.5 from x = -1 to 1.
class Ledges : public ClimbingWorld {
 protected:
  void SetUp() override {
    MakeBox("Floor", {0.f, -0.5f, 0.f}, {20.f, 1.f, 20.f});
    wall = MakeBox("Wall", {0.f, 0.9f, 0.8f}, {6.f, 1.8f, 0.4f}, kWallLayer);
    ledge = MakeBox("Ledge", {0.f, 1.9f, 0.8f}, {6.f, 0.2f, 0.4f}, kLedgeLayer);
    // The offsets place the points at y 2.0 and z 0.6, on the top front edge. Tests address them
    // by index: 2 is x 0, 3 is x 0.5 and 4 is the right end at x 1.
    row = AddGroup(ledge, {{-1.f, 0.1f, -0.2f}, {-0.5f, 0.1f, -0.2f}, {0.f, 0.1f, -0.2f}, {0.5f, 0.1f, -0.2f},
                           {1.f, 0.1f, -0.2f}});
  }

  // For tests that start a grab or a drop with a button: the body has the ledge climb among its
  // actions, so Press and Frames are enough to run it.
  Body Climber(const Vector3& feet = {0.f, 0.f, 0.f}) {
    Body b = MakeBody(feet, 0.f, C::VaultActions::Climb_Ledge);
    b.detection->OriginFeetRay = {0.f, -1.6f, -0.3f};
    b.climb->originHandIKBracedOffset = {0.f, 1.85f, -0.3f};
    b.climb->originHandIKFreeOffset = {0.f, 1.85f, -0.3f};
    return b;
  }

  // Hanging settled on the ledge, 0.3 off the wall: the state the climb reaches after a grab.
  Body Hanging(C::ClimbState kind = C::ClimbState::BHanging, float x = 0.f) {
    // No action is passed here, because the tests step the climb themselves. The root at y 0.1
    // plus the hand offset of 1.85 gives y 1.95, within the ledge's 1.8 to 2.0.
    Body b = MakeBody({x, 0.1f, 0.3f});
    b.detection->OriginFeetRay = {0.f, -1.6f, -0.3f};
    b.climb->originHandIKBracedOffset = {0.f, 1.85f, -0.3f};
    b.climb->originHandIKFreeOffset = {0.f, 1.85f, -0.3f};
    Frames(1);
    // The controller goes off before the hang is set up, as the body must stay put during the
    // frames that follow. The drop test later ends its action by enabling it again.
    b.hub->DisableController();
    b.animator->Play("Hanging Movement");
    Frames(2);  // played at the animator's update, seen by the rig in the next frame
    b.climb->active = true;
    b.climb->onLedge = true;
    b.climb->curClimbState = kind;
    // Kept in step with the kind of hang: braced means there is a wall for the feet, free means
    // there is none.
    b.climb->wallFound = kind == C::ClimbState::BHanging;
    b.climb->curLedge = ledge;
    // The climb works from these stored positions, so they start at the real hands. Tests that
    // need a certain held point overwrite them after this call.
    b.climb->leftHandPosition = b.leftHand->position();
    b.climb->rightHandPosition = b.rightHand->position();
    return b;
  }

  // One frame step of the climb with this frame's stick and buttons.
  bool Climb(Body& b, engine::Vector2 stick, bool jump = false, bool drop = false) {
    b.input->movement = stick;
    b.input->jump = jump;
    b.input->drop = drop;
    return b.climb->ClimbUpdate();
  }

  C::Point* PointOf(C::HandlePoints* group, int i) { return group->pointsInOrder[static_cast<size_t>(i)].Get(); }

  engine::GameObject* wall = nullptr;
  engine::GameObject* ledge = nullptr;
  C::HandlePoints* row = nullptr;
};

// At x 0.3 the body is 0.2 from the point at x 0.5 and 0.3 from the one at x 0, so the grab goes
// to index 3.
TEST_F(Ledges, JumpGrabsTheNearestPointAndHoldsTheBody) {
  engine::GameObject* cam = ClimbingCamera();
  Body b = Climber({0.3f, 0.f, 0.f});
  Frames(3);
  Press("M");
  Frames(1);
  EXPECT_TRUE(b.climb->active);
  EXPECT_TRUE(b.hub->isVaulting);
  EXPECT_TRUE(b.hub->dummy);
  EXPECT_TRUE(b.rigidbody()->isKinematic());
  EXPECT_TRUE(b.climb->toLedge);
  EXPECT_EQ(b.climb->curLedge.Get(), ledge);
  EXPECT_TRUE(engine::Vec3::Equal(b.climb->target, PointOf(row, 3)->transform()->position())) << "x 0.5 is nearest";
  EXPECT_EQ(b.climb->curClimbState, C::ClimbState::BHanging) << "the wall under the ledge takes the feet";
  EXPECT_TRUE(cam->activeSelf()) << "the climbing shot starts with the grab";
  EXPECT_EQ(b.animator->GetNextState(0).name, "Idle To Braced Hang");
  EXPECT_EQ(b.animator->GetInteger("Climb State"), 1);
  EXPECT_TRUE(b.animator->GetBool("Hanging"));

  // The grab state pins the left hand to the point by the time 0.56 of it has played.
  ASSERT_TRUE(RunUntil(
      [&] {
        // Waits a little past 0.56, when the pinning is complete, and requires the grab state to
        // be current, so that a normalized time from an earlier state is not taken for it.
        auto s = b.animator->GetCurrentState(0);
        return s.name == "Idle To Braced Hang" && s.normalizedTime >= 0.6f;
      },
      3));
  // The hand does not end on the point itself but at BracedHangOffset from it, turned by the
  // target rotation so that the offset follows the way the ledge faces.
  Vector3 wanted = b.climb->target + engine::Quat::Rotate(b.climb->targetRot, b.climb->BracedHangOffset);
  EXPECT_LT(engine::Vec3::Distance(b.leftHand->position(), wanted), 1e-3f);
  EXPECT_NEAR(engine::Quat::Angle(b.go->transform()->rotation(), b.climb->targetRot), 0.f, 0.5f);

  // Blending out of the grab settles the hang.
  b.animator->CrossFade("Hanging Movement", 0.2f);
  Frames(2);
  EXPECT_TRUE(b.climb->onLedge);
  EXPECT_FALSE(b.climb->toLedge);
  EXPECT_LT(engine::Vec3::Distance(b.climb->leftHandPosition, b.leftHand->position()), 1e-4f);
}

TEST_F(Ledges, TheRightEndIsGrabbedHalfAUnitInwardAndWithoutAWallTheHangIsFree) {
  // Removed before the body exists, so the grab finds no wall under the ledge and picks the free
  // hang and its own state.
  engine::Object::DestroyImmediate(wall);
  Body b = Climber({1.4f, 0.f, 0.f});
  Frames(3);
  Press("M");
  Frames(1);
  ASSERT_TRUE(b.climb->active);
  // The body at x 1.4 is nearest to the end point at x 1, and the target moves to x 0.5.
  Vector3 end = PointOf(row, 4)->transform()->position();
  EXPECT_TRUE(engine::Vec3::Equal(b.climb->target, end - Vector3(0.5f, 0.f, 0.f)));
  EXPECT_EQ(b.climb->curClimbState, C::ClimbState::FHanging);
  EXPECT_EQ(b.animator->GetNextState(0).name, "Idle To Freehang");
}

TEST_F(Ledges, NoLedgeAheadResetsTheTargetAndStartsNothing) {
  Body b = Climber({0.f, 0.f, -3.f});
  // A non-zero target is set first, so that the reset to zero can be seen. The ledge face is 3.6
  // ahead of the body, out of reach.
  b.climb->target = {1.f, 2.f, 3.f};
  Frames(3);
  Press("M");
  Frames(1);
  EXPECT_FALSE(b.climb->active);
  EXPECT_FALSE(b.hub->dummy);
  EXPECT_TRUE(engine::Vec3::Equal(b.climb->target, engine::Vec3::Zero));
}

TEST_F(Ledges, DropLowersTheBodyOverTheEdgeItStandsOn) {
  // A block 4 ahead with its far edge as a ledge facing back at the block (turned 180 degrees).
  MakeBox("Block", {0.f, 0.5f, 4.f}, {4.f, 1.f, 2.f});
  // Turning by 180 degrees flips the signs of x and z in the points' offsets: {0.5, 0.1, -0.1}
  // ends up at x -0.5, y 1.0, z 5.0. Index 1 lies at x 0 and is nearest to the body at x 0.1.
  engine::GameObject* edge = MakeBox("Edge", {0.f, 0.9f, 4.9f}, {4.f, 0.2f, 0.2f}, kLedgeLayer, 180.f);
  // Reaches from y -1.2 to 0.8, right below the ledge, and gives the feet a wall. That is why the
  // drop ends in a braced hang.
  MakeBox("Cliff", {0.f, -0.2f, 4.9f}, {4.f, 2.f, 0.2f}, kWallLayer, 180.f);
  C::HandlePoints* edgeRow = AddGroup(edge, {{0.5f, 0.1f, -0.1f}, {0.f, 0.1f, -0.1f}, {-0.5f, 0.1f, -0.1f}});
  Body b = Climber({0.1f, 1.f, 4.7f});
  b.detection->OriginFeetRay = {0.f, -1.6f, -0.3f};
  Frames(5);
  ASSERT_TRUE(b.hub->isGrounded);
  Press("N");
  Frames(1);
  ASSERT_TRUE(b.climb->active);
  EXPECT_EQ(b.climb->curLedge.Get(), edge);
  EXPECT_TRUE(engine::Vec3::Equal(b.climb->target, PointOf(edgeRow, 1)->transform()->position()));
  EXPECT_EQ(b.climb->curClimbState, C::ClimbState::BHanging);
  EXPECT_EQ(b.animator->GetNextState(0).name, "Drop To Bracedhang");
  EXPECT_FLOAT_EQ(b.climb->startTime, 0.3f);
  EXPECT_FLOAT_EQ(b.climb->endTime, 0.45f);
  EXPECT_TRUE(engine::Vec3::Equal(b.animation->animVelocity, {0.f, 0.f, 1.f}));
  // The body stands facing +z, away from the block, so it has to turn half round to hang with its
  // face to the edge.
  EXPECT_NEAR(engine::Quat::ToEuler(b.climb->targetRot).y, 180.f, 1e-3f) << "it will face the edge";
}

// One hop: how far to the right the upper point lies, and the state and the start and end times
// that the climb should pick for it.
struct HopCase {
  float xOffset;
  const char* state;
  float start, end;
};

class Hops : public Ledges, public ::testing::WithParamInterface<HopCase> {};

// The stick points at 45 degrees. An offset of 0.2 with a rise of 1 lies 11.3 degrees from
// straight up and one of 0.5 lies 26.6 degrees, so both are within 40 degrees of the stick and get
// chosen; the offset then decides between the hop up and the hop right.
TEST_P(Hops, ADiagonalNeighbourNearlyStraightAboveIsReachedByAStraightHop) {
  // A second ledge above; its point lies up and xOffset to the right of the point held.
  engine::GameObject* upper = MakeBox("Upper", {0.f, 2.9f, 0.8f}, {6.f, 0.2f, 0.4f}, kLedgeLayer);
  float x = GetParam().xOffset;
  C::HandlePoints* upperRow = AddGroup(upper, {{x - 0.5f, 0.1f, -0.2f}, {x, 0.1f, -0.2f}, {x + 0.5f, 0.1f, -0.2f}});
  C::Point* held = PointOf(row, 2);
  C::Point* aim = PointOf(upperRow, 1);
  held->neighbours.push_back({{1.f, 1.f, 0.f}, aim});

  Body b = Hanging();
  // The left hand is 0.1 from the held point and 0.4 from the next one to the left, so the climb
  // takes index 2 as the point it starts from.
  b.climb->leftHandPosition = held->transform()->position() + Vector3(-0.1f, 0.f, 0.f);
  Climb(b, {1.f, 1.f}, true);
  EXPECT_TRUE(b.climb->jumping);
  EXPECT_TRUE(b.climb->toLedge);
  EXPECT_FALSE(b.climb->onLedge);
  EXPECT_EQ(b.climb->currentPoint.Get(), held);
  EXPECT_EQ(b.climb->targetPoint.Get(), aim);
  EXPECT_EQ(b.climb->curLedge.Get(), upper);
  EXPECT_TRUE(engine::Vec3::Equal(b.climb->target, aim->transform()->position()));
  EXPECT_FLOAT_EQ(b.climb->startTime, GetParam().start);
  EXPECT_FLOAT_EQ(b.climb->endTime, GetParam().end);
  // The fade shows up in the animator after its next update, so the state's name is read a frame
  // after the climb's own fields.
  Frames(1);
  EXPECT_EQ(b.animator->GetNextState(0).name, GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(SideOffsets, Hops,
                         ::testing::Values(HopCase{0.2f, "Braced Hang Hop Up", 0.3f, 0.48f},
                                           HopCase{0.5f, "Braced Hang Hop Right", 0.2f, 0.49f}));

struct CandidateCase {
  const char* what;
  Vector3 input;
  bool drop;
  int expected;  // index into the neighbours, -1 none
};

class Candidates : public Ledges, public ::testing::WithParamInterface<CandidateCase> {};

// The neighbours are, in order: right, 0.7 below, 0.5 below, up with 0.2 to the right, and left.
// expected counts from the first neighbour, so it is one less than the index in the group.
TEST_P(Candidates, TheHopTargetIsTheNeighbourNearestInAngleWithinForty) {
  engine::GameObject* holder = Create("Holder");
  C::HandlePoints* g = AddGroup(holder, {{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, -0.7f, 0.f}, {0.f, -0.5f, 0.f},
                                         {0.2f, 1.f, 0.f}, {-1.f, 0.f, 0.f}});
  C::Point* from = PointOf(g, 0);
  std::vector<C::Neighbour> around;
  // The stored directions are all zero on purpose: the choice has to come from the positions of
  // the points, not from the directions saved with the links.
  for (int i = 1; i <= 5; ++i) around.push_back({{0.f, 0.f, 0.f}, PointOf(g, i)});
  Body b = MakeBody({5.f, 0.f, 5.f});
  // A value that no case can produce, to show that a match really writes it. The starting point is
  // at x 0, so the result equals the x of the chosen target.
  float xDistance = -9.f;
  const C::Neighbour* got = b.climb->CandidatePointOnDirection(GetParam().input, from, around, xDistance,
                                                               GetParam().drop);
  // The result points into the vector passed in, so subtracting its start gives the index. The
  // vector must not grow or go away while the pointer is in use.
  int index = got ? static_cast<int>(got - around.data()) : -1;
  EXPECT_EQ(index, GetParam().expected) << GetParam().what;
  if (got) {
    EXPECT_FLOAT_EQ(xDistance, around[static_cast<size_t>(index)].target->transform()->position().x);
  }
}

// The last two inputs sit on either side of the 40 degree limit. 0.7547 is the cosine of 41, so
// that stick is 41 degrees from right and 49 from down, and nothing matches; 0.7771 is the cosine
// of 39, and the right neighbour is taken. For up and right, the neighbour at 33.7 degrees beats
// the right one at 45.
INSTANTIATE_TEST_SUITE_P(
    Table, Candidates,
    ::testing::Values(CandidateCase{"right", {1.f, 0.f, 0.f}, false, 0},
                      CandidateCase{"down without drop: 0.7 below is out, 0.5 below is in", {0.f, -1.f, 0.f}, false, 2},
                      CandidateCase{"down with drop: the first of equal angles", {0.f, -1.f, 0.f}, true, 1},
                      CandidateCase{"drop takes only points strictly below", {1.f, 0.f, 0.f}, true, -1},
                      CandidateCase{"up and right, 33.7 degrees off", {1.f, 1.f, 0.f}, false, 3},
                      CandidateCase{"41 degrees from every neighbour", {0.7547096f, -0.656059f, 0.f}, false, -1},
                      CandidateCase{"39 degrees from the right one", {0.7771460f, -0.6293204f, 0.f}, false, 0}));

TEST_F(Ledges, WithoutAHeldPointThereIsNoCandidate) {
  Body b = MakeBody({5.f, 0.f, 5.f});
  float xDistance = 0.f;
  std::vector<C::Neighbour> none;
  EXPECT_EQ(b.climb->CandidatePointOnDirection({1.f, 0.f, 0.f}, nullptr, none, xDistance, false), nullptr);
}

// Both neighbours are valid targets for their stick, so the second press would change the target
// if the climb listened to it before the first hop had settled.
TEST_F(Ledges, ASecondHopWaitsForTheFirstToSettle) {
  engine::GameObject* upper = MakeBox("Upper", {0.f, 2.9f, 0.8f}, {6.f, 0.2f, 0.4f}, kLedgeLayer);
  C::HandlePoints* upperRow = AddGroup(upper, {{-0.5f, 0.1f, -0.2f}, {0.f, 0.1f, -0.2f}, {0.5f, 0.1f, -0.2f}});
  C::Point* held = PointOf(row, 2);
  held->neighbours.push_back({{0.f, 1.f, 0.f}, PointOf(upperRow, 1)});
  held->neighbours.push_back({{1.f, 0.f, 0.f}, PointOf(row, 3)});
  Body b = Hanging();
  b.climb->leftHandPosition = held->transform()->position();
  Climb(b, {0.f, 1.f}, true);
  ASSERT_EQ(b.climb->targetPoint.Get(), PointOf(upperRow, 1));
  Frames(1);
  Climb(b, {1.f, 0.f}, true);
  EXPECT_EQ(b.climb->targetPoint.Get(), PointOf(upperRow, 1)) << "the hop under way is kept";
}

TEST_F(Ledges, AFreeHangOnlyClimbsUp) {
  engine::Object::DestroyImmediate(wall);
  C::Point* held = PointOf(row, 2);
  held->neighbours.push_back({{1.f, 0.f, 0.f}, PointOf(row, 3)});
  Body b = Hanging(C::ClimbState::FHanging);
  // The layer number is shifted to make a mask bit and added to the layers already there. Climbing
  // up looks for a surface to stand on, and here that is the ledge itself.
  b.detection->climbLayer |= 1 << kLedgeLayer;  // the ledge's top is what it climbs onto
  b.climb->leftHandPosition = held->transform()->position() + Vector3(-0.2f, -0.05f, 0.f);
  b.climb->rightHandPosition = held->transform()->position() + Vector3(0.2f, -0.05f, 0.f);
  // The point has a neighbour exactly in this direction, so the refusal comes from the free hang
  // and not from a lack of targets.
  Climb(b, {1.f, 0.f}, true);
  EXPECT_FALSE(b.climb->toLedge) << "no hop from a free hang";
  Climb(b, {-1.f, -1.f}, false, true);
  EXPECT_FALSE(b.climb->toLedge);
  EXPECT_TRUE(b.climb->curLedge) << "drop with a stick held does not let go";

  // The stick need not be straight up; (0.1, 0.9) still counts as up. The move starts at 0.8 here,
  // while a braced climb starts at 0.7.
  Climb(b, {0.1f, 0.9f}, true);
  ASSERT_TRUE(b.climb->toLedge);
  EXPECT_FALSE(b.climb->onLedge);
  EXPECT_FLOAT_EQ(b.climb->startTime, 0.8f);
  EXPECT_FLOAT_EQ(b.climb->endTime, 1.f);
  EXPECT_NEAR(b.climb->target.y, 2.f, 1e-4f) << "the top of the ledge";
  Frames(1);
  EXPECT_EQ(b.animator->GetNextState(0).name, "Freehang Climb");
}

TEST_F(Ledges, AClimbUpBlockedAboveTheHandsDoesNothing) {
  // The roof covers y 2.3 to 2.5 over z 0.7 to 1.3, which leaves 0.3 above the ledge top at y 2.0
  // and no room for the body.
  MakeBox("Roof", {0.f, 2.4f, 1.f}, {6.f, 0.2f, 0.6f});
  Body b = Hanging();
  b.detection->climbLayer |= 1 << kLedgeLayer;
  b.climb->leftHandPosition = {-0.2f, 1.95f, 0.6f};
  b.climb->rightHandPosition = {0.2f, 1.95f, 0.6f};
  Climb(b, {0.f, 1.f}, true);
  EXPECT_FALSE(b.climb->toLedge);
}

// The climb ends in stages. In the climb state the first step clears the kind of hang and still
// returns true, the next one frees the input, and the action returns false once the state is
// blending out.
TEST_F(Ledges, AfterAClimbUpTheActionEndsAtTheClimbStatesOutgoingTransition) {
  Body b = Hanging();
  b.detection->climbLayer |= 1 << kLedgeLayer;
  b.climb->leftHandPosition = {-0.2f, 1.95f, 0.6f};
  b.climb->rightHandPosition = {0.2f, 1.95f, 0.6f};
  Climb(b, {0.f, 1.f}, true);
  ASSERT_TRUE(b.climb->toLedge);
  EXPECT_FLOAT_EQ(b.climb->startTime, 0.7f);
  Frames(30);  // the cross-fade into the climb state
  ASSERT_EQ(b.animation->animState.name, "Braced Hang To Crouch");
  EXPECT_TRUE(Climb(b, {0.f, 0.f}));
  EXPECT_EQ(b.climb->curClimbState, C::ClimbState::None);
  EXPECT_FALSE(b.animator->GetBool("Hanging"));
  EXPECT_TRUE(Climb(b, {0.f, 0.f}));
  EXPECT_FALSE(b.input->isLocked) << "the hang kind is None: the package's input is free again";
  b.animator->CrossFade("Idle", 0.2f);
  Frames(1);
  EXPECT_FALSE(Climb(b, {0.f, 0.f}));
  EXPECT_FALSE(b.climb->onLedge);
  EXPECT_TRUE(b.hub->dummy) << "the climb clip's event releases the body, not the climb";
}

// Letting go clears the ledge, the wall and the hang at once and marks the body as jumping, but
// ClimbUpdate keeps returning true until the controller is enabled again.
TEST_F(Ledges, DropWithNoStickLetsGoAndTheActionLastsUntilTheBodyIsReleased) {
  Body b = Hanging();
  EXPECT_TRUE(Climb(b, {0.f, 0.f}, false, true));
  EXPECT_EQ(b.climb->curClimbState, C::ClimbState::None);
  EXPECT_FALSE(b.climb->curLedge);
  EXPECT_FALSE(b.climb->wallFound);
  EXPECT_FALSE(b.climb->onLedge);
  EXPECT_TRUE(b.hub->isJumping);
  EXPECT_FALSE(b.animator->GetBool("Hanging"));
  EXPECT_TRUE(Climb(b, {0.f, 0.f}));
  b.animation->EnableController();  // the fall clip's event
  EXPECT_FALSE(Climb(b, {0.f, 0.f}));
}

TEST_F(Ledges, ShimmyingPastTheLedgesEndStopsUntilTheStickChangesSide) {
  ledge->transform()->SetLocalScale({1.f, 0.2f, 0.4f});  // x from -0.5 to 0.5
  // At x 0.4 the body is 0.1 from the shortened end, so its right hand is already beyond the ledge
  // while the left one is still over it.
  Body b = Hanging(C::ClimbState::BHanging, 0.4f);
  Climb(b, {1.f, 0.f});
  EXPECT_TRUE(b.climb->reachedEnd) << "the right hand's ray is past the end";
  EXPECT_TRUE(Logged("reachedEnd True"));
  // Holding the stick the same way must neither clear the flag nor move the body, even as time
  // passes. A frame runs between the steps so that any smoothing of Horizontal would show.
  for (int i = 0; i < 10; ++i) {
    Frames(1);
    Climb(b, {1.f, 0.f});
  }
  EXPECT_TRUE(b.climb->reachedEnd);
  EXPECT_FLOAT_EQ(b.animator->GetFloat("Horizontal"), 0.f);
  Frames(1);
  Climb(b, {-1.f, 0.f});
  EXPECT_FALSE(b.climb->reachedEnd) << "the left hand still has ledge";
  EXPECT_LT(b.animator->GetFloat("Horizontal"), -0.2f);
}

TEST_F(Ledges, HangingHandsFindTheFaceAndTheBracedFeetTheWall) {
  Body b = Hanging();
  Climb(b, {0.f, 0.f});
  EXPECT_NEAR(b.climb->leftHandPosition.z, 0.6f, 1e-4f);
  EXPECT_NEAR(b.climb->rightHandPosition.z, 0.6f, 1e-4f);
  // Set after the first step, so the hands are checked before the feet. The wall face is at z 0.6,
  // and the feet stop at 0.45.
  b.climb->originFootIKOffset = {0.f, 0.f, -0.1f};
  Climb(b, {0.f, 0.f});
  EXPECT_NEAR(b.climb->leftFootPosition.z, 0.6f - 0.15f, 1e-4f) << "0.15 off the wall";
  EXPECT_TRUE(b.climb->wallFound);

  engine::Object::DestroyImmediate(wall);
  // One step is enough to turn a braced hang free once the wall has gone; the hang itself
  // continues.
  Climb(b, {0.f, 0.f});
  EXPECT_FALSE(b.climb->wallFound);
  EXPECT_EQ(b.climb->curClimbState, C::ClimbState::FHanging) << "no wall under the hang: a free hang";
}

}  // namespace

}  // namespace climbing_test
