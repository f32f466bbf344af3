#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/nav/NavFixture.h"

using engine::NavAgent;
using engine::NavPathStatus;
using engine::Vector3;
using nav_test::Footprint;

namespace {

class NavAgentPathTest : public nav_test::NavFixture {
 protected:
  // Runs until the agent arrives, recording where it stood after each frame.
  std::vector<Vector3> Walk(NavAgent* a, double seconds = 30) {
    std::vector<Vector3> track{a->transform()->position()};
    RunUntil(
        [&] {
          track.push_back(a->transform()->position());
          return !a->pathPending() && a->hasPath() && a->remainingDistance() <= a->stoppingDistance() + 1e-4f;
        },
        seconds);
    return track;
  }
};

// The monster walks among statues: whatever stands in its way, it walks around, keeping its
// radius clear, and still arrives.
TEST_F(NavAgentPathTest, WalksAroundWhatStandsBetweenItAndItsDestination) {
  struct Case {
    const char* name;
    bool obstacle;  // a NavObstacle; else a tall box among the walkable ground
    float yaw;
    float clearance;  // the least distance kept from it
  };
  // An obstacle's hole is its box widened by the radius; the ground around a wall is eroded on
  // the grid, which rounds the wall's corners to up to a cell nearer.
  const Case cases[] = {{"a statue", true, 0, kRadius - 0.1f},
                        {"a turned statue", true, 40, kRadius - 0.1f},
                        {"a wall of the level", false, 0, kRadius - 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* floor = Ground("Floor", Vector3(0), Vector3(20, 1, 20));
    Footprint block{Vector3(0, 1, 0), Vector3(1.5f, 1, 0.5f), c.yaw};
    engine::GameObject* blocker = c.obstacle ? Statue(Vector3(0), Vector3(3, 2, 1), c.yaw)->gameObject()
                                             : Ground("Wall", Vector3(0, 2, 0), Vector3(3, 2, 1));
    NavAgent* a = Agent(Vector3(0, 0, -6));
    ASSERT_TRUE(a->SetDestination(Vector3(0, 0, 6)));
    std::vector<Vector3> track = Walk(a);
    EXPECT_EQ(a->pathStatus(), NavPathStatus::Complete);
    EXPECT_LT(engine::Vec3::Distance(a->transform()->position(), Vector3(0, 0, 6)), 0.05f);
    EXPECT_GE(block.Clearance(track), c.clearance) << "it went through, or too near";
    EXPECT_GE(block.Clearance(a->pathCorners()), c.clearance);
    for (const Vector3& p : track) ASSERT_NEAR(p.y, 0.0f, 0.13f);  // on the floor, not over the wall
    engine::Object::DestroyImmediate(a->gameObject());
    engine::Object::DestroyImmediate(blocker);
    engine::Object::DestroyImmediate(floor);
  }
}

// The statue breaks and its obstacle shows: the monster on its way plans again from where it
// stands and goes around; when the obstacle is hidden, it takes the straight way again.
TEST_F(NavAgentPathTest, PlansAgainWhenAnObstacleShowsOrGoes) {
  Ground("Floor", Vector3(0), Vector3(20, 1, 20));
  engine::NavObstacle* statue = Statue(Vector3(0), Vector3(2, 2, 2));
  statue->gameObject()->SetActive(false);
  NavAgent* a = Agent(Vector3(0, 0, -8), 1.0f);
  a->SetDestination(Vector3(0, 0, 8));
  Step(60);
  ASSERT_EQ(a->pathCorners().size(), 2u) << "nothing in the way yet";
  const float zBefore = a->transform()->position().z;
  ASSERT_LT(zBefore, -6.0f);

  statue->gameObject()->SetActive(true);
  Step();
  EXPECT_GT(a->pathCorners().size(), 2u) << "planned around the statue";
  EXPECT_LT(engine::Vec3::Distance(a->pathCorners().front(), Vector3(0, 0, zBefore)), 0.1f)
      << "from where it stood";
  EXPECT_TRUE(a->hasPath());
  EXPECT_FALSE(a->pathPending());
  std::vector<Vector3> track = Walk(a);
  EXPECT_GE(Of(statue).Clearance(track), kRadius - 0.1f);
  EXPECT_LT(engine::Vec3::Distance(a->transform()->position(), Vector3(0, 0, 8)), 0.05f);

  a->SetDestination(Vector3(0, 0, -8));
  Step();
  ASSERT_GT(a->pathCorners().size(), 2u);
  statue->SetEnabled(false);
  Step();
  EXPECT_EQ(a->pathCorners().size(), 2u) << "the straight way again";
}

// The monster rests when its path's remaining distance drops under 2.5: that distance runs along
// the corners, not as the crow flies, and falls by exactly what the agent walks.
TEST_F(NavAgentPathTest, RemainingDistanceRunsAlongTheCorners) {
  Ground("Floor", Vector3(0), Vector3(20, 1, 20));
  Statue(Vector3(0), Vector3(6, 2, 1));
  NavAgent* a = Agent(Vector3(0, 0, -3), 1.5f);
  const Vector3 goal(0, 0, 3);
  a->SetDestination(goal);
  EXPECT_TRUE(std::isinf(a->remainingDistance()));
  Step();
  ASSERT_GT(a->pathCorners().size(), 2u);
  float along = 0.0f;
  for (size_t i = 1; i < a->pathCorners().size(); ++i)
    along += engine::Vec3::Distance(a->pathCorners()[i - 1], a->pathCorners()[i]);
  const float walked = 1.5f / 60.0f;
  EXPECT_NEAR(a->remainingDistance(), along - walked, 1e-3f);
  EXPECT_GT(a->remainingDistance(), engine::Vec3::Distance(a->transform()->position(), goal) + 1.0f)
      << "the detour is longer than the straight line";
  // Past the first corner and on: each frame takes off one frame's walk.
  for (int f = 0; f < 150; ++f) {
    float before = a->remainingDistance();
    Step();
    ASSERT_NEAR(before - a->remainingDistance(), walked, 1e-3f) << "frame " << f;
  }
  EXPECT_TRUE(Arrive(a));
  EXPECT_NEAR(a->remainingDistance(), 0.0f, 1e-4f);
}

TEST_F(NavAgentPathTest, StopsTheStoppingDistanceShortAlongThePath) {
  Ground("Floor", Vector3(0), Vector3(20, 1, 20));
  Statue(Vector3(0), Vector3(6, 2, 1));
  NavAgent* a = Agent(Vector3(0, 0, -3), 2.0f);
  a->SetStoppingDistance(1.8f);
  a->SetDestination(Vector3(0, 0, 3));
  ASSERT_TRUE(Arrive(a));
  Step(30);
  EXPECT_NEAR(a->remainingDistance(), 1.8f, 1e-3f);
  EXPECT_GT(engine::Vec3::Distance(a->transform()->position(), Vector3(0, 0, 3)), 0.5f);
  EXPECT_TRUE(engine::Vec3::Equal(a->velocity(), Vector3(0)));
  a->SetIsStopped(true);
  a->SetStoppingDistance(0.0f);
  Step(30);
  EXPECT_NEAR(a->remainingDistance(), 1.8f, 1e-3f) << "a stopped agent stays";
  a->SetIsStopped(false);
  ASSERT_TRUE(Arrive(a));
  EXPECT_LT(engine::Vec3::Distance(a->transform()->position(), Vector3(0, 0, 3)), 0.05f);
}

// A player on a plinth, past an edge or across a gap: the monster goes to the mesh point nearest
// them, or as near as it can get; with no mesh near at all it has no path and stays put.
TEST_F(NavAgentPathTest, DestinationsOffTheMeshOrOutOfReach) {
  Ground("Floor", Vector3(0), Vector3(10, 1, 10));  // walkable to 4.5 from the centre
  Ground("Island", Vector3(14, 0, 0), Vector3(10, 1, 10));
  struct Case {
    const char* name;
    Vector3 target;
    NavPathStatus status;
    Vector3 endsAt;
    Vector3 destination;  // as the agent reports it once planned
  };
  const Case cases[] = {
      {"above the floor", Vector3(2, 3, 2), NavPathStatus::Complete, Vector3(2, 0, 2), Vector3(2, 0, 2)},
      {"past the edge", Vector3(6.5f, 0, -1), NavPathStatus::Complete, Vector3(4.5f, 0, -1), Vector3(4.5f, 0, -1)},
      {"on the island", Vector3(14, 0, 0), NavPathStatus::Partial, Vector3(4.5f, 0, 0), Vector3(14, 0, 0)},
      {"nowhere near", Vector3(0, 0, 60), NavPathStatus::Invalid, Vector3(0), Vector3(0, 0, 60)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavAgent* a = Agent(Vector3(0), 3.0f);
    ASSERT_TRUE(a->SetDestination(c.target));
    Step();
    EXPECT_EQ(a->pathStatus(), c.status);
    EXPECT_LT(engine::Vec3::Distance(a->destination(), c.destination), 0.15f);
    if (c.status == NavPathStatus::Invalid) {
      EXPECT_FALSE(a->hasPath());
      EXPECT_EQ(a->remainingDistance(), 0.0f);
      Step(60);
      EXPECT_TRUE(engine::Vec3::Equal(a->transform()->position(), Vector3(0)));
    } else {
      ASSERT_TRUE(Arrive(a));
      EXPECT_LT(engine::Vec3::Distance(a->transform()->position(), c.endsAt), 0.15f);
    }
    engine::Object::DestroyImmediate(a->gameObject());
  }
}

// With no walkable ground in the scene the agent walks today's straight line, statues or not;
// once the ground is switched off, the same holds again.
TEST_F(NavAgentPathTest, WithoutWalkableGroundTheAgentWalksStraight) {
  Statue(Vector3(0), Vector3(2, 2, 2));
  Create("Plain floor")->AddComponent<engine::BoxCollider>()->SetSize(Vector3(20, 1, 20));
  NavAgent* a = Agent(Vector3(0, 0, -5));
  a->SetDestination(Vector3(0, 0, 5));
  Step();
  EXPECT_FALSE(World().hasMesh());
  EXPECT_TRUE(a->isOnNavMesh());
  std::vector<Vector3> track = Walk(a);
  for (const Vector3& p : track) ASSERT_NEAR(p.x, 0.0f, 1e-5f) << "straight through the statue";
  EXPECT_EQ(a->pathCorners().size(), 2u);

  engine::GameObject* floor = Ground("Floor", Vector3(0, 0.5f, 0), Vector3(20, 1, 20));
  a->SetDestination(Vector3(0, 0, -5));
  Step();
  EXPECT_GT(a->pathCorners().size(), 2u) << "around, once there is ground";
  floor->SetActive(false);
  Step();
  EXPECT_FALSE(World().hasMesh());
  EXPECT_EQ(a->pathCorners().size(), 2u) << "straight once it is gone";
}

TEST_F(NavAgentPathTest, AnAgentOffTheMeshHasNoPath) {
  Ground("Floor", Vector3(0), Vector3(10, 1, 10));
  NavAgent* on = Agent(Vector3(1, 0, 1));
  NavAgent* off = Agent(Vector3(0, 0, 40));
  EXPECT_TRUE(on->isOnNavMesh());
  EXPECT_FALSE(off->isOnNavMesh());
  off->SetDestination(Vector3(0));
  Step(30);
  EXPECT_EQ(off->pathStatus(), NavPathStatus::Invalid);
  EXPECT_FALSE(off->hasPath());
  EXPECT_TRUE(engine::Vec3::Equal(off->transform()->position(), Vector3(0, 0, 40)));
}

// A level's ground and statues as a scene lays them out, loaded twice: the agent walks the very
// same way both times.
TEST_F(NavAgentPathTest, ASceneLoadedTwiceIsWalkedTheSameWay) {
  const char* level = R"({"objects": [
    {"name": "Ground", "components": [{"type": "NavWalkable"}], "children": [
      {"name": "A", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [12, 1, 12]}}]},
      {"name": "B", "position": [9, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [6, 1, 4]}}]},
      {"name": "Zone", "position": [0, 1, 0], "components": [
        {"type": "BoxCollider", "fields": {"size": [4, 2, 4], "isTrigger": true}}]}]},
    {"name": "Statue 1", "position": [-2, 1, 1], "components": [
      {"type": "NavObstacle", "fields": {"center": [0, 0, 0], "size": [1.5, 2, 3]}}]},
    {"name": "Statue 2", "position": [2, 1, -1], "rotation": [0, 25, 0], "components": [
      {"type": "NavObstacle", "fields": {"size": [1.5, 2, 3]}}]},
    {"name": "Monster", "position": [-5, 0, -5], "components": [{"type": "NavAgent", "fields": {"speed": 2.5,
      "acceleration": 50}}]}
  ]})";
  auto walk = [&] {
    engine::SceneManager::LoadSceneFromText("Monster yard", level);
    auto* a = engine::GameObject::Find("Monster")->GetComponent<NavAgent>();
    a->SetDestination(Vector3(10, 0, 0.5f));
    std::vector<Vector3> track = Walk(a);
    EXPECT_EQ(a->pathStatus(), NavPathStatus::Complete);
    EXPECT_LT(engine::Vec3::Distance(a->transform()->position(), Vector3(10, 0, 0.5f)), 0.05f);
    Footprint s1 = Of(engine::GameObject::Find("Statue 1")->GetComponent<engine::NavObstacle>());
    Footprint s2 = Of(engine::GameObject::Find("Statue 2")->GetComponent<engine::NavObstacle>());
    EXPECT_GE(s1.Clearance(track), kRadius - 0.1f);
    EXPECT_GE(s2.Clearance(track), kRadius - 0.1f);
    return track;
  };
  std::vector<Vector3> first = walk();
  ASSERT_EQ(Errors(), 0);
  std::vector<Vector3> second = walk();
  EXPECT_EQ(first, second);
}

}  // namespace
