/*
 * Checks what rays, sphere casts, line casts and overlap tests report about colliders placed by
 * the fixture. Most tests lay out a few shapes, ask at once without running a physics step, and
 * compare names, distances and normals with values worked out by hand. Parameterised suites keep a
 * factory function in each case, because the objects can be built only once the test's own engine
 * exists. The expected distances are measured from the ray's origin to the surface, in world
 * units.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ProjectSettings.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {

namespace {

class Queries : public physics_test::PhysicsFixture {
 protected:
  // The names keep the order of the results, so comparing the list also checks sorting.
  static std::vector<std::string> Names(const std::vector<RayHit>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits) out.push_back(h.collider->name());
    return out;
  }
  static std::vector<std::string> Names(const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->name());
    return out;
  }
};

struct RayCase {
  const char* name;
  // Runs inside the test body with the live fixture and returns the collider the ray should
  // report.
  std::function<Collider*(Queries&)> make;
  Vector3 origin, direction;
  bool hit;
  // Distance and normal are read only when a hit is expected; cases that miss leave them zero or
  // empty.
  float distance;
  Vector3 normal;
};

class RaysAgainstShapes : public Queries, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaysAgainstShapes, HitAtTheSurfaceWithItsNormal) {
  const RayCase& c = GetParam();
  Collider* target = c.make(*this);
  RayHit hit;
  bool got = Physics::Raycast(c.origin, c.direction, hit, 100.f);
  // An assertion rather than an expectation: the hit fields below mean something only when the
  // outcome is the expected one.
  ASSERT_EQ(got, c.hit) << c.name;
  if (!got) return;
  EXPECT_EQ(hit.collider.Get(), target);
  EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
  // The direction is normalised here because a case may pass any length, while the distance is in
  // world units. From y 9 along (0, -3, 0), a distance of 8 must give y 1, not y -15.
  EXPECT_LT(Vec3::Distance(hit.point, c.origin + Vec3::Normalize(c.direction) * c.distance), 1e-4f) << c.name;
  EXPECT_LT(Vec3::Distance(hit.normal, c.normal), 1e-4f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaysAgainstShapes,
    ::testing::Values(
        RayCase{"BoxFront", [](Queries& q) { return q.Box("Box", {0, 0, 5}, {2, 2, 2}); }, {0, 0, 0}, {0, 0, 1}, true, 4,
                {0, 0, -1}},
        RayCase{"BoxFromAboveUnnormalised", [](Queries& q) { return q.Box("Box", {0, 0, 0}, {2, 2, 2}); }, {0.5f, 9, 0.5f},
                {0, -3, 0}, true, 8, {0, 1, 0}},
        RayCase{"BoxTurned45", [](Queries& q) {
                  // Turned by 45 degrees, the box points an edge at the ray, sqrt(2) in front of
                  // its centre, at z 5 - sqrt(2). The face recedes as fast as x grows, so at x 0.3
                  // the surface is 0.3 further back, which gives 5.3 - sqrt(2). The offset also
                  // keeps the ray off the edge, where the normal would be ambiguous.
                  auto* b = q.Box("Box", {0, 0, 5}, {2, 2, 2});
                  b->transform()->SetRotation(Quat::Euler(0, 45, 0));
                  return b;
                }, {0.3f, 0, 0}, {0, 0, 1}, true, 5.3f - std::sqrt(2.f), Vec3::Normalize({1, 0, -1})},
        RayCase{"BoxScaledByParent", [](Queries& q) {
                  GameObject* parent = q.At("Parent", {0, 0, 10});
                  // The parent's scale stretches the child's depth from 1 to 4, so the front face
                  // lies 2 before the centre at z 10, at 8.
                  parent->transform()->SetLocalScale({1, 1, 4});
                  return q.Box("Box", {0, 0, 10}, {1, 1, 1}, false, parent->transform());
                }, {0, 0, 0}, {0, 0, 1}, true, 8, {0, 0, -1}},
        RayCase{"BoxMissedBeside", [](Queries& q) { return q.Box("Box", {3, 0, 5}, {2, 2, 2}); }, {0, 0, 0}, {0, 0, 1},
                false, 0, {}},
        RayCase{"SphereFront", [](Queries& q) { return q.Ball("Ball", {0, 0, 5}, 1); }, {0, 0, 0}, {0, 0, 1}, true, 4,
                {0, 0, -1}},
        RayCase{"SphereBehindTheOrigin", [](Queries& q) { return q.Ball("Ball", {0, 0, -5}, 1); }, {0, 0, 0}, {0, 0, 1},
                false, 0, {}},
        RayCase{"CapsuleSide", [](Queries& q) {
                  // Height includes both caps: with height 3 and radius 0.5 the straight part runs
                  // from y -1 to 1. The ray at y 0.5 meets that part, so the normal has no
                  // vertical component.
                  auto* c = q.At("Capsule", {0, 0, 5})->AddComponent<CapsuleCollider>();
                  c->SetRadius(0.5f);
                  c->SetHeight(3);
                  return c;
                }, {0, 0.5f, 0}, {0, 0, 1}, true, 4.5f, {0, 0, -1}},
        RayCase{"CapsuleCapFromAbove", [](Queries& q) {
                  // The top of the cap is at half the height, 1.5, so a ray from y 10 travels 8.5.
                  auto* c = q.At("Capsule", {0, 0, 0})->AddComponent<CapsuleCollider>();
                  c->SetRadius(0.5f);
                  c->SetHeight(3);
                  return c;
                }, {0, 10, 0}, {0, -1, 0}, true, 8.5f, {0, 1, 0}},
        RayCase{"CapsuleAlongX", [](Queries& q) {
                  auto* c = q.At("Capsule", {0, 0, 0})->AddComponent<CapsuleCollider>();
                  c->SetRadius(0.5f);
                  c->SetHeight(3);
                  // Direction 0 lays the capsule along x. The tip is then at x 1.5, and a ray from
                  // x 10 again travels 8.5.
                  c->SetDirection(0);
                  return c;
                }, {10, 0, 0}, {-1, 0, 0}, true, 8.5f, {1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Queries, ABoxFaceHitReportsTheObjectsOwnAxis) {
  auto* ledge = Box("Ledge", {0, 1, 3}, {4, 1, 1});
  ledge->transform()->SetRotation(Quat::Euler(0, 30, 0));
  Vector3 forward = ledge->transform()->forward();
  RayHit hit;
  // Starts 5 behind the centre along the ledge's own forward axis, so the ray meets the face
  // squarely whatever the turn. The normal must be the turned axis, not a world axis.
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 1, 3) - forward * 5.f, forward, hit, 10));
  EXPECT_TRUE(Vec3::Equal(hit.normal, -forward));
  // With no rigidbody involved, the hit's transform is the collider's own.
  EXPECT_EQ(hit.transform(), ledge->transform());
}

// A ray that starts inside (or on) a collider ignores it and finds what lies beyond.
struct InsideCase {
  const char* name;
  std::function<void(Queries&)> make;
};

class StartingInside : public Queries, public ::testing::WithParamInterface<InsideCase> {};

TEST_P(StartingInside, TheRayIgnoresThatCollider) {
  GetParam().make(*this);
  // The near face is at 10 - 0.5 = 9.5, which is the distance expected whichever shape surrounds
  // the origin.
  Box("Wall", {0, 0, 10}, {4, 4, 1});
  RayHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 50));
  EXPECT_EQ(hit.collider->name(), "Wall");
  EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
  EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 50)), (std::vector<std::string>{"Wall"}));
  // The cast covers only 5 units and cannot reach the wall, so a hit here could come only from the
  // collider around the origin.
  EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.2f, {0, 0, 1}, hit, 5));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartingInside,
    ::testing::Values(InsideCase{"Box", [](Queries& q) { q.Box("Inside", {0, 0, 0}, {2, 2, 2}); }},
                      InsideCase{"Sphere", [](Queries& q) { q.Ball("Inside", {0, 0, 0.5f}, 1); }},
                      InsideCase{"Capsule",
                                 [](Queries& q) {
                                   auto* c = q.At("Inside", {0, 0, 0})->AddComponent<CapsuleCollider>();
                                   c->SetDirection(2);
                                 }},
                      InsideCase{"OnTheSurface", [](Queries& q) { q.Box("Inside", {0, 0, -1}, {2, 2, 2}); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A beam reflected off a mirror goes on from the hit point and does not hit the mirror again.
TEST_F(Queries, AReflectedRayLeavesTheMirrorAndHitsTheNextWall) {
  auto* mirror = Box("Mirror", {0, 0, 5}, {3, 3, 0.1f});
  // The side facing the ray has the normal (-0.707, 0, -0.707), which turns a beam along +z into
  // one along -x, towards the wall. The box named Behind would appear in the path if the beam went
  // through instead.
  mirror->transform()->SetRotation(Quat::Euler(0, 45, 0));
  Box("Wall", {-6, 0, 5}, {1, 4, 4});
  Box("Behind", {0, 0, 12}, {4, 4, 1});
  Vector3 origin(0, 0, 0), dir(0, 0, 1);
  std::vector<std::string> path;
  for (int bounce = 0; bounce < 2; ++bounce) {
    RayHit hit;
    if (!Physics::Raycast(origin, dir, hit, 50)) break;
    path.push_back(hit.collider->name());
    dir = Vec3::Normalize(Vec3::Reflect(dir, hit.normal));
    // No offset along the new direction is needed, because a ray that starts on a surface ignores
    // that collider. Without that rule the second bounce could report the mirror again.
    origin = hit.point;
  }
  EXPECT_EQ(path, (std::vector<std::string>{"Mirror", "Wall"}));
}

struct MaskCase {
  const char* name;
  int objectLayer;
  // A function rather than a number: the layer names can be resolved only after the test has
  // loaded its project settings.
  std::function<int()> mask;
  bool hit;
};

class LayerMasks : public Queries, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(LayerMasks, SelectWhichCollidersAQuerySees) {
  // Must come before the mask is computed, since cases look up "Player" and "Ground" by name.
  ProjectSettings::LoadFromText(R"({"layers": {"8": "Player", "9": "Ground"}})");
  Box("Target", {0, 0, 5})->gameObject()->SetLayer(GetParam().objectLayer);
  int mask = GetParam().mask();
  RayHit hit;
  // The same mask goes to a ray, a yes-or-no check and an overlap list, so the three kinds of
  // query have to agree.
  EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10, mask), GetParam().hit);
  EXPECT_EQ(Physics::CheckSphere({0, 0, 5}, 0.1f, mask), GetParam().hit);
  EXPECT_EQ(Physics::OverlapBox({0, 0, 5}, {1, 1, 1}, Quat::Identity, mask).size(), GetParam().hit ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayerMasks,
    ::testing::Values(MaskCase{"Default", 0, [] { return Physics::DefaultRaycastLayers; }, true},
                      MaskCase{"IgnoreRaycast", 2, [] { return Physics::DefaultRaycastLayers; }, false},
                      MaskCase{"NamedLayerInMask", 8, [] { return LayerMask::GetMask({"Player"}); }, true},
                      MaskCase{"NamedLayerNotInMask", 8, [] { return LayerMask::GetMask({"Ground"}); }, false},
                      MaskCase{"AllButOne", 9, [] { return ~(1 << LayerMask::NameToLayer("Ground")); }, false},
                      MaskCase{"TopLayer", 31, [] { return static_cast<int>(1u << 31); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct TriggerChoiceCase {
  const char* name;
  QueryTriggerInteraction choice;
  // The global switch counts only for UseGlobal; an explicit Ignore or Collide wins over it.
  bool globalHits;
  bool hitsTrigger;
};

class TriggerChoice : public Queries, public ::testing::WithParamInterface<TriggerChoiceCase> {};

TEST_P(TriggerChoice, DecidesWhetherTriggersAreHit) {
  // The trigger stands in front of the solid wall, so the ray hits something either way, and the
  // name tells whether the trigger was considered.
  Box("Volume", {0, 0, 5}, {2, 2, 2}, true);
  Box("Wall", {0, 0, 10}, {2, 2, 2});
  Physics::SetQueriesHitTriggers(GetParam().globalHits);
  RayHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20, Physics::DefaultRaycastLayers, GetParam().choice));
  EXPECT_EQ(hit.collider->name(), GetParam().hitsTrigger ? "Volume" : "Wall");
  EXPECT_EQ(hit.isTrigger, GetParam().hitsTrigger);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 0.5f, Physics::AllLayers, GetParam().choice).size(),
            GetParam().hitsTrigger ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerChoice,
    ::testing::Values(TriggerChoiceCase{"ByDefault", QueryTriggerInteraction::UseGlobal, true, true},
                      TriggerChoiceCase{"Ignore", QueryTriggerInteraction::Ignore, true, false},
                      TriggerChoiceCase{"CollideOverGlobal", QueryTriggerInteraction::Collide, false, true},
                      TriggerChoiceCase{"GlobalOff", QueryTriggerInteraction::UseGlobal, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Queries, RaycastAllSortsByDistanceAndStopsAtTheLength) {
  // Created out of order, so the expected list cannot come from creation order.
  Box("Far", {0, 0, 9});
  Box("Near", {0, 0, 3});
  Box("Middle", {0, 0, 6}, {1, 1, 1}, true);
  Box("Beyond", {0, 0, 30});
  // The direction has length 2 but the limit stays 20 world units. If the length scaled the limit
  // to 40, Beyond, whose face is at 29.5, would be listed too.
  auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 2}, 20);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"Near", "Middle", "Far"}));
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hits[2].distance, 8.5f, 1e-4f);
  // The nearest face is at 2.5, just past this limit, and no hits gives an empty list.
  EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 2.4f).empty());
}

// The caller's array keeps the nearest hits when more lie along the ray than it holds.
TEST_F(Queries, RaycastNonAllocFillsTheCallersArrayWithTheNearestHits) {
  // The farthest wall is made first: Wall0 is at z 10 and Wall4 at z 2. Keeping the first three
  // found in creation order would therefore give the wrong walls.
  for (int i = 0; i < 5; ++i) Box("Wall" + std::to_string(i), {0, 0, 10.f - 2.f * static_cast<float>(i)});
  std::array<RayHit, 3> hits;
  int count = Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 5}, hits, 20);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(hits[0].collider->name(), "Wall4");
  EXPECT_EQ(hits[1].collider->name(), "Wall3");
  EXPECT_EQ(hits[2].collider->name(), "Wall2");
  EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
  std::array<RayHit, 10> room;
  // The faces are at 1.5, 3.5, 5.5 and so on, so a length of 5 reaches two. The return value is
  // the number written, not the size of the array.
  EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, room, 5.f), 2);
  EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, room.data(), 0, 20.f), 0);
  EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, room, 20.f, 0), 0);  // no layer
}

TEST_F(Queries, ASphereCastTouchesWhatTheRayWouldPass) {
  Box("Post", {1, 0, 5}, {1, 1, 1});
  RayHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10));
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.6f, {0, 0, 1}, hit, 10));
  // The sphere meets the post's near edge at (0.5, 0, 4.5): its centre stops short of it.
  float reach = std::sqrt(0.6f * 0.6f - 0.5f * 0.5f);
  EXPECT_NEAR(hit.distance, 4.5f - reach, 1e-4f);
  EXPECT_LT(Vec3::Distance(hit.point, {0.5f, 0, 4.5f}), 1e-4f);
  // On an edge the normal points from the contact to the sphere's centre, not along either face.
  EXPECT_LT(Vec3::Distance(hit.normal, Vec3::Normalize({-0.5f, 0, -reach})), 1e-4f);
  Box("Face", {0, 0, 3}, {4, 4, 1});
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 10));
  // The face is at z 2.5 and the centre stops one radius earlier, at 2.
  EXPECT_NEAR(hit.distance, 2.f, 1e-4f);
  EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
  EXPECT_EQ(Names(Physics::SphereCastAll({0, 0, 0}, 0.6f, {0, 0, 1}, 10)), (std::vector<std::string>{"Face", "Post"}));
}

TEST_F(Queries, LinecastStopsAtItsEnd) {
  Box("Box", {0, 0, 5}, {2, 2, 2});
  RayHit hit;
  // The front face is at z 4, between the two end points tried. A line of zero length hits
  // nothing.
  EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 3.9f}));
  ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 4.1f}, hit));
  EXPECT_NEAR(hit.distance, 4.f, 1e-4f);
  EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 0}));
}

TEST_F(Queries, OverlapsFindTouchingShapesByInstanceId) {
  Box("BoxA", {2.5f, 0, 0});
  Ball("Ball", {0, 0, -1.4f}, 0.5f);
  auto* capsule = At("Capsule", {0, 1.4f, 0})->AddComponent<CapsuleCollider>();
  capsule->SetDirection(0);
  Box("Far", {10, 0, 0});
  // The ball and the capsule begin within 1 of the origin, while BoxA begins at 2. In the second
  // query BoxA comes first although it is the farthest, because it was created first.
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.f)), (std::vector<std::string>{"Ball", "Capsule"}));
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2.1f)), (std::vector<std::string>{"BoxA", "Ball", "Capsule"}));
  // A flat box that reaches the capsule only when turned upright.
  EXPECT_TRUE(Physics::OverlapBox({0, 0, 0}, {1.2f, 0.3f, 0.3f}).empty());
  // The box is given by half extents. Turned by 80 degrees its long side reaches up to about 1.23,
  // against 0.3 when flat.
  EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, {1.2f, 0.3f, 0.3f}, Quat::Euler(0, 0, 80))),
            (std::vector<std::string>{"Capsule"}));
  // The top of Far is at y 0.5, so the gap is 0.4 here and 0.6 on the next line, either side of
  // the radius 0.5.
  EXPECT_TRUE(Physics::CheckSphere({10, 0.9f, 0}, 0.5f));
  EXPECT_FALSE(Physics::CheckSphere({10, 1.1f, 0}, 0.5f));
}

TEST_F(Queries, SkipSwitchedOffCollidersAndSeeMovesAtOnce) {
  auto* a = Box("A", {0, 0, 3});
  GameObject* holder = At("Holder", {0, 0, 0});
  auto* b = Box("B", {0, 0, 6}, {1, 1, 1}, false, holder->transform());
  RayHit hit;
  // No step runs anywhere in this test, so each query must see the change made just before it.
  a->SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20));
  EXPECT_EQ(hit.collider.Get(), b);
  b->gameObject()->SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20));
  b->gameObject()->SetActive(true);
  holder->transform()->SetPosition({5, 0, 0});  // moves B through its parent
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20));
  ASSERT_TRUE(Physics::Raycast({5, 0, 0}, {0, 0, 1}, hit, 20));
  EXPECT_EQ(hit.collider.Get(), b);
  EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
}

TEST_F(Queries, ChangedSettingsAreSeenByTheNextQuery) {
  auto* box = Box("Box", {0, 0, 5}, {1, 1, 1});
  RayHit hit;
  EXPECT_FALSE(Physics::Raycast({2, 0, 0}, {0, 0, 1}, hit, 10));
  // Half of 6 is 3, so the box now covers the ray at x 2; before, it ended at 0.5.
  box->SetSize({6, 1, 1});
  ASSERT_TRUE(Physics::Raycast({2, 0, 0}, {0, 0, 1}, hit, 10));
  box->SetIsTrigger(true);
  EXPECT_FALSE(Physics::Raycast({2, 0, 0}, {0, 0, 1}, hit, 10, Physics::DefaultRaycastLayers,
                                QueryTriggerInteraction::Ignore));
  // The centre is an offset from the object: z 5 - 10 puts the box at -5, behind the ray's origin.
  box->SetCenter({0, 0, -10});
  EXPECT_FALSE(Physics::Raycast({2, 0, 0}, {0, 0, 1}, hit, 10));
}

TEST_F(Queries, AHitOnABodysPartNamesTheBody) {
  GameObject* cart = At("Cart", {0, 0, 5});
  auto* rb = cart->AddComponent<Rigidbody>();
  rb->SetIsKinematic(true);
  auto* wheel = Ball("Wheel", {0, 0, 5}, 0.5f, false, cart->transform());
  RayHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10));
  EXPECT_EQ(hit.collider.Get(), wheel);
  EXPECT_EQ(hit.rigidbody.Get(), rb);
  // The collider is the part that was struck, but the hit's transform and game object are those of
  // the body that owns it.
  EXPECT_EQ(hit.transform(), cart->transform());
  EXPECT_EQ(hit.gameObject(), cart);
  EXPECT_EQ(wheel->attachedRigidbody(), rb);
}

}  // namespace

}  // namespace engine
