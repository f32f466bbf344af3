/*
 * Runs the motor in two rhythms: the physics step updates its state and then moves the character,
 * while the frame update only animates. Jump requests pass CanJump before they reach the motor.
 * Auto-walk changes both the input and the frame it is read in, so the two places that test the
 * flag must stay in agreement.
 */
#include "engine/character/CharacterController.h"

#include "engine/camera/Camera.h"
#include "engine/character/CharacterSystem.h"
#include "engine/character/FollowCamera.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace engine {

bool CharacterController::CanJump() const {
  return isActiveAndEnabled() && !isDead() && isGrounded() && !isJumping() && !isCrouching() && !lockMovement();
}

void CharacterController::Jump() {
  if (CanJump()) ApplyJump(jumpHeight());
}

void CharacterController::BigJump() {
  if (CanJump()) ApplyJump(bigJumpHeight());
}

void CharacterController::SetAutoWalkForward(bool on, float speed) {
  autoWalkForward_ = on;
  autoWalkSpeed_ = Mathf::Clamp01(speed);
  // Clears the forward deflection FixedUpdate last wrote, in case nothing else sets the input
  // afterwards.
  if (!on) SetInput(Vector3(0.f));
}

const Transform* CharacterController::Reference() const {
  // With the character's own transform as the frame, forward input means its facing; a camera
  // frame would let the view steer the walk.
  if (autoWalkForward_) return transform();
  if (Transform* t = cameraTransform_.Get()) return t;
  if (FollowCamera* f = CharacterSystem::mainFollowCamera()) return f->transform();
  if (Camera* c = Camera::main()) return c->transform();
  return nullptr;
}

void CharacterController::FixedUpdate() {
  UpdateMotor();
  // Written on each physics step just before locomotion, so it overrides whatever an input
  // component has set since the last one.
  if (autoWalkForward_) SetInput({0.f, 0.f, autoWalkSpeed_});
  ControlLocomotion(Time::fixedDeltaTime(), Reference());
}

void CharacterController::Update() { UpdateAnimator(); }

void CharacterController::Bind(ClassBinder<CharacterController>& b) {
  b.Base<CharacterMotor>();
  b.Field("autoWalkForward", &CharacterController::autoWalkForward_);
  b.Field("autoWalkSpeed", &CharacterController::autoWalkSpeed_);
  b.Field("checkpoint", &CharacterController::checkpoint_);
  b.Method("Jump", &CharacterController::Jump);
  b.Method("BigJump", &CharacterController::BigJump);
  b.Method("ToggleCrouch", &CharacterController::ToggleCrouch);
  b.Method("SetCrouch", &CharacterController::SetCrouch);
}

}  // namespace engine
