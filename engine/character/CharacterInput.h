#pragma once
// CharacterInput: reads the character's named inputs each frame and drives its controller and
// the follow camera.
//
// Each frame while switched on: the horizontal and vertical inputs become the controller's input
// (a locked input reads 0, so locks work per axis); the camera input step turns the follow
// camera and gives its transform to the controller as the frame of movement; a jump press jumps
// when JumpConditions hold; a crouch press toggles crouch. lockInput stops all of it and zeroes
// the controller's input; lockCameraInput stops only the camera's turning. Switched off, the
// component zeroes the controller's input; its named inputs stay readable.
#include <string>

#include "engine/character/NamedInput.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class CharacterController;
class FollowCamera;

class CharacterInput : public Script {
 public:
  NamedInput& horizontalInput() { return horizontalInput_; }
  NamedInput& verticalInput() { return verticalInput_; }
  NamedInput& jumpInput() { return jumpInput_; }
  NamedInput& crouchInput() { return crouchInput_; }
  NamedInput& rotateCameraXInput() { return rotateCameraXInput_; }
  NamedInput& rotateCameraYInput() { return rotateCameraYInput_; }

  bool lockInput() const { return lockInput_; }
  void SetLockInput(bool on);
  bool lockCameraInput() const { return lockCameraInput_; }
  void SetLockCameraInput(bool on) { lockCameraInput_ = on; }

  CharacterController* controller() const;
  // The camera it turns: the one set, else the main follow camera.
  FollowCamera* followCamera() const;
  void SetFollowCamera(FollowCamera* cam);

  // This frame's movement input: x sideways, y forward.
  Vector2 movementInput() const { return movementInput_; }

  // The jump input acts, the input is not locked and the controller can jump.
  bool JumpConditions() const;
  // The frame's steps, also callable on their own (the camera step keeps the camera controllable
  // while another component drives the character).
  void MoveInput();
  void CameraInput();
  void JumpInput();
  void CrouchInput();
  // Asks the follow camera for a state; false when there is no camera or no such state.
  bool ChangeCameraState(const std::string& stateName, bool smooth);

  void Update() override;
  void OnDisable() override;

  static void Bind(ClassBinder<CharacterInput>& b);

 private:
  void ChangeCameraStateSmooth(const std::string& stateName) { ChangeCameraState(stateName, true); }

  NamedInput horizontalInput_{"Horizontal", "LeftAnalogHorizontal", "Horizontal"};
  NamedInput verticalInput_{"Vertical", "LeftAnalogVertical", "Vertical"};
  NamedInput jumpInput_{"Jump", "X", "Jump"};
  NamedInput crouchInput_{"C", "Y", "Crouch"};
  NamedInput rotateCameraXInput_{"Mouse X", "RightAnalogHorizontal", "CameraX"};
  NamedInput rotateCameraYInput_{"Mouse Y", "RightAnalogVertical", "CameraY"};
  bool lockInput_ = false;
  bool lockCameraInput_ = false;
  Ref<FollowCamera> followCamera_;
  Vector2 movementInput_{0.f, 0.f};
};

}  // namespace engine
