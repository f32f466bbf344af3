// The guide line, the jelly pop, the grid, the short-lived trail, the timed switch-off and the
// back-and-forth mover.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/core/Math.h"
#include "engine/render/LineRenderer.h"
#include "game/Gameplay/Behaviours/DiasableGameobject.h"
#include "game/Gameplay/Behaviours/GridGenerator.h"
#include "game/Gameplay/Behaviours/InstansiateObject.h"
#include "game/Gameplay/Behaviours/JellyAnimation.h"
#include "game/Gameplay/Behaviours/MoveObject.h"
#include "game/Gameplay/Behaviours/Waypoints.h"
#include "game/Gameplay/Companions/TargetFollower.h"
#include "tests/support/SimWorld.h"

namespace {

using engine::Vector3;

// Compares the straight-line distance, not each axis, and a distance equal to eps counts as too
// far.
bool Near(const Vector3& a, const Vector3& b, float eps = 1e-3f) { return engine::Vec3::Distance(a, b) < eps; }

class GuideLine : public testing_support::SimWorld {
 protected:
  // Builds the guide line while its object is off and switches it on last, so the component finds
  // its line and the full list of points when it becomes active. Points are visited in the order
  // given.
  game::Waypoints* Make(std::initializer_list<Vector3> points, bool withLine = true) {
    auto* go = Create("GuideLine");
    go->SetActive(false);
    if (withLine) line = go->AddComponent<engine::LineRenderer>();
    auto* w = go->AddComponent<game::Waypoints>();
    for (const Vector3& p : points) {
      auto* point = Create("Point");
      point->transform()->SetPosition(p);
      w->waypoint.emplace_back(point->transform());
    }
    go->SetActive(true);
    return w;
  }
  engine::LineRenderer* line = nullptr;
};

TEST_F(GuideLine, ThreeWaypointsDrawTwoSegmentsOneAfterTheOtherThenSwitchOff) {
  // The segments are 2 and 4 units long. At 2 units a second they take 1 s and 2 s, so the drawing
  // ends about 3 s after it begins.
  auto* w = Make({{0, 0, 0}, {2, 0, 0}, {2, 0, 4}});
  Step();  // its first frame: the first segment begins
  RunFor(0.5);
  EXPECT_TRUE(Near(line->GetPosition(0), {0, 0, 0}));
  EXPECT_TRUE(Near(line->GetPosition(1), {1, 0, 0}, 0.05f)) << "grows from its start at 2 units a second";
  // At 1.1 s the first segment is done, so the line's start has moved on to the second waypoint.
  RunFor(0.6);
  EXPECT_EQ(w->currentStartPoint, 1);
  EXPECT_TRUE(Near(line->GetPosition(0), {2, 0, 0}));
  RunFor(1.0);  // 1.1 s into the second segment
  EXPECT_TRUE(Near(line->GetPosition(1), {2, 0, 2.2f}, 0.1f));
  EXPECT_TRUE(w->enabled());
  // The total is now 3.3 s, past the end. The component and its line are both off, yet the last
  // end point is kept.
  RunFor(1.2);
  EXPECT_FALSE(w->enabled());
  EXPECT_FALSE(line->enabled());
  EXPECT_TRUE(Near(line->GetPosition(1), {2, 0, 4}));
}

TEST_F(GuideLine, OneWaypointIsAWarningAndTheComponentSwitchesOff) {
  auto* w = Make({{0, 0, 0}});
  Step();
  EXPECT_FALSE(w->enabled());
  EXPECT_TRUE(LoggedPart("[Waypoints] 'GuideLine' needs a line renderer and at least two set waypoints"));
}

TEST_F(GuideLine, TwoWaypointsInOnePlaceDrawAtOnceAndEnd) {
  // A segment without length takes no time at a fixed speed, so the component must finish within
  // two frames and not wait or divide by zero.
  auto* w = Make({{1, 0, 1}, {1, 0, 1}});
  Step(2);
  EXPECT_FALSE(w->enabled());
  EXPECT_TRUE(Near(line->GetPosition(1), {1, 0, 1}));
}

class Pop : public testing_support::SimWorld {};

TEST_F(Pop, SwitchingOnBouncesOutTo2Point1TimesTheScaleAndBack) {
  auto* go = Create("Sign");
  go->SetActive(false);
  // Uneven scales show that the pop multiplies the original scale on each axis: 2 becomes 4.2
  // while 1 becomes 2.1.
  go->transform()->SetLocalScale({1.f, 2.f, 1.f});
  go->AddComponent<game::JellyAnimation>();
  go->SetActive(true);
  Step();
  RunFor(0.5);
  EXPECT_TRUE(Near(go->transform()->localScale(), {2.1f, 4.2f, 2.1f}, 0.05f));
  // The peak was at about 0.5 s, and after 1.05 s the scale must be back at its start, now with
  // the tighter default tolerance.
  RunFor(0.55);
  EXPECT_TRUE(Near(go->transform()->localScale(), {1.f, 2.f, 1.f}));
}

class Grid : public testing_support::SimWorld {};

TEST_F(Grid, TwoColumnsByThreeRowsAreCentredOnTheMidpointUnderTheParent) {
  auto* tile = Create("Tile");
  auto* parent = Create("Floor")->transform();
  auto* middle = Create("Middle")->transform();
  middle->SetPosition({10.f, 2.f, 5.f});
  auto* go = Create("Grid");
  auto* grid = go->AddComponent<game::GridGenerator>();
  grid->_columns = 2;
  grid->_rows = 3;
  grid->_spacing = 1.f;
  grid->_prefab = tile;
  grid->_midpoint = middle;
  grid->_gridParent = parent;
  Step();
  // The count must hold before the children are read by index below.
  ASSERT_EQ(parent->childCount(), 6);
  // Columns run along x and rows along z, with a column filled before the next begins. Two columns
  // around x = 10 give 9.5 and 10.5, three rows around z = 5 give 4, 5 and 6, and the height comes
  // from the midpoint.
  const std::pair<float, float> expected[] = {{9.5f, 4.f}, {9.5f, 5.f}, {9.5f, 6.f},
                                              {10.5f, 4.f}, {10.5f, 5.f}, {10.5f, 6.f}};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const Vector3 p = parent->GetChild(i)->position();
    EXPECT_TRUE(Near(p, {expected[i].first, 2.f, expected[i].second}));
  }
}

