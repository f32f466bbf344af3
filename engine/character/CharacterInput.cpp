/*
 * Polls named inputs once a frame and passes them to the controller on the same object and to a
 * follow camera. Update runs movement, camera, jump and crouch in that order, or none of them
 * while input is locked. The controller is looked up at each use and may be absent, in which case
 * its part of a step is left out.
 */
#include "engine/character/CharacterInput.h"

#include "engine/character/CharacterController.h"
#include "engine/character/CharacterSystem.h"
#include "engine/character/FollowCamera.h"

namespace engine {

CharacterController* CharacterInput::controller() const { return GetComponent<CharacterController>(); }

FollowCamera* CharacterInput::followCamera() const {
  if (FollowCamera* c = followCamera_.Get()) return c;
  return CharacterSystem::mainFollowCamera();
}

void CharacterInput::SetFollowCamera(FollowCamera* cam) { followCamera_ = cam; }

void CharacterInput::SetLockInput(bool on) {
  lockInput_ = on;
  if (!on) return;
  // Update returns early while locked, so the last frame's values would otherwise stay in force.
  // Unlocking needs no such step, as the next Update reads the inputs again.
  movementInput_ = {0.f, 0.f};
  if (CharacterController* c = controller()) c->SetInput(Vector3(0.f));
}

bool CharacterInput::JumpConditions() const {
  CharacterController* c = controller();
  return c && !lockInput_ && jumpInput_.useInput && c->CanJump();
}

void CharacterInput::MoveInput() {
  movementInput_ = {horizontalInput_.GetAxis(), verticalInput_.GetAxis()};
  // Sideways goes to x and forward to z, with the vertical y left at 0: an input of (0.5, 1)
  // becomes (0.5, 0, 1).
  if (CharacterController* c = controller()) c->SetInput({movementInput_.x, 0.f, movementInput_.y});
}

void CharacterInput::CameraInput() {
  FollowCamera* cam = followCamera();
  if (!cam) return;
  if (!lockCameraInput_) cam->RotateCamera(rotateCameraXInput_.GetAxis(), rotateCameraYInput_.GetAxis());
  // Handed over even while turning is locked, so movement stays relative to the camera's view.
  if (CharacterController* c = controller()) c->SetCameraTransform(cam->transform());
}

void CharacterInput::JumpInput() {
  // JumpConditions has found the controller by the time it is used here, so this lookup needs no
  // null check of its own.
  if (jumpInput_.GetButtonDown() && JumpConditions()) controller()->Jump();
}

void CharacterInput::CrouchInput() {
  if (!crouchInput_.GetButtonDown()) return;
  if (CharacterController* c = controller()) c->ToggleCrouch();
}

bool CharacterInput::ChangeCameraState(const std::string& stateName, bool smooth) {
  FollowCamera* cam = followCamera();
  return cam && cam->ChangeState(stateName, smooth);
}

void CharacterInput::Update() {
  if (lockInput_) return;
  MoveInput();
  CameraInput();
  JumpInput();
  CrouchInput();
}

void CharacterInput::OnDisable() {
  // No Update follows to overwrite these values once the component is off, so both the stored
  // input and the controller's are zeroed here.
  movementInput_ = {0.f, 0.f};
  if (CharacterController* c = controller()) c->SetInput(Vector3(0.f));
}

void CharacterInput::Bind(ClassBinder<CharacterInput>& b) {
  b.Field("horizontalInput", &CharacterInput::horizontalInput_);
  b.Field("verticalInput", &CharacterInput::verticalInput_);
  b.Field("jumpInput", &CharacterInput::jumpInput_);
  b.Field("crouchInput", &CharacterInput::crouchInput_);
  b.Field("rotateCameraXInput", &CharacterInput::rotateCameraXInput_);
  b.Field("rotateCameraYInput", &CharacterInput::rotateCameraYInput_);
  b.Field("lockInput", &CharacterInput::lockInput_);
  b.Field("lockCameraInput", &CharacterInput::lockCameraInput_);
  b.Field("followCamera", &CharacterInput::followCamera_);
  b.Method("SetLockInput", &CharacterInput::SetLockInput);
  // Binds the wrapper that takes only the state name, so a call made through this binding asks for
  // the smooth change.
  b.Method("ChangeCameraState", &CharacterInput::ChangeCameraStateSmooth);
}

}  // namespace engine
