/*
 * Checks FollowCamera in a simulated world: where it sits behind its target, how it moves between
 * named states, how it takes input and what a freeze holds back. Near and Far supply two framings
 * with round numbers; the fixture registers both and starts in Near, and several tests copy Near
 * and change just the fields they need. A test changes the target, the state or the input, then
 * advances the camera with Step, RunFor, UpdateCamera or Init before measuring, because most
 * effects show only after an update.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/character/FollowCamera.h"
#include "engine/core/Math.h"
#include "tests/support/SimWorld.h"

namespace engine {

namespace {

// Near: snapped look point 1 above the target, 4 behind, level view along the target's yaw.
FollowCameraState Near() {
  FollowCameraState s;
  s.name = "Near";
  s.height = 1.f;
  s.distance = 4.f;
  s.fieldOfView = 60.f;
  // Without follow smoothing the camera reaches its place in a single step, which the exact
  // position checks rely on.
  s.smoothFollow = 0.f;
  s.usePresetAngles = true;
  s.pitch = 0.f;
  s.blendTime = 1.f;
  return s;
}

// Copies Near, so preset angles, unsmoothed follow and the one second blend carry over. All the
// framing values differ from Near's, so a half done blend can be measured: field of view runs from
// 60 to 40 and pitch from 0 to 30.
FollowCameraState Far() {
  FollowCameraState s = Near();
  s.name = "Far";
  s.height = 3.f;
  s.distance = 10.f;
  s.fieldOfView = 40.f;
  s.pitch = 30.f;
  return s;
}

// The tolerance applies to the straight-line distance between the points, not to each axis, and a
// failure prints both points.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
  EXPECT_LT(Vec3::Distance(a, b), tol) << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}

// Camera and FollowCamera sit on the same object, so the field of view chosen by the active state
// can be read back through render.
class FollowCameras : public testing_support::SimWorld {
 protected:
  FollowCameras() {
    target = Create("Target");
    GameObject* camObj = Create("FollowCamera");
    render = camObj->AddComponent<Camera>();
    cam = camObj->AddComponent<FollowCamera>();
    cam->AddState(Near());
    cam->AddState(Far());
    cam->SetMainTarget(target->transform());
    cam->ChangeState("Near", false);
  }
  Vector3 camPos() const { return cam->transform()->position(); }

  GameObject* target = nullptr;
  Camera* render = nullptr;
  FollowCamera* cam = nullptr;
};

TEST_F(FollowCameras, SitsBehindTheTargetAlongItsYawAndFollowsIt) {
  target->transform()->SetPositionAndRotation({2, 0, 5}, Quat::Euler(0, 90, 0));
  Step();  // Start re-initialises from the target
  // Yaw 90 turns forward to +x, so 4 behind x = 2 is x = -2. The height of 1 gives y = 1, and z
  // stays at the target's 5.
  ExpectNear(camPos(), {-2, 1, 5});
  EXPECT_NEAR(cam->yaw(), 90.f, 1e-3f);
  target->transform()->SetPosition({2, 0, 8});
  Step();
  ExpectNear(camPos(), {-2, 1, 8});
}

TEST_F(FollowCameras, AChangeWithoutSmoothIsImmediate) {
  Step();
  ASSERT_TRUE(cam->ChangeState("Far", false));
  EXPECT_EQ(cam->currentStateName(), "Far");
  EXPECT_FALSE(cam->isBlending());
  Step();
  Quaternion q = Quat::Euler(30, 0, 0);
  // Pitch 30 tilts forward to about (0, -0.5, 0.87). Going back 10 along it from the look point
  // (0, 3, 0) gives roughly (0, 8, -8.66).
  ExpectNear(camPos(), Vector3(0, 3, 0) - (q * Vec3::Forward) * 10.f);
  EXPECT_FLOAT_EQ(render->fieldOfView(), 40.f);
}

TEST_F(FollowCameras, ASmoothChangeBlendsOverTheNewStatesBlendTime) {
  Step();
  ASSERT_TRUE(cam->ChangeState("Far", true));
  EXPECT_EQ(cam->currentStateName(), "Far") << "the name changes at once, the framing blends";
  EXPECT_TRUE(cam->isBlending());
  RunFor(0.5);
  float fovHalf = render->fieldOfView();
  // Half of the one second blend has passed. The bounds stay 2 away from both ends, which proves
  // the blend is under way without fixing its exact curve.
  EXPECT_GT(fovHalf, 42.f);
  EXPECT_LT(fovHalf, 58.f);
  EXPECT_GT(cam->pitch(), 2.f);
  EXPECT_LT(cam->pitch(), 28.f);
  // Brings the total to 1.1 seconds, just past the blend time of 1, so the values must now be
  // Far's own.
  RunFor(0.6);
  EXPECT_FALSE(cam->isBlending());
  EXPECT_FLOAT_EQ(render->fieldOfView(), 40.f);
  EXPECT_NEAR(cam->pitch(), 30.f, 1e-4f);
  Quaternion q = Quat::Euler(30, 0, 0);
  ExpectNear(camPos(), Vector3(0, 3, 0) - (q * Vec3::Forward) * 10.f);
}

TEST_F(FollowCameras, AnUnknownStateIsLoggedAndChangesNothing) {
  Step();
  EXPECT_FALSE(cam->ChangeState("NoSuchState", true));
  EXPECT_EQ(cam->currentStateName(), "Near");
  EXPECT_FALSE(cam->isBlending());
  EXPECT_TRUE(LoggedPart("no state 'NoSuchState'"));
}

TEST_F(FollowCameras, FrozenItHoldsStillAndIgnoresInputUntilReleased) {
  FollowCameraState free = Near();
  free.name = "Free";
  // With preset angles off the view can take camera input, so the unchanged yaw checked below is
  // due to the freeze and not to the state.
  free.usePresetAngles = false;
  cam->AddState(free);
  cam->ChangeState("Free", false);
  Step();
  Vector3 before = camPos();
  cam->SetFreeze(true);
  target->transform()->SetPosition({0, 0, 6});
  cam->RotateCamera(10.f, 0.f);
  // A frozen camera still accepts the new state and starts its blend, but neither the direct
  // update nor the half second that follows moves it on.
  cam->ChangeState("Far", true);
  cam->UpdateCamera();
  RunFor(0.5);
  ExpectNear(camPos(), before);
  EXPECT_NEAR(cam->yaw(), 0.f, 1e-4f);
  EXPECT_TRUE(cam->isBlending()) << "a frozen camera does not advance its blend";
  cam->SetFreeze(false);
  // None of the blend ran during the freeze, so the whole second is still to come.
  RunFor(1.1);
  EXPECT_FALSE(cam->isBlending());
  // The camera was at z = -4. In Far it settles at 6 - 10 * cos(30), about -2.66, which is past
  // the limit of -3.
  EXPECT_GT(camPos().z, before.z + 1.f) << "released, it follows the target again";
}

TEST_F(FollowCameras, ANewOffsetShowsAfterOneStepUpdate) {
  Step();
  Vector3 before = camPos();
  cam->SetOffset({1.f, 2.f});
  // Called directly, so no world step is needed. At yaw 0 with a level view the offset's two parts
  // line up with world x and y.
  cam->UpdateCamera();
  ExpectNear(camPos(), before + Vector3(1, 2, 0));
}

TEST_F(FollowCameras, CameraInputTurnsTheViewWithinItsLimits) {
  FollowCameraState s = Near();
  s.name = "Orbit";
  s.usePresetAngles = false;
  s.xSensitivity = 2.f;
  s.ySensitivity = 1.f;
  s.yMinLimit = -10.f;
  s.yMaxLimit = 45.f;
  s.xMinLimit = -30.f;
  s.xMaxLimit = 30.f;
  cam->AddState(s);
  cam->ChangeState("Orbit", false);
  Step();
  cam->RotateCamera(10.f, -20.f);  // 20 degrees of yaw, pitch down 20 then up
  EXPECT_NEAR(cam->yaw(), 20.f, 1e-4f);
  EXPECT_NEAR(cam->pitch(), 20.f, 1e-4f);
  // Yaw would reach 20 + 20 = 40 and is held at 30; pitch would reach 20 + 100 = 120 and is held
  // at 45.
  cam->RotateCamera(10.f, -100.f);
  EXPECT_NEAR(cam->yaw(), 30.f, 1e-4f);
  EXPECT_NEAR(cam->pitch(), 45.f, 1e-4f);
  cam->RotateCamera(0.f, 100.f);
  EXPECT_NEAR(cam->pitch(), -10.f, 1e-4f);

  // Keeps Orbit's limits, so the angles 30 and -10 are still in range after the change and
  // rotationInput is the one setting that differs.
  FollowCameraState fixed = s;
  fixed.name = "Fixed";
  fixed.rotationInput = false;
  cam->AddState(fixed);
  cam->ChangeState("Fixed", false);
  cam->RotateCamera(5.f, 5.f);
  EXPECT_NEAR(cam->yaw(), 30.f, 1e-4f) << "a state without rotation input ignores it";
  EXPECT_NEAR(cam->pitch(), -10.f, 1e-4f);
}

TEST_F(FollowCameras, TheViewTurnsWithTheControlledCharactersSidewaysInput) {
  FollowCameraState s = Near();
  s.name = "Follow";
  s.usePresetAngles = false;
  s.followMovement = 60.f;
  cam->AddState(s);
  cam->ChangeState("Follow", false);
  Vector2 input{0.f, 1.f};
  // The source captures input by reference, so the later assignment reaches the camera without
  // setting the source again.
  cam->SetMovementInputSource([&] { return input; });
  RunFor(1.0);
  EXPECT_NEAR(cam->yaw(), 0.f, 1e-4f) << "forward input leaves the yaw alone";
  input = {-0.5f, 0.f};
  RunFor(1.0);
  // Half input to the left at 60 degrees a second for one second gives -30. DeltaAngle makes a yaw
  // stored as 330 count the same.
  EXPECT_NEAR(Mathf::DeltaAngle(0.f, cam->yaw()), -30.f, 1.f);
}

TEST_F(FollowCameras, SmoothFollowLagsBehindAndInitCatchesUp) {
  FollowCameraState s = Near();
  s.name = "Smooth";
  s.smoothFollow = 5.f;
  cam->AddState(s);
  cam->ChangeState("Smooth", false);
  Step();
  target->transform()->SetPosition({0, 0, 10});
  Step();
  float z = camPos().z;
  // The target's jump to z = 10 moves the camera's goal from -4 to 6, and one smoothed step must
  // land strictly between them.
  EXPECT_GT(z, -4.f);
  EXPECT_LT(z, 6.f) << "one frame covers only part of the way";
  // Init drops the remaining lag and puts the camera on its goal at once, with no step in between.
  cam->Init();
  ExpectNear(camPos(), {0, 1, 6});
}

TEST_F(FollowCameras, TheShippedStatesLoadFromContent) {
  // The fixture adds none of these names, so the component must already hold them. The changes
  // follow each other without a step, so each later one starts before the previous blend has
  // advanced.
  for (const char* name : {"Default", "Camera360", "LevelStart"}) {
    EXPECT_TRUE(cam->ChangeState(name, true)) << name;
    EXPECT_EQ(cam->currentStateName(), name);
  }
  EXPECT_EQ(Errors(), 0);
  EXPECT_FALSE(LoggedPart("no state"));
}

}  // namespace

}  // namespace engine
