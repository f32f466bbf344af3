#pragma once
// CharacterController: the character's locomotion on top of its motor: each physics step the
// state step, then movement from the input relative to the camera; jump and big jump, crouch,
// the auto-walk-forward switch and the checkpoint that revives use.
//
// - Input is read in the frame of the camera transform set by the input component; without one,
//   the main follow camera's, then the main render camera's, then world axes.
// - CanJump: alive, grounded, not jumping, not crouching, not held by an action, and switched on.
//   Jump and BigJump do nothing otherwise; the jump leaves the ground at the next physics step.
// - Auto-walk forward replaces the input with a forward deflection of autoWalkSpeed (0..1) along
//   the character's own facing, whatever its input and locks say, until switched off.
#include "engine/character/CharacterMotor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class CharacterController : public CharacterMotor {
 public:
  bool CanJump() const;
  void Jump();
  void BigJump();
  void ToggleCrouch() { SetCrouch(!isCrouching()); }
  void SetCrouch(bool on) { SetCrouching(on); }

  bool autoWalkForward() const { return autoWalkForward_; }
  float autoWalkSpeed() const { return autoWalkSpeed_; }
  void SetAutoWalkForward(bool on, float speed);
  void SetAutoWalkForward(bool on) { SetAutoWalkForward(on, autoWalkSpeed_); }

  Transform* checkpoint() const { return checkpoint_.Get(); }
  void SetCheckpoint(Transform* t) { checkpoint_ = t; }

  // The frame input is read in; none picks the fallbacks above.
  Transform* cameraTransform() const { return cameraTransform_.Get(); }
  void SetCameraTransform(Transform* t) { cameraTransform_ = t; }

  void FixedUpdate() override;
  void Update() override;

  static void Bind(ClassBinder<CharacterController>& b);

 private:
  const Transform* Reference() const;

  bool autoWalkForward_ = false;
  float autoWalkSpeed_ = 1.f;
  Ref<Transform> checkpoint_;
  Ref<Transform> cameraTransform_;
};

}  // namespace engine
