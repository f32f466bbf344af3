/*
 * Walks an object along waypoint paths at 2 units a second and checks its position and heading
 * after set times. The expected positions are distances worked out by hand, measured from the
 * origin, where the walker starts. Further tests pause the walk, replace the path midway and clear
 * it.
 */
#include <gtest/gtest.h>

#include "engine/camera/WaypointPath.h"
#include "engine/character/SplineMover.h"
#include "engine/core/Math.h"
#include "tests/support/SimWorld.h"

namespace engine {

namespace {

class SplineMovers : public testing_support::SimWorld {
 protected:
  WaypointPath* MakePath(const std::string& name, std::vector<Vector3> points) {
    GameObject* go = Create(name);
    // The points become children before the WaypointPath is added, so they are already there when
    // the component wakes inside AddComponent.
    for (size_t i = 0; i < points.size(); ++i)
      Create(name + "_" + std::to_string(i), go->transform())->transform()->SetPosition(points[i]);
    return go->AddComponent<WaypointPath>();
  }
  void SetUp() override {
    walker = Create("Walker");
    mover = walker->AddComponent<SplineMover>();
    mover->SetSpeed(2.f);
  }
  Vector3 pos() const { return walker->transform()->position(); }
  GameObject* walker = nullptr;
  SplineMover* mover = nullptr;
};

TEST_F(SplineMovers, WalksThePathAtItsSpeedFacingTheWayItGoesAndStopsAtTheEnd) {
  mover->SetPath(MakePath("Path", {{0, 0, 2}, {2, 0, 2}}));
  // Half a second covers 1 of the 2 units to the first point. One more second brings the total to
  // 3: 2 up to the corner and 1 along x.
  RunFor(0.5);
  EXPECT_LT(Vec3::Distance(pos(), {0, 0, 1}), 1e-3f);
  EXPECT_NEAR(walker->transform()->eulerAngles().y, 0.f, 1e-2f);
  RunFor(1.0);
  EXPECT_LT(Vec3::Distance(pos(), {1, 0, 2}), 1e-3f) << "the distance carries over the corner";
  EXPECT_NEAR(walker->transform()->eulerAngles().y, 90.f, 1e-2f);
  EXPECT_EQ(mover->currentPoint(), 1);
  EXPECT_FALSE(mover->reachedEnd());
  // The total is now 5 units on a path 4 long, so the surplus must not carry the walker past the
  // last point.
  RunFor(1.0);
  EXPECT_LT(Vec3::Distance(pos(), {2, 0, 2}), 1e-4f);
  EXPECT_TRUE(mover->reachedEnd());
}

TEST_F(SplineMovers, SwitchedOffItPausesAndGoesOnWhenSwitchedOn) {
  mover->SetPath(MakePath("Path", {{0, 0, 4}}));
  RunFor(0.5);
  mover->SetEnabled(false);
  RunFor(1.0);
  EXPECT_LT(Vec3::Distance(pos(), {0, 0, 1}), 1e-3f);
  mover->SetEnabled(true);
  RunFor(0.5);
  EXPECT_LT(Vec3::Distance(pos(), {0, 0, 2}), 1e-3f);
}

TEST_F(SplineMovers, ANewPathStartsOverAndAClearedOneStopsTheWalk) {
  mover->SetPath(MakePath("First", {{0, 0, 1}, {0, 0, 50}}));
  RunFor(1.0);
  EXPECT_EQ(mover->currentPoint(), 1);
  // The walker stands at z = 2, past the first point. The index must drop to 0 at once, before
  // another frame runs.
  mover->SetPath(MakePath("Second", {{-2, 0, 2}}));
  EXPECT_EQ(mover->currentPoint(), 0);
  EXPECT_FALSE(mover->reachedEnd());
  RunFor(2.0);
  EXPECT_LT(Vec3::Distance(pos(), {-2, 0, 2}), 1e-4f);
  mover->ClearPath();
  // Moved by hand after the clear, the walker must stay put; a mover still at work would pull it
  // away.
  walker->transform()->SetPosition({5, 0, 5});
  RunFor(1.0);
  EXPECT_EQ(pos(), Vector3(5, 0, 5));
  EXPECT_EQ(mover->path(), nullptr);
}

}  // namespace

}  // namespace engine
