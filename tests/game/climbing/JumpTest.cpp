/*
 * Drives a body through predicted jumps in a small world of boxes and checks where the arcs lead
 * and when the body gets control back. SetUp builds the start block and a lower floor, Pole and
 * Landing add targets, AtTheEdge walks the body to the edge, and Jump presses the button for one
 * frame. Targets have to stand before that press, because the jump settles on a point or a free
 * target in the same frame. Many assertions count frames of 0.02 s, so an extra Frames call shifts
 * the numbers after it.
 */
#include <gtest/gtest.h>

#include "game/Movement/Climbing/VaultJumpPrediction.h"
#include "tests/game/climbing/ClimbingWorld.h"

namespace climbing_test {

namespace {

// A start block whose front edge is at z = 2, carrying a landing group of its own.
class Jumps : public ClimbingWorld {
 protected:
  void SetUp() override {
    engine::GameObject* start = MakeBox("Start", {0.f, -0.5f, 0.f}, {4.f, 1.f, 4.f});
    AddGroup(start, {{0.f, 0.5f, 0.f}}, C::PointType::Ground);
    // The top of this floor is at y -3 (centre -3.5 plus half of its height 1), which is where a
    // body ends up when it comes down past the start block.
    MakeBox("Below", {0.f, -3.5f, 5.f}, {20.f, 1.f, 20.f});
  }

  // A pole (tagged, on the climb layer) whose single point is at `top`.
  C::Point* Pole(const Vector3& top) {
    engine::GameObject* pole = MakeBox("Pole", top - Vector3(0.f, 0.6f, 0.f), {0.1f, 1.2f, 0.1f}, kClimbLayer);
    pole->SetTag("Pole");
    return AddGroup(pole, {{0.f, 0.6f, 0.f}}, C::PointType::Pole)->pointsInOrder[0].Get();
  }

  // A landing block on the climb layer with a ground point at the middle of its top.
  C::Point* Landing(const Vector3& topCenter) {
    engine::GameObject* land = MakeBox("Landing", topCenter - Vector3(0.f, 0.5f, 0.f), {2.f, 1.f, 2.f}, kClimbLayer);
    return AddGroup(land, {{0.f, 0.5f, 0.f}}, C::PointType::Ground)->pointsInOrder[0].Get();
  }

  // A body at the start block's edge, holding the stick towards it.
  Body AtTheEdge() {
    // z 1.7 is 0.3 short of the edge at z 2. The expected targets and distances in the tests start
    // from this z, such as 1.7 + 4 = 5.7 for a free jump.
    Body b = MakeBody({0.f, 0.f, 1.7f}, 0.f, C::VaultActions::Jump_Prediction);
    b.hub->slidingCapsuleCollider = b.go->GetComponent<engine::CapsuleCollider>();
    Frames(3);
    // The stick stays held after this helper returns, since a jump needs it as well as
    // limitMovement, which comes on at the edge within the 20 frames.
    engine::Input::SetAxis("Vertical", 1.f);
    Frames(20);
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns
    // void. A failure is recorded here and the calling test still goes on.
    EXPECT_TRUE(b.movement->limitMovement);
    return b;
  }

