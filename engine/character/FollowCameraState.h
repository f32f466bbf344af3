#pragma once
// One named way of framing the character for the follow camera, read from
// content/cameras/<name>.json. Angles are in degrees, distances in units.
#include <string>

#include "engine/reflect/ClassBinder.h"

namespace engine {

struct FollowCameraState {
  std::string name;
  float height = 1.5f;     // the look point above the target
  float distance = 4.f;    // from the look point back along the view
  float right = 0.f;       // sideways shift of the camera, along its right
  float fieldOfView = 60.f;
  float smoothFollow = 10.f;  // how fast the look point catches up with the target, per second; 0 snaps
  bool rotationInput = true;  // camera input turns the view
  float xSensitivity = 3.f;   // degrees of yaw per unit of input
  float ySensitivity = 3.f;   // degrees of pitch per unit of input
  float yMinLimit = -40.f, yMaxLimit = 80.f;   // pitch
  float xMinLimit = -360.f, xMaxLimit = 360.f;  // world yaw; a range of 360 or more leaves it free
  // Entering the state (or re-initialising) turns the view to these angles, the yaw taken from
  // the target's own yaw.
  bool usePresetAngles = false;
  float pitch = 15.f;
  float yawOffset = 0.f;
  // Degrees per second the view turns with the controlled character's sideways movement input.
  float followMovement = 0.f;
  float blendTime = 0.5f;  // length of a smooth change into this state

  static void Bind(ClassBinder<FollowCameraState>& b) {
    b.Field("name", &FollowCameraState::name);
    b.Field("height", &FollowCameraState::height);
    b.Field("distance", &FollowCameraState::distance);
    b.Field("right", &FollowCameraState::right);
    b.Field("fieldOfView", &FollowCameraState::fieldOfView);
    b.Field("smoothFollow", &FollowCameraState::smoothFollow);
    b.Field("rotationInput", &FollowCameraState::rotationInput);
    b.Field("xSensitivity", &FollowCameraState::xSensitivity);
    b.Field("ySensitivity", &FollowCameraState::ySensitivity);
    b.Field("yMinLimit", &FollowCameraState::yMinLimit);
    b.Field("yMaxLimit", &FollowCameraState::yMaxLimit);
    b.Field("xMinLimit", &FollowCameraState::xMinLimit);
    b.Field("xMaxLimit", &FollowCameraState::xMaxLimit);
    b.Field("usePresetAngles", &FollowCameraState::usePresetAngles);
    b.Field("pitch", &FollowCameraState::pitch);
    b.Field("yawOffset", &FollowCameraState::yawOffset);
    b.Field("followMovement", &FollowCameraState::followMovement);
    b.Field("blendTime", &FollowCameraState::blendTime);
  }
};

}  // namespace engine
