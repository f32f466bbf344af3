/*
 * Follows input through the camera to the hero: the mouse axis turns the camera, and the hero then
 * moves in the camera's frame. The fixture adds two camera states, starts in the first and targets
 * the hero. The tests then lock input at different levels, from one axis to the whole component,
 * and check what still responds.
 */
#include <gtest/gtest.h>

#include "engine/character/FollowCamera.h"
#include "engine/core/Math.h"
#include "tests/engine/character/CharacterFixture.h"

namespace engine {
using character_test::CharacterFixture;

namespace {

class InputAndCamera : public CharacterFixture {
 protected:
  InputAndCamera() {
    cam = Create("FollowCamera")->AddComponent<FollowCamera>();
    FollowCameraState orbit;
    orbit.name = "Orbit";
    orbit.smoothFollow = 0.f;
    orbit.xSensitivity = 5.f;
    // The limits give the turn a known end angle, so the test need not know how fast the axis or
    // camera gets there.
    orbit.xMinLimit = -90.f;
    orbit.xMaxLimit = 90.f;
    cam->AddState(orbit);
    FollowCameraState wide = orbit;
    wide.name = "Wide";
    wide.distance = 12.f;
    cam->AddState(wide);
    cam->ChangeState("Orbit", false);
    cam->SetMainTarget(hero->transform());
  }
  FollowCamera* cam = nullptr;
};

TEST_F(InputAndCamera, CameraInputTurnsTheCameraAndMovementFollowsItsFrame) {
  Steps(2);
  Input::SetAxis("Mouse X", 1.f);
  // Long enough to run into the limit. The next second lets the released axis settle before yaw is
  // read.
  Seconds(2.f);
  Input::SetAxis("Mouse X", 0.f);
  Seconds(1.f);
  ASSERT_NEAR(cam->yaw(), 90.f, 1e-3f) << "turned up to the state's limit";
  EXPECT_EQ(hero->cameraTransform(), cam->transform());
  Input::SetAxis("Vertical", 1.f);
  Seconds(1.f);
  Vector3 before = feet();
  Steps(10);
  // Ten steps are a fifth of a second, so 0.7 means more than 3.5 units per second along +x.
  EXPECT_GT(feet().x - before.x, 0.7f) << "forward is the camera's forward, now +x";
  EXPECT_NEAR(feet().z, before.z, 1e-3f);
  EXPECT_NEAR(input->movementInput().y, 1.f, 1e-4f);
}

TEST_F(InputAndCamera, ALockedCameraInputLeavesTheCameraAlone) {
  input->SetLockCameraInput(true);
  Input::SetAxis("Mouse X", 1.f);
  Seconds(1.f);
  EXPECT_NEAR(cam->yaw(), 0.f, 1e-4f);
  // Lifts the first lock before setting the second, so each is tested alone while the mouse axis
  // stays at 1.
  input->SetLockCameraInput(false);
  input->rotateCameraXInput().useInput = false;
  Seconds(1.f);
  EXPECT_NEAR(cam->yaw(), 0.f, 1e-4f) << "the camera axis has its own lock too";
}

TEST_F(InputAndCamera, TheInputChangesTheCameraStateAndALockedInputStopsEverything) {
  EXPECT_TRUE(input->ChangeCameraState("Wide", true));
  EXPECT_EQ(cam->currentStateName(), "Wide");
  EXPECT_FALSE(input->ChangeCameraState("Missing", false));
  EXPECT_EQ(cam->currentStateName(), "Wide");

  Steps(2);
  Input::SetAxis("Vertical", 1.f);
  Seconds(1.f);
  input->SetLockInput(true);
  // Read before any step: locking clears the stored input at once, although the axis is still
  // held.
  EXPECT_EQ(input->movementInput(), Vector2(0.f, 0.f));
  EXPECT_EQ(hero->input(), Vector3(0.f));
  Seconds(1.f);
  EXPECT_LT(MeasureSpeed(), 1e-3f);
  EXPECT_FALSE(input->JumpConditions());
}

TEST_F(InputAndCamera, SwitchingTheInputOffZeroesTheControllersInputButAxesStayReadable) {
  Steps(2);
  Input::SetAxis("Vertical", 1.f);
  Seconds(1.f);
  input->SetEnabled(false);
  EXPECT_EQ(hero->input(), Vector3(0.f));
  Seconds(1.f);
  EXPECT_LT(MeasureSpeed(), 1e-3f);
  // The named axis reads the device itself and does not depend on the component being enabled.
  EXPECT_NEAR(input->verticalInput().GetAxis(), 1.f, 1e-4f);
}

}  // namespace

}  // namespace engine