  // One frame is enough for a jump from the ground. A body hanging on a pole reacts a frame later,
  // so tests that jump from a pole run another frame after this.
  void Jump() {
    Press("M");
    Frames(1);
  }
};

// The landing is 3.8 ahead at the body's own height. A landing leaves stopMotion and Crouch off,
// while the pole test below expects both to be on.
TEST_F(Jumps, AnArcToALandingPointTakesSevenTenthsOfASecondAndGivesControlBack) {
  C::Point* land = Landing({0.f, 0.f, 5.5f});
  Body b = AtTheEdge();
  Jump();
  ASSERT_TRUE(b.hub->isVaulting);
  EXPECT_EQ(b.jump->curPoint.Get(), land);
  EXPECT_TRUE(b.hub->dummy);
  EXPECT_TRUE(b.hub->isJumping);
  EXPECT_FALSE(b.movement->stopMotion);
  EXPECT_TRUE(b.animator->GetBool("PredictedJump"));
  EXPECT_FALSE(b.animator->GetBool("Crouch"));
  EXPECT_EQ(b.animator->GetNextState(0).name, "Predicted Jump");

  // Read after the press, so that the expected arc begins exactly where the jump under way began.
  const Vector3 from = b.jump->origin;
  Frames(17);
  // 17 steps of 0.02 s make 0.34 s, so t is about 0.486 of the 0.7 s arc. With both ends near y 0
  // a parabola 1.5 high stands at 4 * 1.5 * 0.486 * 0.514, about 1.499.
  float t = 17.f * 0.02f / 0.7f;
  EXPECT_NEAR(b.position().y, C::JumpPredictionController::SampleParabola(from, land->transform()->position(), 1.5f, t).y,
              1e-4f);
  EXPECT_GT(b.position().y, 1.4f) << "near the top of the arc, 1.5 above the line";
  Frames(17);
  EXPECT_FALSE(b.jump->hasArrived()) << "34 steps";
  Frames(1);
  EXPECT_TRUE(engine::Vec3::Equal(b.position(), land->transform()->position())) << "35 steps: 0.7 s";
  // The body reaches the point in step 35, but the arrival flag may come up to two frames later,
  // so the loop waits for it instead of fixing the frame.
  for (int i = 0; i < 2 && !b.jump->hasArrived(); ++i) Frames(1);
  EXPECT_TRUE(b.jump->hasArrived());
  EXPECT_FALSE(b.hub->dummy) << "a landing point gives control back";
  EXPECT_FALSE(b.hub->isJumping);
  EXPECT_FALSE(b.animator->GetBool("PredictedJump"));
  Frames(1);
  EXPECT_FALSE(b.hub->isVaulting) << "the action ends at the next physics step";
  Frames(2);
  EXPECT_FALSE(b.jump->curPoint) << "forgotten at the next check: a landing is no pole";
}

// The height is added to the straight line between the ends. Here the middle of the line is (0,
// 0.5, 2), and 1.5 on top gives y 2.
TEST_F(Jumps, AParabolaRisesItsHeightAtTheMiddleAndNothingAtItsEnds) {
  Vector3 a{0.f, 0.f, 0.f}, c{0.f, 1.f, 4.f};
  EXPECT_TRUE(engine::Vec3::Equal(C::JumpPredictionController::SampleParabola(a, c, 1.5f, 0.f), a));
  EXPECT_TRUE(engine::Vec3::Equal(C::JumpPredictionController::SampleParabola(a, c, 1.5f, 1.f), c));
  EXPECT_TRUE(engine::Vec3::Equal(C::JumpPredictionController::SampleParabola(a, c, 1.5f, 0.5f), {0.f, 2.f, 2.f}));
}

// The pole is 1.1 ahead but 2 above the feet, which is too much of a rise; the pole used further
// down rises 1 and is accepted. The landing at z 5.5 would be in reach, yet the search does not go
// on to it.
TEST_F(Jumps, ATooHighBestPointFallsBackToAFreeJumpNotToAnotherPoint) {
  Pole({0.f, 2.f, 2.8f});  // the nearest, rising 2
  engine::Object::DestroyImmediate(engine::GameObject::Find("Below"));
  C::Point* fine = Landing({0.f, -0.2f, 5.5f});
  Body b = AtTheEdge();
  Jump();
  ASSERT_TRUE(b.hub->isVaulting);
  EXPECT_NE(b.jump->curPoint.Get(), fine);
  EXPECT_FALSE(b.jump->curPoint);
  EXPECT_TRUE(engine::Vec3::Equal(b.jump->target, {0.f, 0.f, 1.7f + 4.f})) << "4 move lengths ahead";
  EXPECT_TRUE(b.movement->stopMotion);
}

TEST_F(Jumps, APointFartherThanFiveIsRefused) {
  // A beam reaching into the search radius with its point 5.8 away; a wall 1.2 ahead stops the
  // free jump, so the refused point is the last arc tried.
  engine::GameObject* beam = MakeBox("Beam", {0.f, 0.5f, 5.75f}, {0.1f, 0.1f, 3.5f}, kClimbLayer);
  beam->SetTag("Pole");
  // The beam runs from z 4 to 7.5 and its point sits at the far end, at y 0.5. Its near end is
  // only 2.3 from the body while the point itself is 5.8 ahead.
  AddGroup(beam, {{0.f, 0.f, 1.75f}}, C::PointType::Pole);
  MakeBox("Wall", {0.f, -0.5f, 3.f}, {4.f, 1.2f, 0.2f}, kClimbLayer);
  Body b = AtTheEdge();
  Jump();
  // sqrt(0.5 * 0.5 + 5.8 * 5.8) is about 5.82, over the limit of 5. The measured distance stays
  // readable after the refusal, which shows that the point was considered and turned down.
  EXPECT_NEAR(b.jump->distance, std::sqrt(0.25f + 5.8f * 5.8f), 1e-3f);
  EXPECT_FALSE(b.hub->isVaulting);
  EXPECT_FALSE(b.jump->curPoint);
}

// With no point around, the jump aims 4 ahead. Control returns before the arc is complete, so
// hasArrived is already true while isJumping stays on until the body has landed.
TEST_F(Jumps, AFreeJumpGivesControlBackAtSeventyPercentAndTheBodyFallsTheRest) {
  Body b = AtTheEdge();
  Jump();
  ASSERT_TRUE(b.hub->isVaulting);
  EXPECT_TRUE(engine::Vec3::Equal(b.jump->target, {0.f, 0.f, 5.7f}));
  EXPECT_FALSE(b.animator->GetBool("PredictedJump")) << "a free jump leaves it alone";
  Frames(25);
  EXPECT_TRUE(b.hub->dummy);
  Frames(1);
  EXPECT_FALSE(b.hub->dummy) << "at 70 % of the arc";
  EXPECT_TRUE(b.jump->hasArrived());
  EXPECT_TRUE(b.hub->isJumping) << "the rest is the rig's air phase";
  ASSERT_TRUE(RunUntil([&] { return !b.hub->isJumping; }, 3));
  EXPECT_TRUE(Logged("LAND"));
  EXPECT_NEAR(b.position().y, -3.f, 1e-3f);
}

TEST_F(Jumps, AWallNearerThanTheRootOfTwoCancelsAFreeJumpAndAFartherOneShortensIt) {
  // The near face of the wall is at z 3.0, which is 1.3 ahead of the body and less than 1.414, so
  // the jump is dropped.
  engine::GameObject* wall = MakeBox("Wall", {0.f, 0.f, 3.1f}, {4.f, 4.f, 0.2f}, kClimbLayer);
  Body b = AtTheEdge();
  Jump();
  EXPECT_FALSE(b.hub->isVaulting);
  EXPECT_FALSE(b.hub->dummy);
  EXPECT_FALSE(b.jump->move);

  // Now the face is at z 4.0, 2.3 ahead. The jump is allowed but ends at 4.0 - 2 * 0.3 = 3.4
  // instead of 5.7.
  wall->transform()->SetPosition({0.f, 0.f, 4.1f});
  Frames(2);
  Jump();
  ASSERT_TRUE(b.hub->isVaulting);
  EXPECT_NEAR(b.jump->target.z, 4.f - 2.f * 0.3f, 1e-4f) << "two capsule radii off the wall";
}

TEST_F(Jumps, WithoutAnEdgeOrAStickThereIsNoJump) {
  Landing({0.f, 0.f, 5.5f});
  Body b = MakeBody({0.f, 0.f, 0.f}, 0.f, C::VaultActions::Jump_Prediction);
  Frames(3);
  Jump();
  EXPECT_FALSE(b.hub->isVaulting) << "not at an edge";
  b.go->transform()->SetPosition({0.f, 0.f, 1.7f});
  Frames(3);
  // Set by hand, since no stick is held here to raise it. That leaves the missing stick as the
  // reason for the refusal.
  b.movement->limitMovement = true;
  Jump();
  EXPECT_FALSE(b.hub->isVaulting) << "at an edge, but no stick";
}

TEST_F(Jumps, OnAPoleTheBodyHangsUntilDropLetsGo) {
  C::Point* pole = Pole({0.f, 1.f, 4.f});
  Body b = AtTheEdge();
  Jump();
  ASSERT_EQ(b.jump->curPoint.Get(), pole);
  EXPECT_TRUE(b.movement->stopMotion);
  EXPECT_TRUE(b.animator->GetBool("Crouch"));
  // 40 frames are 0.8 s, longer than the 0.7 s arc, so the body has reached the pole and is
  // hanging.
  Frames(40);
  EXPECT_TRUE(b.jump->hasArrived());
  EXPECT_TRUE(b.hub->dummy) << "held on the pole";
  EXPECT_TRUE(b.hub->isVaulting) << "the action keeps running between jumps";
  EXPECT_TRUE(engine::Vec3::Equal(b.position(), pole->transform()->position()));

  engine::Input::SetAxis("Vertical", 0.f);
  Frames(20);
  Jump();
  Frames(1);
  EXPECT_TRUE(b.jump->hasArrived()) << "no stick, no jump";
  EXPECT_TRUE(engine::Vec3::Equal(b.position(), pole->transform()->position()));

  // Dropping clears the point, returns control and ends the action, all within two frames.
  Press("N");
  Frames(2);
  EXPECT_FALSE(b.jump->curPoint);
  EXPECT_FALSE(b.hub->dummy);
  EXPECT_FALSE(b.hub->isVaulting);
  EXPECT_FALSE(b.rigidbody()->isKinematic()) << "let go, it stands on the pole's top";
}

TEST_F(Jumps, FromAPoleToALandingTheArcEndsLikeAFreeJumpAndTheBodyFallsOntoIt) {
  // As the game has it: the hang ends as the next arc starts, and the check that follows forgets a
  // point whose holder is no pole, so control comes back at 70 % and the body falls onto it.
  Pole({0.f, 1.f, 4.f});
  C::Point* land = Landing({0.f, 0.f, 7.5f});
  // Fills the gap from z 4.5 to 6.5 in front of the landing block with a top at the same y 0, so
  // the body comes to rest at height 0 even if it falls short of the block. At 70 % of the way
  // from z 4 to 7.5 it is at about z 6.45.
  MakeBox("Apron", {0.f, -0.5f, 5.5f}, {2.f, 1.f, 2.f});
  Body b = AtTheEdge();
  Jump();
  Frames(50);
  ASSERT_TRUE(b.hub->dummy);
  Jump();
  Frames(1);  // the hanging action reads the press in its next physics step
  EXPECT_FALSE(b.jump->hasArrived());
  EXPECT_TRUE(engine::Vec3::Equal(b.jump->target, land->transform()->position()));
  Frames(2);
  EXPECT_FALSE(b.jump->curPoint);
  ASSERT_TRUE(RunUntil([&] { return !b.hub->dummy && b.hub->isGrounded; }, 3));
  EXPECT_NEAR(b.position().y, 0.f, 1e-3f);
  EXPECT_GT(b.position().z, 6.f) << "on the landing block";
}

}  // namespace

}  // namespace climbing_test
