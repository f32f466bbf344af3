/*
 * Loads a scene from text and checks that collider and rigidbody fields, given by name, reach the
 * components in both 3D and 2D. It first reads the values back through getters, then runs the
 * simulation and casts rays to see that they also take effect. The objects stand apart along x, so
 * each can be probed with a ray straight down without meeting its neighbours.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {

namespace {

class SceneFields : public physics_test::PhysicsFixture {};

TEST_F(SceneFields, LoadByNameAndTakeEffect) {
  SceneManager::LoadSceneFromText("Yard", R"({"objects": [
    {"id": "floor", "name": "Floor", "position": [0, -0.5, 0], "components": [
      {"type": "BoxCollider", "fields": {"center": [0, 0, 0], "size": [20, 1, 20]}}]},
    {"id": "crate", "name": "Crate", "position": [0, 3, 0], "components": [
      {"type": "BoxCollider", "fields": {"size": [1, 2, 1], "isTrigger": false}},
      {"type": "Rigidbody", "fields": {"mass": 4, "drag": 0.5, "angularDrag": 0.2, "useGravity": true,
        "isKinematic": false, "constraints": -15, "interpolation": "Interpolate",
        "collisionDetectionMode": "Continuous"}}]},
    {"id": "lift", "name": "Lift", "position": [5, 3, 0], "components": [
      {"type": "SphereCollider", "fields": {"center": [0, 1, 0], "radius": 0.25}},
      {"type": "Rigidbody", "fields": {"isKinematic": true}}]},
    {"id": "pole", "name": "Pole", "position": [-5, 0, 0], "components": [
      {"type": "CapsuleCollider", "fields": {"radius": 0.3, "height": 4, "direction": 0, "isTrigger": true}},
      {"type": "MeshCollider", "enabled": false, "fields": {"center": [0, 2, 0], "size": [1, 1, 1]}}]},
    {"id": "chooser", "name": "Chooser", "components": [
      {"type": "BoxCollider2D", "fields": {"size": [2, 3], "offset": [1, 0], "isTrigger": true}},
      {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic", "simulated": true}}]}
  ]})");
  // A failed load has to stop the test here, because the objects found below are used without a
  // null check.
  ASSERT_EQ(Errors(), 0);
  auto* crate = GameObject::Find("Crate")->GetComponent<Rigidbody>();
  EXPECT_FLOAT_EQ(crate->mass(), 4.f);
  EXPECT_FLOAT_EQ(crate->drag(), 0.5f);
  EXPECT_FLOAT_EQ(crate->angularDrag(), 0.2f);
  // The scene gives -15, which in two's complement is ~14: each bit is set except the three of
  // FreezePosition. The crate is therefore free to fall, and the field has to keep negative
  // numbers intact.
  EXPECT_EQ(crate->constraints(), ~RigidbodyConstraints::FreezePosition);
  // Enum fields are written as names in the scene and must arrive as the matching values.
  EXPECT_EQ(crate->interpolation(), RigidbodyInterpolation::Interpolate);
  EXPECT_EQ(crate->collisionDetectionMode(), CollisionDetectionMode::Continuous);
  EXPECT_EQ(GameObject::Find("Crate")->GetComponent<BoxCollider>()->size(), Vector3(1, 2, 1));
  auto* pole = GameObject::Find("Pole")->GetComponent<CapsuleCollider>();
  EXPECT_EQ(pole->direction(), 0);
  EXPECT_FLOAT_EQ(pole->height(), 4.f);
  EXPECT_TRUE(pole->isTrigger());
  auto* chooser = GameObject::Find("Chooser")->GetComponent<BoxCollider2D>();
  EXPECT_EQ(chooser->offset(), Vector2(1, 0));
  EXPECT_EQ(GameObject::Find("Chooser")->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Kinematic);

  // The crate's underside starts 2 above the floor. Undamped, that fall takes about 0.64 seconds,
  // so two seconds leave time to land and settle despite the drag.
  RunFor(2.0);
  // The floor's top is at -0.5 + 0.5 = 0 and the crate is 2 high, so its centre rests at 1.
  EXPECT_NEAR(GameObject::Find("Crate")->transform()->position().y, 1.f, 0.05f);  // landed on the floor
  // Compared exactly: a kinematic body takes no part in gravity and must not drift at all.
  EXPECT_EQ(GameObject::Find("Lift")->transform()->position(), Vector3(5, 3, 0));
  RayHit hit;
  ASSERT_TRUE(Physics::Raycast({5, 10, 0}, {0, -1, 0}, hit, 20));
  // The sphere's centre is offset to y 4 and its radius is 0.25, so its top is at 4.25 and the ray
  // travels 5.75.
  EXPECT_NEAR(hit.distance, 10.f - 4.25f, 1e-4f);
  // The pole's mesh collider is off; its capsule lies along x.
  EXPECT_FALSE(Physics::Raycast({-5, 10, 0}, {0, -1, 0}, hit, 7.5f));
  ASSERT_TRUE(Physics::Raycast({-3, 10, 0}, {0, -1, 0}, hit, 20));
  EXPECT_EQ(hit.collider.Get(), pole);
}

}  // namespace

}  // namespace engine
