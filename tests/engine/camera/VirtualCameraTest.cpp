/*
 * Checks how one virtual camera works out its shot: follow target, aim, offset body with damping,
 * extensions such as noise, and lens. The fixture gives it a target to follow and a brain that
 * cuts. A test sets the inputs, runs frames and reads the camera's state, which holds the finished
 * shot. The camera's transform is compared separately, because offset and noise change the state
 * and leave the transform alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/FollowOffsetBody.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraOffset.h"
#include "engine/core/Math.h"
#include "tests/engine/camera/CameraChecks.h"
#include "tests/support/SimWorld.h"

namespace engine {

namespace {

using camera_test::Near;

class Shots : public testing_support::SimWorld {
 protected:
  Shots() {
    brain = Create("Main Camera")->AddComponent<CameraBrain>();
    brain->SetDefaultBlend({BlendStyle::Cut, 0});
    target = Create("Target")->transform();
    // The height of 1 shows up in later results: an offset of 2 above the target gives y = 3.
    target->SetPosition({0, 1, 0});
    cam = Create("Shot")->AddComponent<VirtualCamera>();
  }
  CameraBrain* brain;
  Transform* target;
  VirtualCamera* cam;
};

TEST_F(Shots, WithoutABodyTheCameraSitsOnItsFollowTargetAndTakesItsRotation) {
  cam->SetFollow(target);
  target->SetPositionAndRotation({2, 3, 4}, Quat::Euler(0, 90, 0));
  Step();
  EXPECT_TRUE(Near(cam->state().position, {2, 3, 4}));
  EXPECT_TRUE(Quat::Equal(cam->state().rotation, Quat::Euler(0, 90, 0)));
  EXPECT_TRUE(Near(cam->transform()->position(), {2, 3, 4}));
  EXPECT_TRUE(Near(brain->transform()->position(), {2, 3, 4}));
}

TEST_F(Shots, LookAtAimsTheShotAtTheTarget) {
  Transform* door = Create("Door")->transform();
  door->SetPosition({10, 3, 4});
  cam->SetFollow(target);
  cam->SetLookAt(door);
  target->SetPosition({0, 3, 4});
  Step();
  // From (0, 3, 4) the door at (10, 3, 4) lies straight along +x. From (10, 3, 0), used below, it
  // lies along +z.
  EXPECT_TRUE(Near(Quat::Rotate(cam->state().rotation, Vec3::Forward), Vec3::Right));
  // Without a follow target the camera stays put and still aims.
  cam->SetFollow(nullptr);
  cam->transform()->SetPosition({10, 3, 0});
  Step();
  EXPECT_TRUE(Near(cam->state().position, {10, 3, 0}));
  EXPECT_TRUE(Near(Quat::Rotate(cam->state().rotation, Vec3::Forward), Vec3::Forward));
}

TEST_F(Shots, DestroyedTargetsAreDropped) {
  cam->SetFollow(target);
  cam->SetLookAt(target);
  Step();
  Vector3 last = cam->state().position;
  Object::DestroyImmediate(target->gameObject());
  Step();
  EXPECT_EQ(cam->follow(), nullptr);
  // With its target gone the camera holds its last place and does not fall back to the origin.
  EXPECT_TRUE(Near(cam->state().position, last));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(Shots, FollowOffsetTurnsWithTheTargetsHeading) {
  auto* body = cam->gameObject()->AddComponent<FollowOffsetBody>();
  body->SetFollowOffset({0, 2, -5});
  body->SetDamping({0, 0, 0});
  cam->SetFollow(target);
  struct Case {
    FollowBinding binding;
    float yaw, pitch;
    Vector3 expected;
  };
  // A yaw of 90 swings the offset (0, 2, -5) to (-5, 2, 0), and the target at y = 1 makes that
  // (-5, 3, 0). WorldSpace ignores the yaw.
  const Case cases[] = {
      {FollowBinding::LockToTargetWithWorldUp, 0, 0, {0, 3, -5}},
      {FollowBinding::LockToTargetWithWorldUp, 90, 0, {-5, 3, 0}},
      {FollowBinding::LockToTargetWithWorldUp, 90, 30, {-5, 3, 0}},  // pitch ignored: world up
      {FollowBinding::WorldSpace, 90, 0, {0, 3, -5}},
  };
  for (const Case& c : cases) {
    body->SetBinding(c.binding);
    target->SetRotation(Quat::Euler(c.pitch, c.yaw, 0));
    Step();
    EXPECT_TRUE(Near(cam->state().position, c.expected)) << "yaw " << c.yaw << " binding " << static_cast<int>(c.binding);
  }
}

TEST_F(Shots, DampingClosesNinetyNinePercentOfAGapPerAxisInItsTime) {
  auto* body = cam->gameObject()->AddComponent<FollowOffsetBody>();
  body->SetFollowOffset({0, 0, 0});
  body->SetDamping({1.5f, 0, 0.5f});
  body->SetBinding(FollowBinding::WorldSpace);
  cam->SetFollow(target);
  target->SetPosition({0, 0, 0});
  Step();
  EXPECT_TRUE(Near(cam->state().position, {0, 0, 0}));  // a camera just made live snaps

  target->SetPosition({10, 10, 10});
  RunFor(0.5);
  EXPECT_FLOAT_EQ(cam->state().position.y, 10.f);         // no damping on y
  EXPECT_NEAR(cam->state().position.z, 9.9f, 1e-3);       // 0.5 s of 0.5 s
  // What remains of the gap is 0.01 to the power of time over damping. After a third of the
  // damping time that is about 0.215, so x is near 7.85.
  EXPECT_NEAR(cam->state().position.x, 10.f * (1.f - std::pow(0.01f, 0.5f / 1.5f)), 1e-3);
  RunFor(1.0);
  EXPECT_NEAR(cam->state().position.x, 9.9f, 1e-3);       // 1.5 s of 1.5 s
}

TEST_F(Shots, SwitchedOnAgainTheCameraSnapsInsteadOfCatchingUp) {
  auto* body = cam->gameObject()->AddComponent<FollowOffsetBody>();
  body->SetFollowOffset({0, 0, -4});
  body->SetDamping({3, 3, 3});
  cam->SetFollow(target);
  Step();
  cam->gameObject()->SetActive(false);
  // The target moves while the camera is off. With damping of 3 s a single frame would close about
  // 2.5% of the 50 units, so arriving at once shows that the camera snapped.
  target->SetPosition({50, 1, 0});
  cam->gameObject()->SetActive(true);
  Step();
  EXPECT_TRUE(Near(cam->state().position, {50, 1, -4}));
}

TEST_F(Shots, DampFractionTable) {
  struct Case {
    float damping, dt, fraction;
  };
  // Zero or negative damping closes the whole gap, zero time closes none, and half the damping
  // time closes 1 - 0.1 = 0.9.
  const Case cases[] = {{0, 0.1f, 1}, {-1, 0.1f, 1}, {2, 0, 0}, {2, 2, 0.99f}, {1, 0.5f, 0.9f}};
  for (const Case& c : cases)
    EXPECT_NEAR(FollowOffsetBody::DampFraction(c.damping, c.dt), c.fraction, 1e-5) << c.damping << " " << c.dt;
}

TEST_F(Shots, OffsetExtensionShiftsTheShotInCameraAxes) {
  cam->SetFollow(target);
  target->SetPositionAndRotation({0, 0, 0}, Quat::Euler(0, 90, 0));
  cam->gameObject()->AddComponent<VirtualCameraOffset>()->SetOffset({0, 0, -2});
  Step();
  // The camera faces +x, so 2 back along its own z axis is -2 on world x.
  EXPECT_TRUE(Near(cam->state().position, {-2, 0, 0}));
  EXPECT_TRUE(Near(cam->transform()->position(), {0, 0, 0}));
}

TEST_F(Shots, NoiseShakesTheShotWithinItsAmplitudeButNotTheTransform) {
  auto* noise = cam->gameObject()->AddComponent<CameraNoise>();
  noise->SetAmplitudeGain(0);
  Step();
  EXPECT_TRUE(Quat::Equal(cam->state().rotation, Quat::Identity));

  noise->SetAmplitudeGain(2);
  noise->SetFrequencyGain(3);
  float largest = 0;
  for (int i = 0; i < 120; ++i) {
    Step();
    float angle = Quat::Angle(cam->state().rotation, Quat::Identity);
    largest = std::max(largest, angle);
    EXPECT_TRUE(Quat::Equal(cam->transform()->rotation(), Quat::Identity));
  }
  EXPECT_GT(largest, 0.1f);
  // Up to 2 on each of three axes combines to at most 2 * sqrt(3), about 3.46. The lower bound
  // above makes sure that there was a shake at all.
  EXPECT_LE(largest, 2.f * std::sqrt(3.f) + 1e-3f);
}

TEST_F(Shots, FieldOfViewIsPartOfTheShot) {
  cam->SetFieldOfView(33.f);
  Step();
  EXPECT_FLOAT_EQ(cam->state().fieldOfView, 33.f);
  EXPECT_FLOAT_EQ(brain->outputState().fieldOfView, 33.f);
}

}  // namespace

}  // namespace engine