// Holds a spawner that stays off until a test has set its delay or template. The template sits at
// x = 50, so a copy found at the spawner's position was placed there on purpose.
class Trail : public testing_support::SimWorld {
 protected:
  Trail() {
    auto* prefab = Create("Spark");
    prefab->transform()->SetPosition({50.f, 0.f, 0.f});
    prefab->AddComponent<game::TargetFollower>()->isInstantiateWork = true;
    auto* go = Create("TrailSpawner");
    go->SetActive(false);
    go->transform()->SetPosition({1.f, 2.f, 3.f});
    spawner = go->AddComponent<game::InstansiateObject>();
    spawner->prefab = prefab;
  }
  game::InstansiateObject* spawner = nullptr;
};

// The spawner's wait, and the time from switch-on to when the followers are gone, which is half a
// second more.
struct TrailCase {
  float delay;
  float goneAfter;
};

class TrailTiming : public Trail, public testing::WithParamInterface<TrailCase> {};

TEST_P(TrailTiming, SpawnsOneFollowerPerSpeedAndTheyVanishDelayPlusHalfASecondLater) {
  spawner->delay = GetParam().delay;
  spawner->gameObject()->SetActive(true);
  // No frame has run yet, so the three followers must appear during the switch-on itself. The
  // check also guards the indexing below.
  ASSERT_EQ(spawner->instantiatedObjects.size(), 3u);
  // A copy is needed because the spawner empties its own list. These references turn false once
  // their objects are destroyed, which is how the test sees them vanish.
  std::vector<engine::Ref<engine::GameObject>> spawned = spawner->instantiatedObjects;
  for (size_t i = 0; i < 3; ++i) {
    auto* follower = spawned[i]->GetComponent<game::TargetFollower>();
    EXPECT_EQ(follower->target.Get(), spawner->transform());
    EXPECT_FLOAT_EQ(follower->lerpSpeed, static_cast<float>(i + 1));
    EXPECT_TRUE(Near(spawned[i]->transform()->position(), {1.f, 2.f, 3.f}));
  }
  // With a delay of 1 this stops at 1.4 s: the spawner has switched itself off, but the followers
  // have 0.1 s left. The next 0.15 s leads to 1.55 s, just past their end.
  RunFor(GetParam().goneAfter - 0.1);
  for (auto& s : spawned) EXPECT_TRUE(s) << "still there";
  EXPECT_FALSE(spawner->enabled()) << "switched itself off after its wait";
  RunFor(0.15);
  for (auto& s : spawned) EXPECT_FALSE(s) << "gone";
  EXPECT_TRUE(spawner->instantiatedObjects.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TrailTiming, testing::Values(TrailCase{1.f, 1.5f}, TrailCase{2.f, 2.5f}));

TEST_F(Trail, SwitchedOffEarlyItsFollowersGoHalfASecondLater) {
  spawner->gameObject()->SetActive(true);
  std::vector<engine::Ref<engine::GameObject>> spawned = spawner->instantiatedObjects;
  RunFor(0.3);
  // The half second now counts from this switch-off and not from the end of the spawner's wait.
  // The followers are there after 0.45 s and gone after 0.55 s, although the spawner's object is
  // inactive throughout.
  spawner->gameObject()->SetActive(false);
  RunFor(0.45);
  for (auto& s : spawned) EXPECT_TRUE(s);
  RunFor(0.1);
  for (auto& s : spawned) EXPECT_FALSE(s);
  EXPECT_TRUE(spawner->enabled()) << "nothing else is switched";
}

TEST_F(Trail, WithoutATemplateItLogsTheErrorAndSpawnsNothing) {
  spawner->prefab = nullptr;
  // The error is expected straight from the switch-on, so no frame is run before the checks.
  spawner->gameObject()->SetActive(true);
  EXPECT_TRUE(Logged("Prefab not assigned in the Inspector."));
  EXPECT_TRUE(spawner->instantiatedObjects.empty());
}

class TimedOff : public testing_support::SimWorld {};

TEST_F(TimedOff, TheObjectSwitchesItselfOffItsTimeAfterEverySwitchOn) {
  auto* go = Create("Sign");
  go->SetActive(false);
  go->AddComponent<game::DiasableGameobject>()->time = 2.f;
  // The second round shows that the timer starts afresh with the next switch-on. In both, 1.9 s is
  // just short of the 2 s limit and 2.1 s just past it.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    go->SetActive(true);
    RunFor(1.9);
    EXPECT_TRUE(go->activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(go->activeSelf());
  }
}

// The axis to move along and the expected places after one and two seconds. The place after three
// seconds equals the first, since the mover is then halfway back.
struct MoverCase {
  bool vertical;
  Vector3 atOneSecond;
  Vector3 atTwoSeconds;
};

class Mover : public testing_support::SimWorld, public testing::WithParamInterface<MoverCase> {};

TEST_P(Mover, MovesBackAndForthAlongItsAxisOnlyUntilSwitchedOff) {
  auto* go = Create("Marker");
  go->SetActive(false);
  go->transform()->SetPosition({1.f, 2.f, 3.f});
  auto* mover = go->AddComponent<game::MoveObject>();
  // Covering 3 units in 2 s, a start at x = 1 leads to 2.5 after 1 s, 4 after 2 s and 2.5 again
  // after 3 s.
  mover->Distance = 3.f;
  mover->Duration = 2.f;
  mover->IsVerticle = GetParam().vertical;
  go->SetActive(true);
  RunFor(1.0);
  EXPECT_TRUE(Near(go->transform()->position(), GetParam().atOneSecond, 0.06f));
  RunFor(1.0);
  EXPECT_TRUE(Near(go->transform()->position(), GetParam().atTwoSeconds, 0.06f));
  RunFor(1.0);
  EXPECT_TRUE(Near(go->transform()->position(), GetParam().atOneSecond, 0.06f)) << "on its way back";
  if (!GetParam().vertical) {
    // Only y and z are pushed away, while x keeps its moving value. A single frame must put them
    // back to 2 and 3.
    go->transform()->SetPosition({go->transform()->position().x, 7.f, -4.f});
    Step();
    EXPECT_FLOAT_EQ(go->transform()->position().y, 2.f) << "y and z are held";
    EXPECT_FLOAT_EQ(go->transform()->position().z, 3.f);
  }
  go->SetActive(false);
  const Vector3 stopped = go->transform()->position();
  // Switching on and off again within one frame must not leave a movement running, so the object
  // has to be in the same place half a second later.
  go->SetActive(true);
  go->SetActive(false);
  RunFor(0.5);
  EXPECT_TRUE(Near(go->transform()->position(), stopped));
}

// Both cases start from (1, 2, 3). The first changes x alone and the second y alone, with the
// other two coordinates as they were.
INSTANTIATE_TEST_SUITE_P(Cases, Mover,
                         testing::Values(MoverCase{false, {2.5f, 2.f, 3.f}, {4.f, 2.f, 3.f}},
                                         MoverCase{true, {1.f, 3.5f, 3.f}, {1.f, 5.f, 3.f}}),
                         [](const testing::TestParamInfo<MoverCase>& i) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must differ between cases.
                           return std::string(i.param.vertical ? "Vertical" : "AlongX");
                         });

}  // namespace
