/*
 * Checks how a transform combines its local pose with its parent's, and how reparenting, rotation,
 * sibling order and lookups behave. The tests build small hierarchies with the world fixture's
 * Create, set poses through local or world setters, and compare the results with values worked out
 * by hand. Those values rest on +z as forward, +y as up and a positive yaw turning forward towards
 * +x. Scene content plays no part, so each test depends only on the objects it creates.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "tests/support/SimWorld.h"

namespace Quat = engine::Quat;
using engine::Quaternion;
using engine::Space;
using engine::Transform;
namespace Vec3 = engine::Vec3;
using engine::Vector3;

namespace {

class Transforms : public testing_support::SimWorld {};

// Compares by distance, because rotations in floating point rarely give exact numbers. A failure
// prints the first argument as it is written in the test.
#define EXPECT_VEC(a, b) EXPECT_TRUE(Vec3::Distance((a), (b)) < 1e-4f) << #a

// The child's local (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0), then moved
// by the parent's 10 to (12, 0, 0). Scale has to come before rotation and rotation before
// position.
TEST_F(Transforms, WorldPoseComposesParentRotationScaleAndPosition) {
  Transform* p = Create("P")->transform();
  p->SetPosition({10, 0, 0});
  p->SetEulerAngles({0, 90, 0});
  p->SetLocalScale({2, 2, 2});
  Transform* c = Create("C", p)->transform();
  c->SetLocalPosition({0, 0, 1});
  EXPECT_VEC(c->position(), Vector3(12, 0, 0));  // forward of a 90-degree yaw is +x, scaled by 2
  EXPECT_VEC(c->forward(), Vector3(1, 0, 0));
  EXPECT_VEC(p->InverseTransformPoint(c->position()), Vector3(0, 0, 1));
  // A direction is only rotated and keeps its length, while the vector below is scaled as well and
  // comes out twice as long.
  EXPECT_VEC(p->TransformDirection({0, 0, 1}), Vector3(1, 0, 0));
  EXPECT_VEC(p->TransformVector({0, 0, 1}), Vector3(2, 0, 0));
  EXPECT_VEC(p->InverseTransformDirection({1, 0, 0}), Vector3(0, 0, 1));
  EXPECT_VEC(c->lossyScale(), Vector3(2, 2, 2));
}

// Keeping the world pose means a new local one: (1, 2, 3) less (5, 0, 0) is (-4, 2, 3), and
// undoing the half turn gives (4, 2, -3). Dropping it keeps the local numbers, and the same half
// turn and offset then put B at (4, 2, -3) in the world.
TEST_F(Transforms, SetParentKeepsOrDropsTheWorldPose) {
  Transform* p = Create("P")->transform();
  p->SetPosition({5, 0, 0});
  p->SetEulerAngles({0, 180, 0});
  Transform* a = Create("A")->transform();
  a->SetPosition({1, 2, 3});
  a->SetParent(p, true);
  EXPECT_VEC(a->position(), Vector3(1, 2, 3));
  EXPECT_VEC(a->localPosition(), Vector3(4, 2, -3));
  Transform* b = Create("B")->transform();
  b->SetPosition({1, 2, 3});
  b->SetParent(p, false);
  EXPECT_VEC(b->localPosition(), Vector3(1, 2, 3));
  EXPECT_VEC(b->position(), Vector3(4, 2, -3));
  a->SetParent(nullptr, true);
  EXPECT_VEC(a->position(), Vector3(1, 2, 3));
  EXPECT_EQ(a->parent(), nullptr);
}

// The child's own switch stays on and only its state in the hierarchy changes.
TEST_F(Transforms, ParentingIntoAnInactiveParentSwitchesTheChildOff) {
  auto* p = Create("P");
  p->SetActive(false);
  auto* c = Create("C");
  c->transform()->SetParent(p->transform());
  EXPECT_TRUE(c->activeSelf());
  EXPECT_FALSE(c->activeInHierarchy());
}

// B is already under A, so putting A under B would close a loop. The call leaves both parents
// unchanged.
TEST_F(Transforms, ACycleIsRefused) {
  Transform* a = Create("A")->transform();
  Transform* b = Create("B", a)->transform();
  a->SetParent(b);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), a);
}

TEST_F(Transforms, RotateAndTranslateInSelfAndWorldSpace) {
  Transform* t = Create("T")->transform();
  t->SetEulerAngles({0, 90, 0});
  t->Translate({0, 0, 1}, Space::Self);
  EXPECT_VEC(t->position(), Vector3(1, 0, 0));
  t->Translate({0, 0, 1}, Space::World);
  EXPECT_VEC(t->position(), Vector3(1, 0, 1));
  t->Rotate({90, 0, 0}, Space::Self);  // pitch about its own right axis (world -z)
  EXPECT_VEC(t->forward(), Vector3(0, -1, 0));
  // Resets the rotation so that the next turn starts from known axes. A quarter turn about +z
  // takes up from +y to -x.
  t->SetRotation(Quat::Identity);
  t->Rotate({0, 0, 1}, 90, Space::World);
  EXPECT_VEC(t->up(), Vector3(-1, 0, 0));
  t->SetPosition({1, 0, 0});
  t->SetRotation(Quat::Identity);
  // Moves the object as well as turning it: a quarter turn about the y axis through the origin
  // carries (1, 0, 0) to (0, 0, -1).
  t->RotateAround({0, 0, 0}, {0, 1, 0}, 90);
  EXPECT_VEC(t->position(), Vector3(0, 0, -1));
}

TEST_F(Transforms, LookAtPointsForwardAtTheTarget) {
  Transform* t = Create("T")->transform();
  Transform* target = Create("Target")->transform();
  target->SetPosition({0, 0, -5});
  t->LookAt(target);
  EXPECT_VEC(t->forward(), Vector3(0, 0, -1));
  EXPECT_VEC(t->up(), Vector3(0, 1, 0));
}

// Angles come back wrapped by full turns: -10 as 350, 370 as 10 and -90 as 270.
TEST_F(Transforms, EulerReadBackLiesInZeroTo360) {
  Transform* t = Create("T")->transform();
  t->SetLocalEulerAngles({-10, 370, -90});
  Vector3 e = t->localEulerAngles();
  EXPECT_VEC(e, Vector3(350, 10, 270));
}

TEST_F(Transforms, ChildLookupSiblingOrderAndPaths) {
  Transform* root = Create("Root")->transform();
  Transform* a = Create("A", root)->transform();
  Transform* b = Create("B", root)->transform();
  Transform* deep = Create("Deep", b)->transform();
  deep->gameObject()->SetActive(false);
  EXPECT_EQ(root->Find("B/Deep"), deep);  // inactive children are found
  EXPECT_EQ(root->Find("Deep"), nullptr);  // only direct children by plain name
  EXPECT_EQ(root->GetChild(1), b);
  // An index past the last child gives null, not a crash.
  EXPECT_EQ(root->GetChild(2), nullptr);
  // Moving B to the front pushes A from index 0 to 1.
  b->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), b);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  EXPECT_EQ(deep->Path(), "Root/B/Deep");
  EXPECT_TRUE(deep->IsChildOf(root));
  EXPECT_FALSE(root->IsChildOf(deep));
}

// Only the parent is moved, yet the child's version must grow, since its world pose changed too.
// The test asks for growth and not for a certain step.
TEST_F(Transforms, PoseVersionGrowsWhenAnAncestorMoves) {
  Transform* p = Create("P")->transform();
  Transform* c = Create("C", p)->transform();
  auto v = c->poseVersion();
  p->SetPosition({1, 0, 0});
  EXPECT_GT(c->poseVersion(), v);
}

}  // namespace
