/*
 * Tests collider geometry at two levels. The first half places real colliders through the fixture
 * and checks closest points and bounds in world space, after rotation, scale and centre offset.
 * The second half compares bare WorldShape values with no engine behind them, mostly in pairs just
 * inside and just outside contact, so that a small error in a distance flips a result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Math.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/WorldShape.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {

namespace {

class Shapes : public physics_test::PhysicsFixture {};

struct ClosestCase {
  const char* name;
  std::function<Collider*(Shapes&)> make;
  Vector3 query, expected;
};

class ClosestPoints : public Shapes, public ::testing::WithParamInterface<ClosestCase> {};

TEST_P(ClosestPoints, LieOnTheSurfaceOrAreThePointItselfInside) {
  // Built inside the test, since the factory needs the fixture's engine.
  Collider* c = GetParam().make(*this);
  EXPECT_LT(Vec3::Distance(c->ClosestPoint(GetParam().query), GetParam().expected), 1e-4f) << GetParam().name;
}

Collider* TurnedBox(Shapes& s) {
  auto* b = s.Box("Box", {0, 0, 0}, {2, 2, 2});
  // An offset in the object's own space, so it turns with the object. The tests can thus tell a
  // rotated centre from one merely added to the position.
  b->SetCenter({0, 0, 1});
  b->transform()->SetRotation(Quat::Euler(0, 90, 0));
  return b;
}

Collider* LyingCapsule(Shapes& s) {
  // Along z with height 3 and radius 0.5, its axis runs from z -1 to 1 at y 1 and its tips are at
  // z -1.5 and 1.5.
  auto* c = s.At("Capsule", {0, 1, 0})->AddComponent<CapsuleCollider>();
  c->SetRadius(0.5f);
  c->SetHeight(3);
  c->SetDirection(2);
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClosestPoints,
    ::testing::Values(
        // Turned a quarter, the box's centre (0, 0, 1) lies at (1, 0, 0) in the world.
        ClosestCase{"TurnedBoxOutside", TurnedBox, {5, 0, 0}, {2, 0, 0}},
        ClosestCase{"TurnedBoxCorner", TurnedBox, {5, 5, 5}, {2, 1, 1}},
        ClosestCase{"TurnedBoxInside", TurnedBox, {1.2f, 0.3f, -0.4f}, {1.2f, 0.3f, -0.4f}},
        ClosestCase{"Sphere", [](Shapes& s) { return s.Ball("Ball", {0, 0, 0}, 2); }, {0, 10, 0}, {0, 2, 0}},
        ClosestCase{"ScaledSphere",
                    [](Shapes& s) {
                      auto* b = s.Ball("Ball", {0, 0, 0}, 1);
                      // A sphere stays a sphere under uneven scale: the largest factor, 3,
                      // multiplies the radius, even though the query comes along x, where the
                      // scale is 1.
                      b->transform()->SetLocalScale({1, 3, 2});
                      return b;
                    },
                    {10, 0, 0}, {3, 0, 0}},
        ClosestCase{"CapsuleSide", LyingCapsule, {0, 5, 0.5f}, {0, 1.5f, 0.5f}},
        ClosestCase{"CapsuleEnd", LyingCapsule, {0, 1, 10}, {0, 1, 1.5f}},
        ClosestCase{"CapsuleInside", LyingCapsule, {0.1f, 1.1f, 1.2f}, {0.1f, 1.1f, 1.2f}},
        ClosestCase{"MeshBounds",
                    [](Shapes& s) {
                      auto* m = s.At("Mesh", {0, 0, 0})->AddComponent<MeshCollider>();
                      // The mesh collider answers as a box of this size, so the closest point is
                      // the query clamped to half extents 2, 0.5 and 0.5.
                      m->SetSize({4, 1, 1});
                      return m;
                    },
                    {5, 3, 0}, {2, 0.5f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shapes, BoundsEncloseTheTurnedShape) {
  auto* b = Box("Box", {1, 2, 3}, {2, 1, 1});
  b->transform()->SetRotation(Quat::Euler(0, 0, 90));
  Bounds bounds = b->bounds();
  EXPECT_LT(Vec3::Distance(bounds.center(), {1, 2, 3}), 1e-5f);
  // The quarter turn about z swaps width and height: half extents (1, 0.5, 0.5) become (0.5, 1,
  // 0.5).
  EXPECT_LT(Vec3::Distance(bounds.extents(), {0.5f, 1, 0.5f}), 1e-5f);
  // Bounds takes a full size, so this one starts at y 3, exactly where the box ends. The next
  // starts at 3.1.
  Bounds other({1, 3.5f, 3}, {1, 1, 1});
  EXPECT_TRUE(bounds.Intersects(other)) << "touching bounds intersect";
  EXPECT_FALSE(bounds.Intersects(Bounds({1, 3.6f, 3}, {1, 1, 1})));
}

struct OverlapCase {
  const char* name;
  WorldShape a, b;
  bool overlap;
};

class ShapeOverlaps : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(ShapeOverlaps, CountTouchingAsOverlapping) {
  EXPECT_EQ(GetParam().a.Overlaps(GetParam().b), GetParam().overlap) << GetParam().name;
  // Overlap has to be symmetric, and asking both ways also covers both orders of a mixed pair such
  // as box and sphere.
  EXPECT_EQ(GetParam().b.Overlaps(GetParam().a), GetParam().overlap) << GetParam().name << " (swapped)";
}

// A turn of 45 degrees about y, which makes a box a diamond when seen from above.
const Quaternion kQuarterY = Quat::Euler(0, 45, 0);
// WorldShape::Box takes half extents, so 0.5 gives a cube with sides of 1.
const WorldShape kUnitBox = WorldShape::Box({0, 0, 0}, Quat::Identity, {0.5f, 0.5f, 0.5f});

// Each limit follows from the shapes. The turned box touches up to 0.5 + 0.707 = 1.207, between
// 1.2 and 1.25. The crossed ridges touch up to 0.707 + 0.707 = 1.414, between 1.40 and 1.43. The
// box corner is sqrt(0.75), about 0.866, from (1, 1, 1). The last capsule argument is half the
// inner axis without the caps: 2.5 + 0.5 puts the tip at 3, where the sphere at 3.5 begins.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeOverlaps,
    ::testing::Values(
        OverlapCase{"BoxesTouching", kUnitBox, WorldShape::Box({1, 0, 0}, Quat::Identity, {0.5f, 0.5f, 0.5f}), true},
        OverlapCase{"BoxesApart", kUnitBox, WorldShape::Box({1.01f, 0, 0}, Quat::Identity, {0.5f, 0.5f, 0.5f}), false},
        // A diamond's corner reaches 0.707 along x.
        OverlapCase{"TurnedBoxReaches", kUnitBox, WorldShape::Box({1.2f, 0, 0}, kQuarterY, {0.5f, 0.5f, 0.5f}), true},
        OverlapCase{"TurnedBoxShort", kUnitBox, WorldShape::Box({1.25f, 0, 0}, kQuarterY, {0.5f, 0.5f, 0.5f}), false},
        // Ridge across ridge: only the cross product of their edges (y) separates these.
        OverlapCase{"CrossedRidgesApart", WorldShape::Box({0, 0, 0}, Quat::Euler(45, 0, 0), {2, 0.5f, 0.5f}),
                    WorldShape::Box({0, 1.43f, 0}, Quat::Euler(0, 0, 45), {0.5f, 0.5f, 2}), false},
        OverlapCase{"CrossedRidgesMeet", WorldShape::Box({0, 0, 0}, Quat::Euler(45, 0, 0), {2, 0.5f, 0.5f}),
                    WorldShape::Box({0, 1.40f, 0}, Quat::Euler(0, 0, 45), {0.5f, 0.5f, 2}), true},
        OverlapCase{"SphereOnBoxCorner", kUnitBox, WorldShape::Sphere({1, 1, 1}, 0.87f), true},
        OverlapCase{"SphereOffBoxCorner", kUnitBox, WorldShape::Sphere({1, 1, 1}, 0.86f), false},
        OverlapCase{"CapsuleThroughBox", kUnitBox, WorldShape::Capsule({0, 0, 0}, Quat::Identity, 0, 0.1f, 5), true},
        // A slanted capsule 0.141 from the box's edge.
        OverlapCase{"CapsuleGrazingBoxEdge", kUnitBox,
                    WorldShape::Capsule({0.6f, 0.6f, 0}, Quat::Euler(0, 0, -45), 0, 0.15f, 5), true},
        OverlapCase{"CapsulePassingBoxEdge", kUnitBox,
                    WorldShape::Capsule({0.6f, 0.6f, 0}, Quat::Euler(0, 0, -45), 0, 0.13f, 5), false},
        OverlapCase{"CapsulesCrossing", WorldShape::Capsule({0, 0, 0}, Quat::Identity, 0, 0.2f, 3),
                    WorldShape::Capsule({0, 0.39f, 0}, Quat::Identity, 2, 0.2f, 3), true},
        OverlapCase{"CapsulesAbove", WorldShape::Capsule({0, 0, 0}, Quat::Identity, 0, 0.2f, 3),
                    WorldShape::Capsule({0, 0.41f, 0}, Quat::Identity, 2, 0.2f, 3), false},
        OverlapCase{"SphereNearCapsuleEnd", WorldShape::Sphere({0, 3.5f, 0}, 0.5f),
                    WorldShape::Capsule({0, 0, 0}, Quat::Identity, 1, 0.5f, 2.5f), true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace engine
