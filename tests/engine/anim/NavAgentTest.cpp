#include <gtest/gtest.h>

#include <cmath>

#include "engine/character/NavAgent.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "tests/engine/anim/AnimWorld.h"

using engine::NavAgent;
using engine::Vector3;

namespace {

class NavAgentTest : public anim_test::AnimWorld {
 protected:
  NavAgent* MakeAgent(const Vector3& at) {
    engine::GameObject* go = Create("Bird");
    go->transform()->SetPosition(at);
    return go->AddComponent<NavAgent>();
  }
};

TEST_F(NavAgentTest, WalksStraightAtItsSpeedAndStopsWithinTheStoppingDistance) {
  struct Case {
    const char* name;
    float speed, acceleration, stoppingDistance;
    Vector3 to;
    int arrivalFrame;  // first frame with the remaining distance down to the stopping distance
  };
  const Case cases[] = {
      {"at full speed at once", 2.0f, 1000.0f, 0.0f, Vector3(0, 0, 4), 120},
      {"stopping a metre short", 2.0f, 1000.0f, 1.0f, Vector3(0, 0, 4), 90},
      // One second to reach 2 m/s covers 61/60 m, the other 179/60 m take 89.5 frames more.
      {"speeding up first", 2.0f, 2.0f, 0.0f, Vector3(0, 0, 4), 150},
      {"on a slope", 1.0f, 1000.0f, 0.0f, Vector3(3, 4, 0), 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavAgent* a = MakeAgent(Vector3(0.0f));
    a->SetSpeed(c.speed);
    a->SetAcceleration(c.acceleration);
    a->SetStoppingDistance(c.stoppingDistance);
    ASSERT_TRUE(a->SetDestination(c.to));
    EXPECT_TRUE(a->pathPending());
    EXPECT_FALSE(a->hasPath());
    EXPECT_TRUE(std::isinf(a->remainingDistance()));
    int arrived = -1;
    for (int f = 1; f <= 400 && arrived < 0; ++f) {
      Step();
      EXPECT_FALSE(a->pathPending());
      if (a->remainingDistance() <= c.stoppingDistance + 1e-4f) arrived = f;
    }
    EXPECT_EQ(arrived, c.arrivalFrame);
    Vector3 there = a->transform()->position();
    Step(30);
    EXPECT_TRUE(engine::Vec3::Equal(a->transform()->position(), there));
    EXPECT_TRUE(engine::Vec3::Equal(a->velocity(), Vector3(0.0f)));
    EXPECT_NEAR(a->remainingDistance(), c.stoppingDistance, 1e-4f);
    EXPECT_TRUE(a->hasPath());
    engine::Object::DestroyImmediate(a->gameObject());
  }
}

TEST_F(NavAgentTest, TurnsTowardsWhereItGoesAtItsAngularSpeed) {
  NavAgent* a = MakeAgent(Vector3(0.0f));
  a->SetSpeed(1.0f);
  a->SetAngularSpeed(90.0f);
  a->SetDestination(Vector3(100, 0, 0));
  Step(30);  // half of the quarter turn
  EXPECT_NEAR(a->transform()->eulerAngles().y, 45.0f, 0.01f);
  EXPECT_NEAR(engine::Vec3::Magnitude(a->velocity()), 1.0f, 1e-4f);
  Step(40);
  EXPECT_NEAR(a->transform()->eulerAngles().y, 90.0f, 0.01f);
  a->SetUpdateRotation(false);
  a->SetDestination(Vector3(0, 0, -100));
  Step(30);
  EXPECT_NEAR(a->transform()->eulerAngles().y, 90.0f, 0.01f);
}

TEST_F(NavAgentTest, StopWarpResetAndInactiveAgents) {
  NavAgent* a = MakeAgent(Vector3(0.0f));
  a->SetAcceleration(1000.0f);
  a->SetDestination(Vector3(0, 0, 10));
  Step(10);
  a->SetIsStopped(true);
  Vector3 held = a->transform()->position();
  Step(20);
  EXPECT_TRUE(engine::Vec3::Equal(a->transform()->position(), held));
  EXPECT_TRUE(a->hasPath());
  a->SetIsStopped(false);
  Step();
  EXPECT_GT(a->transform()->position().z, held.z);

  a->Warp(Vector3(5, 0, 5));
  EXPECT_FALSE(a->hasPath());
  EXPECT_EQ(a->remainingDistance(), 0.0f);
  Step(10);
  EXPECT_TRUE(engine::Vec3::Equal(a->transform()->position(), Vector3(5, 0, 5)));

  a->SetDestination(Vector3(5, 0, 8));
  Step();
  a->ResetPath();
  Step(10);
  EXPECT_FALSE(a->hasPath());
  EXPECT_LT(a->transform()->position().z, 5.1f);

  a->SetEnabled(false);
  EXPECT_FALSE(a->SetDestination(Vector3(0, 0, 0)));
  EXPECT_TRUE(Logged("NavAgent 'Bird': SetDestination can only be called on an active agent"));
  EXPECT_FALSE(a->isOnNavMesh());
}

}  // namespace
