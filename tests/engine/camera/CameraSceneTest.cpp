/*
 * Loads a whole ride from scene text and checks it in two stages: first that named fields and
 * references reached the components, then that a second of simulation carries the values through.
 * The cart moves along the track, the virtual camera follows the cart, and the brain copies that
 * shot to the main camera.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/FollowOffsetBody.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/SimWorld.h"

namespace engine {

namespace {

class CameraScene : public testing_support::SimWorld {};

// A glider ride as a scene lays it out: a track, a cart on it, a ride camera following the cart.
TEST_F(CameraScene, FieldsLoadByNameAndTheRideCameraFollowsTheCart) {
  // References go by id and may name an object or a component: the cart's "path" is the id of the
  // DollyPath component, while the camera's "follow" is the id of the cart object.
  SceneManager::LoadSceneFromText("Ride", R"({"objects": [
    {"id": "main", "name": "Main Camera", "tag": "MainCamera", "components": [
      {"type": "Camera", "fields": {"fieldOfView": 50}},
      {"type": "CameraBrain", "fields": {"defaultBlend": {"style": "Linear", "time": 0.5}}}]},
    {"id": "track", "name": "Track", "position": [0, 10, 0], "components": [
      {"type": "DollyPath", "id": "path", "fields": {"looped": false, "resolution": 30,
        "waypoints": [{"position": [0, 0, 0]}, {"position": [0, 0, 50], "roll": 10}]}}]},
    {"id": "cart", "name": "Cart", "components": [
      {"type": "DollyCart", "id": "cartc", "fields": {"path": "path", "positionUnits": "Distance", "speed": 5, "position": 2}}]},
    {"id": "cam", "name": "RideCamera", "components": [
      {"type": "VirtualCamera", "fields": {"priority": 30, "follow": "cart", "fieldOfView": 45}},
      {"type": "FollowOffsetBody", "fields": {"followOffset": [0, 3, -8], "damping": [0, 0, 0], "binding": "WorldSpace"}},
      {"type": "CameraNoise", "fields": {"amplitudeGain": 0, "frequencyGain": 2}}]}
  ]})");
  // A load error ends the test here, before the lookups below are dereferenced.
  ASSERT_EQ(Errors(), 0);
  auto* brain = GameObject::Find("Main Camera")->GetComponent<CameraBrain>();
  auto* cart = GameObject::Find("Cart")->GetComponent<DollyCart>();
  auto* cam = GameObject::Find("RideCamera")->GetComponent<VirtualCamera>();
  auto* body = cam->GetComponent<FollowOffsetBody>();
  EXPECT_EQ(brain->defaultBlend().style, BlendStyle::Linear);
  EXPECT_FLOAT_EQ(brain->defaultBlend().time, 0.5f);
  EXPECT_EQ(cam->priority(), 30);
  EXPECT_EQ(cam->follow(), cart->transform());
  EXPECT_EQ(body->binding(), FollowBinding::WorldSpace);
  EXPECT_FLOAT_EQ(cam->GetComponent<CameraNoise>()->frequencyGain(), 2.f);
  EXPECT_EQ(cart->path()->resolution(), 30);
  EXPECT_FLOAT_EQ(cart->path()->waypoints()[1].roll, 10.f);

  RunFor(1.0);
  // It starts at 2 and gains 5 per second: 2 + 5 * 1 = 7.
  EXPECT_NEAR(cart->position(), 7.f, 1e-3);
  // The track lies at y = 10, so the cart is at (0, 10, 7); the offset (0, 3, -8) gives (0, 13,
  // -1). Zero damping and zero noise amplitude leave no lag or shake.
  EXPECT_LT(Vec3::Distance(brain->transform()->position(), Vector3(0, 13, -1)), 1e-3f);
  // The shot's 45 replaces the 50 the Camera was loaded with.
  EXPECT_FLOAT_EQ(GameObject::Find("Main Camera")->GetComponent<Camera>()->fieldOfView(), 45.f);
}

}  // namespace

}  // namespace engine
