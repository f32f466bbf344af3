/*
 * Drops a ball onto a static ground box and checks which collision messages each side gets and
 * what they carry. SetUp puts a probe on both; the probes log a line per message and keep the last
 * Collision, which the tests read after stepping the world. Most of the tests first wait for the
 * landing, then change the ball or the layer rules and look for the messages that follow.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ProjectSettings.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
using physics_test::Lines;
using physics_test::PhysicsProbe;
using Strings = std::vector<std::string>;

namespace {

class Collisions : public physics_test::PhysicsFixture {
 protected:
  // The ground's top lies at y = 0 and it gets no Rigidbody, so it stays static. The ball starts
  // with its centre at 2 and comes to rest with it at 0.5, its radius.
  void SetUp() override {
    ground = Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    groundProbe = Probe(ground, "ground");
    ball = Ball("Ball", {0, 2, 0});
    ballBody = ball->gameObject()->AddComponent<Rigidbody>();
    ballProbe = Probe(ball, "ball");
  }
  // Naming the probe narrows the search to the ball's own lines; a bare "CollisionEnter" finds
  // those of both.
  bool Landed() { return !Lines("ball.CollisionEnter").empty(); }
  BoxCollider* ground = nullptr;
  SphereCollider* ball = nullptr;
  Rigidbody* ballBody = nullptr;
  PhysicsProbe* groundProbe = nullptr;
  PhysicsProbe* ballProbe = nullptr;
};

TEST_F(Collisions, ContactNormalsPointTowardsEachReceiver) {
  ASSERT_TRUE(RunUntil([&] { return Landed(); }, 3));
  EXPECT_EQ(Lines("CollisionEnter"), (Strings{"ground.CollisionEnter(Ball)", "ball.CollisionEnter(Ground)"}));

  const Collision& seenByBall = ballProbe->lastCollision;
  ASSERT_GT(seenByBall.contactCount(), 0);
  EXPECT_EQ(seenByBall.collider.Get(), ground);
  // The ground has no body, so the ball sees a null one, while the ground sees the ball's body
  // below.
  EXPECT_EQ(seenByBall.rigidbody.Get(), nullptr);
  for (auto& c : seenByBall.contacts) {
    EXPECT_LT(Vec3::Distance(c.normal, {0, 1, 0}), 1e-3f);
    EXPECT_NEAR(c.point.y, 0.f, 0.1f);
    EXPECT_LE(c.separation, 0.01f);
    EXPECT_EQ(c.thisCollider.Get(), ball);
    EXPECT_EQ(c.otherCollider.Get(), ground);
  }
  // Relative velocity is the other side's minus the receiver's own. With the ball falling it is
  // positive in y for the ball and negative for the ground.
  EXPECT_GT(seenByBall.relativeVelocity.y, 1.f);  // the ground comes up at the ball

  const Collision& seenByGround = groundProbe->lastCollision;
  ASSERT_GT(seenByGround.contactCount(), 0);
  EXPECT_EQ(seenByGround.rigidbody.Get(), ballBody);
  EXPECT_EQ(seenByGround.gameObject(), ball->gameObject());
  EXPECT_LT(Vec3::Distance(seenByGround.GetContact(0).normal, {0, -1, 0}), 1e-3f);
  EXPECT_EQ(seenByGround.GetContact(0).thisCollider.Get(), ground);
  EXPECT_LT(seenByGround.relativeVelocity.y, -1.f);
}

TEST_F(Collisions, StayWhileRestingAndExitWithoutContactsWhenLifted) {
  ASSERT_TRUE(RunUntil([&] { return Landed(); }, 3));
  Steps(30);
  // Allows one of the 30 steps to pass without a stay message.
  EXPECT_GE(ballProbe->stays, 29);
  EXPECT_LT(std::abs(ball->transform()->position().y - 0.5f), 0.02f);
  // Made kinematic first, so that gravity does not act on the ball once it is lifted.
  ballBody->SetIsKinematic(true);
  ball->transform()->SetPosition({0, 5, 0});
  Steps();
  EXPECT_EQ(Lines("CollisionExit"), (Strings{"ground.CollisionExit(Ball)", "ball.CollisionExit(Ground)"}));
  // The exit message has replaced the last Collision, and it brings no contact points.
  EXPECT_EQ(ballProbe->lastCollision.contactCount(), 0);
}

TEST_F(Collisions, IgnoredLayersPassThroughEachOther) {
  // The text names layers 8 and 4 and bars the pair by those names; the objects join the layers by
  // number.
  ProjectSettings::LoadFromText(R"({"layers": {"8": "Player", "4": "Water"}, "ignoreCollisions": [["Player", "Water"]]})");
  ball->gameObject()->SetLayer(8);
  ground->gameObject()->SetLayer(4);
  RunFor(1.0);
  EXPECT_LT(ball->transform()->position().y, -1.f);
  EXPECT_TRUE(Lines("Collision").empty());
}

TEST_F(Collisions, IgnoringTheLayersAtRunTimeLetsARestingBallDrop) {
  ASSERT_TRUE(RunUntil([&] { return Landed(); }, 3));
  // The ground stays on layer 0. Changing the layer alone must not disturb the contact, which the
  // next five steps check before the pair is ignored.
  ball->gameObject()->SetLayer(8);
  Steps(5);
  EXPECT_GT(ball->transform()->position().y, 0.4f);
  Physics::IgnoreLayerCollision(8, 0);
  // Asked in the opposite order to show that the rule holds both ways.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 8));
  RunFor(1.0);
  EXPECT_LT(ball->transform()->position().y, -1.f);
  // Ending a contact by rule still sends an exit to both sides, as lifting the ball does.
  EXPECT_EQ(Lines("CollisionExit"), (Strings{"ground.CollisionExit(Ball)", "ball.CollisionExit(Ground)"}));
}

TEST_F(Collisions, AKinematicBodyMeetingAStaticOneSendsNothing) {
  ballBody->SetIsKinematic(true);
  // With a radius of 0.5 the ball reaches 0.3 m into the ground, so the silence is not for want of
  // overlap.
  ball->transform()->SetPosition({0, 0.2f, 0});
  Steps(3);
  EXPECT_TRUE(Lines("Collision").empty());
}

}  // namespace

}  // namespace engine
