/*
 * Checks a smooth track through waypoints, the cart that rides it, and a plainer path made of
 * transforms. Track tests ask for positions, tangents, rolls and nearest points directly, without
 * running frames. Cart tests do run frames, because a cart advances and places itself in its
 * update. Most expected values come from straight tracks, where distance along the track equals
 * distance in space and can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/camera/DollyCart.h"
#include "engine/camera/DollyPath.h"
#include "engine/camera/WaypointPath.h"
#include "engine/core/Math.h"
#include "tests/engine/camera/CameraChecks.h"
#include "tests/support/SimWorld.h"

namespace engine {

namespace {

using camera_test::Near;

class Dolly : public testing_support::SimWorld {
 protected:
  // Points are local to the Track object, which stays at the origin until a test moves it, and
  // their roll is zero.
  DollyPath* MakePath(std::vector<Vector3> points, bool looped = false) {
    auto* path = Create("Track")->AddComponent<DollyPath>();
    std::vector<DollyWaypoint> w;
    for (auto& p : points) w.push_back({p, 0.f});
    path->SetWaypoints(std::move(w));
    path->SetLooped(looped);
    return path;
  }
  // Units are left at the component's default, under which these tests find the position to be a
  // distance along the track.
  DollyCart* MakeCart(DollyPath* path, float speed) {
    auto* cart = Create("Cart")->AddComponent<DollyCart>();
    cart->SetPath(path);
    cart->SetSpeed(speed);
    return cart;
  }
};

// Advances the cart by its speed each frame, as a ride controller does.
class RideDriver : public Script {
 public:
  DollyCart* cart = nullptr;
  void Update() override { cart->SetPosition(cart->position() + cart->speed() * Time::deltaTime()); }
};

TEST_F(Dolly, TrackPassesThroughItsWaypointsInWorldSpace) {
  DollyPath* path = MakePath({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 5, 20}});
  // The third waypoint (10, 0, 10) turns into (10, 0, -10), and the shift by 100 makes it (110, 0,
  // -10).
  path->transform()->SetPositionAndRotation({100, 0, 0}, Quat::Euler(0, 90, 0));
  // Four waypoints on an open track make three spans, each one path unit long.
  EXPECT_FLOAT_EQ(path->maxPathUnits(), 3.f);
  // Turned a quarter to the right: local z becomes world x, local x world -z.
  const Vector3 world[] = {{100, 0, 0}, {110, 0, 0}, {110, 0, -10}, {120, 5, -10}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Near(path->EvaluatePosition(static_cast<float>(i)), world[i])) << i;
    EXPECT_TRUE(Near(path->WaypointWorldPosition(i), world[i])) << i;
  }
}

TEST_F(Dolly, StraightTrackUnitsAgree) {
  DollyPath* path = MakePath({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
  EXPECT_NEAR(path->pathLength(), 20.f, 1e-3);
  struct Case {
    float pos;
    PositionUnits units;
    Vector3 expected;
  };
  // The track is 20 long with 2 path units, so 0.5 path units, distance 5 and 0.25 normalized are
  // the same place. Values past either end stop at that end: -3 gives the start and 99 the finish.
  const Case cases[] = {
      {0.5f, PositionUnits::PathUnits, {0, 0, 5}}, {15.f, PositionUnits::Distance, {0, 0, 15}},
      {0.25f, PositionUnits::Normalized, {0, 0, 5}}, {-3.f, PositionUnits::Distance, {0, 0, 0}},
      {99.f, PositionUnits::PathUnits, {0, 0, 20}},  {2.f, PositionUnits::Normalized, {0, 0, 20}},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(Near(path->EvaluatePosition(c.pos, c.units), c.expected)) << c.pos << " in units " << static_cast<int>(c.units);
  // Waypoints lie 10 apart, so 1.77 path units should become distance 17.7 and convert back to
  // 1.77.
  for (float u : {0.f, 0.3f, 1.f, 1.77f, 2.f}) {
    float d = path->FromPathUnits(u, PositionUnits::Distance);
    EXPECT_NEAR(d, 10.f * u, 1e-2) << u;
    EXPECT_NEAR(path->ToPathUnits(d, PositionUnits::Distance), u, 1e-3) << u;
  }
  EXPECT_TRUE(Near(path->EvaluateTangent(1.3f), Vec3::Forward));
}

TEST_F(Dolly, LoopedTrackWrapsAndClosesOnItsFirstWaypoint) {
  DollyPath* path = MakePath({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true);
  // Closing the loop adds a span from the last waypoint to the first, so four waypoints give 4
  // units, not 3.
  EXPECT_FLOAT_EQ(path->maxPathUnits(), 4.f);
  EXPECT_TRUE(Near(path->EvaluatePosition(4.f), {0, 0, 0}));
  EXPECT_TRUE(Near(path->EvaluatePosition(5.f), {10, 0, 0}));
  // Positions wrap by 4: 5 becomes 1, the second waypoint, and -1 becomes 3, the fourth.
  EXPECT_TRUE(Near(path->EvaluatePosition(-1.f), {0, 0, 10}));
  float length = path->pathLength();
  EXPECT_NEAR(path->StandardizePosition(length + 2.f, PositionUnits::Distance), 2.f, 1e-3);
}

TEST_F(Dolly, TangentIsTheUnitDirectionOfTravel) {
  DollyPath* path = MakePath({{0, 0, 0}, {5, 0, 5}, {10, 3, 0}, {15, 0, 8}});
  for (float u : {0.2f, 0.9f, 1.5f, 2.6f}) {
    // The direction is measured from two nearby positions, independently of EvaluateTangent. The
    // sampled values stay inside the open range of 0 to 3, so neither neighbour is held at an end.
    Vector3 ahead = path->EvaluatePosition(u + 1e-3f) - path->EvaluatePosition(u - 1e-3f);
    Vector3 t = path->EvaluateTangent(u);
    EXPECT_NEAR(Vec3::Magnitude(t), 1.f, 1e-4);
    EXPECT_GT(Vec3::Dot(t, Vec3::Normalize(ahead)), 0.999f) << u;
    EXPECT_TRUE(Near(Quat::Rotate(path->EvaluateOrientation(u), Vec3::Forward), t));
  }
}

TEST_F(Dolly, RollTurnsTheOrientationAboutTheTrack) {
  DollyPath* path = MakePath({{0, 0, 0}, {0, 0, 10}});
  // This is a copy; the new rolls reach the track through SetWaypoints.
  auto w = path->waypoints();
  w[0].roll = 0;
  w[1].roll = 90;
  path->SetWaypoints(w);
  Quaternion mid = path->EvaluateOrientation(0.5f);
  // Halfway between rolls 0 and 90 is 45, taken about the forward axis because the track runs
  // along +z.
  EXPECT_TRUE(Near(Quat::Rotate(mid, Vec3::Up), Quat::Rotate(Quat::AngleAxis(45, Vec3::Forward), Vec3::Up)));
}

TEST_F(Dolly, ClosestPointFindsTheNearestPlaceOnTheTrack) {
  DollyPath* path = MakePath({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
  struct Case {
    Vector3 query, onTrack;
  };
  // The second and third queries lie beyond the ends, where the nearest place is the end waypoint
  // itself.
  const Case cases[] = {{{3, 0, 5}, {0, 0, 5}}, {{-4, 2, -6}, {0, 0, 0}}, {{1, 0, 25}, {0, 0, 20}}, {{0, 7, 13.5f}, {0, 0, 13.5f}}};
  for (const Case& c : cases) {
    float u = path->FindClosestPoint(c.query);
    EXPECT_TRUE(Near(path->EvaluatePosition(u), c.onTrack, 0.01f)) << c.query.x << "," << c.query.z;
  }
  // Moving the path object moves the answer with it.
  path->transform()->SetPosition({0, 0, 100});
  EXPECT_TRUE(Near(path->EvaluatePosition(path->FindClosestPoint({3, 0, 105})), {0, 0, 105}, 0.01f));
}

TEST_F(Dolly, ClosestPointOnACurveIsNoFartherThanAnySampledPoint) {
  DollyPath* path = MakePath({{0, 0, 0}, {5, 0, 5}, {10, 3, 0}, {15, 0, 8}, {4, 1, 12}});
  const Vector3 queries[] = {{3, 2, 1}, {9, 0, 4}, {-5, 0, -5}, {12, 5, 10}, {7, 0, 12}};
  for (const Vector3& q : queries) {
    float found = Vec3::Distance(path->EvaluatePosition(path->FindClosestPoint(q)), q);
    float best = 1e9f;
    // Five waypoints give 4 path units, so steps of 0.001 cover the whole track. The search may
    // land between samples and do better, which is why just an upper bound is checked.
    for (int k = 0; k <= 4000; ++k) best = std::min(best, Vec3::Distance(path->EvaluatePosition(k / 1000.f), q));
    EXPECT_LE(found, best + 1e-3f) << q.x << "," << q.y << "," << q.z;
  }
}

TEST_F(Dolly, CartPlacesItselfAndAdvancesAtItsSpeed) {
  DollyPath* path = MakePath({{0, 0, 0}, {0, 0, 100}});
  path->transform()->SetPositionAndRotation({5, 0, 0}, Quat::Euler(0, 90, 0));
  DollyCart* cart = MakeCart(path, 4);
  RunFor(1.0);
  EXPECT_NEAR(cart->position(), 4.f, 1e-3);
  // The quarter turn points the track along world x, so 4 units from x = 5 is x = 9, and the cart
  // faces right.
  EXPECT_TRUE(Near(cart->transform()->position(), {9, 0, 0}));
  EXPECT_TRUE(Near(cart->transform()->forward(), Vec3::Right));
}

TEST_F(Dolly, GameCodeDrivingTheCartDoesNotDoubleItsSpeed) {
  DollyPath* path = MakePath({{0, 0, 0}, {0, 0, 100}});
  DollyCart* cart = MakeCart(path, 4);
  auto* driver = Create("Ride")->AddComponent<RideDriver>();
  driver->cart = cart;
  Step();  // the driver starts this frame
  float start = cart->position();
  RunFor(2.0);
  // Two seconds at 4 make 8. If the cart added its own speed on top of the driver's, the result
  // would be about 16.
  EXPECT_NEAR(cart->position() - start, 8.f, 1e-3);
  EXPECT_TRUE(Near(cart->transform()->position(), path->EvaluatePosition(cart->position(), PositionUnits::Distance)));
}

TEST_F(Dolly, CartWithZeroSpeedStaysButFollowsPositionsSetInCode) {
  DollyPath* path = MakePath({{0, 0, 0}, {0, 0, 100}});
  DollyCart* cart = MakeCart(path, 0);
  RunFor(0.5);
  EXPECT_FLOAT_EQ(cart->position(), 0.f);
  cart->SetPosition(30);
  Step();
  EXPECT_TRUE(Near(cart->transform()->position(), {0, 0, 30}));
  Step(10);
  EXPECT_FLOAT_EQ(cart->position(), 30.f);
}

TEST_F(Dolly, SwitchedOffCartNeitherMovesNorPlacesItself) {
  DollyPath* path = MakePath({{0, 0, 0}, {0, 0, 100}});
  DollyCart* cart = MakeCart(path, 4);
  // Switched off before any frame has run, the cart has never placed itself, so its transform
  // stays at the origin while the stored position reads 10.
  cart->SetEnabled(false);
  cart->SetPosition(10);
  RunFor(1.0);
  EXPECT_FLOAT_EQ(cart->position(), 10.f);
  EXPECT_TRUE(Near(cart->transform()->position(), {0, 0, 0}));
  cart->SetPosition(0);
  cart->SetEnabled(true);
  Step();
  EXPECT_FLOAT_EQ(cart->position(), 0.f);  // the frame of the reset adds no speed
  RunFor(1.0);
  EXPECT_NEAR(cart->position(), 4.f, 1e-3);
}

TEST_F(Dolly, CartStopsAtTheEndOfAnOpenTrack) {
  DollyPath* path = MakePath({{0, 0, 0}, {0, 0, 10}});
  DollyCart* cart = MakeCart(path, 4);
  // At speed 4 this would cover 20 on a track of 10. The stored position stops at 10 as well, not
  // just the placement.
  RunFor(5.0);
  EXPECT_NEAR(cart->position(), 10.f, 1e-3);
  EXPECT_TRUE(Near(cart->transform()->position(), {0, 0, 10}));
}

TEST_F(Dolly, CartInPathUnitsMovesWaypointToWaypoint) {
  DollyPath* path = MakePath({{0, 0, 0}, {0, 0, 10}, {0, 0, 40}});
  DollyCart* cart = MakeCart(path, 1);
  cart->SetPositionUnits(PositionUnits::PathUnits);
  cart->SetPosition(0);
  // A position set in code holds for its frame without added speed; this step uses that frame up,
  // so the second that follows adds a full 1.
  Step();
  RunFor(1.0);
  EXPECT_NEAR(cart->position(), 1.f, 1e-3);
  // One path unit per second reaches the second waypoint after a second, whatever the spacing; the
  // next span is three times as long but would take the same time.
  EXPECT_TRUE(Near(cart->transform()->position(), {0, 0, 10}, 0.02f));
}

TEST_F(Dolly, WaypointPathListsItsTransformsOrItsChildren) {
  GameObject* pathObject = Create("Path");
  auto* path = pathObject->AddComponent<WaypointPath>();
  Transform* a = Create("A", pathObject->transform())->transform();
  Transform* b = Create("B", pathObject->transform())->transform();
  a->SetPosition({1, 0, 0});
  b->SetPosition({2, 0, 0});
  // With no list set, the children serve as waypoints in the order they were added.
  ASSERT_EQ(path->waypointCount(), 2);
  EXPECT_TRUE(Near(path->GetPathPoints()[1], {2, 0, 0}));

  Transform* far = Create("Far")->transform();
  far->SetPosition({9, 9, 9});
  // A set list replaces the children: b drops out, and far need not be a child.
  path->SetWaypoints({far, a});
  EXPECT_EQ(path->waypoints(), (std::vector<Transform*>{far, a}));
  Object::DestroyImmediate(far->gameObject());
  // The destroyed entry is left out, so a remains alone. A return to the children would give 2.
  ASSERT_EQ(path->waypointCount(), 1);
  EXPECT_TRUE(Near(path->GetPathPoints()[0], {1, 0, 0}));
}

}  // namespace

}  // namespace engine
