#pragma once
// CharacterMotor: the physical side of a character: its capsule body, grounding, gravity, the
// movement step and the animator parameters of locomotion. CharacterController builds the
// character's actions on it; game code reads and writes the motor's state directly.
//
// Guarantees (all on the physics step, so moves are deterministic on the simulated clock):
// - Shape: the transform stands at the feet. The capsule (made when missing) spans from its
//   bottom, a step height above the feet, to its top, the standing height; the gap lets the body
//   glide over the ground without friction and walk up steps lower than it. Crouching lowers the
//   top by crouchHeightFactor.
// - Grounding: each step a ray or a sphere (groundCheck) is cast down from inside the capsule
//   against groundLayer, ignoring triggers; groundDistance is the feet's height above what it hit
//   (10 with nothing below). A rising jump is never grounded; otherwise the character is grounded
//   within groundMinDistance of the ground, within groundMaxDistance while it was grounded (so
//   it follows slopes and small steps down), and when a fall would reach the ground this step.
//   Grounded, the body is put on the ground in this step; airborne, gravity (the world's, times
//   gravityMultiplier) accelerates it. The body's own gravity is switched off.
// - Movement: smoothedInput moves towards input at movementSmooth per second; inputMagnitude is
//   its length (halved when walking by default or crouching); moveSpeed follows from the walk,
//   run and crouch speeds; the body's horizontal velocity is moveDirection × moveSpeed on the
//   ground, and moves towards moveDirection × airSpeed in the air while there is input. The
//   character turns its yaw towards moveDirection at rotationSpeed degrees per second.
// - A jump of height h leaves the ground at the speed that peaks at h with this stepping.
// - lockMovement hands the body to an action: no grounding, gravity or movement, zero velocity,
//   and not grounded until a step after the release finds the ground.
//   A dead character does not move by input. Switching the motor off stops the body.
// - Animator (each frame, where the parameter exists): floats InputHorizontal, InputVertical
//   (smoothed input), InputMagnitude, GroundDistance; bools IsGrounded, IsCrouching.
#include "engine/character/Character.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/physics/RayHit.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class Animator;
class CapsuleCollider;
class Rigidbody;
class Transform;

enum class GroundCheckMethod { Ray = 0, Sphere = 1 };

class CharacterMotor : public Character {
 public:
  static constexpr float kNoGroundDistance = 10.f;

  // --- Parts ---
  Rigidbody* rigidbody() const { return body_.Get(); }
  CapsuleCollider* capsuleCollider() const { return capsule_.Get(); }
  Animator* animator() const;
  // Standing height: the capsule's top above the feet.
  float colliderHeight() const { return colliderHeight_; }
  float colliderRadius() const;
  int groundLayer() const { return groundLayer_; }
  void SetGroundLayer(int mask) { groundLayer_ = mask; }
  GroundCheckMethod groundCheck() const { return groundCheck_; }
  void SetGroundCheck(GroundCheckMethod m) { groundCheck_ = m; }
  // How near the ground counts as on it: from the air, and while it was on it.
  float groundMinDistance() const { return groundMinDistance_; }
  float groundMaxDistance() const { return groundMaxDistance_; }
  void SetGroundDistances(float fromAir, float whileGrounded) {
    groundMinDistance_ = fromAir;
    groundMaxDistance_ = whileGrounded;
  }

  // --- State ---
  bool isGrounded() const { return isGrounded_; }
  void SetIsGrounded(bool on) { isGrounded_ = on; }
  bool isJumping() const { return isJumping_; }
  void SetIsJumping(bool on) { isJumping_ = on; }
  bool isCrouching() const { return isCrouching_; }
  float groundDistance() const { return groundDistance_; }
  // The last ground cast; code that measures the ground itself may cast into it.
  RayHit& groundHit() { return groundHit_; }
  bool lockMovement() const { return lockMovement_; }
  void SetLockMovement(bool on);

  // --- Movement ---
  Vector3 input() const { return input_; }
  void SetInput(const Vector3& v) { input_ = v; }
  Vector3 smoothedInput() const { return smoothedInput_; }
  void SetSmoothedInput(const Vector3& v) { smoothedInput_ = v; }
  float inputMagnitude() const { return inputMagnitude_; }
  void SetInputMagnitude(float m) { inputMagnitude_ = m; }
  Vector3 moveDirection() const { return moveDirection_; }
  void SetMoveDirection(const Vector3& d) { moveDirection_ = d; }
  float moveSpeed() const { return moveSpeed_; }
  void SetMoveSpeed(float s) { moveSpeed_ = s; }
  bool walkByDefault() const { return walkByDefault_; }
  void SetWalkByDefault(bool on) { walkByDefault_ = on; }
  float walkSpeed() const { return walkSpeed_; }
  float runningSpeed() const { return runningSpeed_; }
  float crouchSpeed() const { return crouchSpeed_; }
  float jumpHeight() const { return jumpHeight_; }
  float bigJumpHeight() const { return bigJumpHeight_; }

  // Zeroes input, smoothed input, magnitude, speed, direction and the body's velocity, and the
  // input animator parameters.
  void Stop();
  void ResetInputAnimatorParameters();
  // The state step of the physics step: ground check, grounded and landing. Game code may run it
  // to refresh the state at once.
  void UpdateMotor();
  // Writes the locomotion parameters to the animator.
  void UpdateAnimator();

  static void Bind(ClassBinder<CharacterMotor>& b);

  void Awake() override;
  void OnDisable() override;

 protected:
  // The movement step (after UpdateMotor): speeds from the input, velocity, turn. Input is
  // read in the frame of `reference` (its forward and right laid flat), world axes without one.
  void ControlLocomotion(float dt, const Transform* reference);
  // Leaves the ground at the next physics step, upwards to peak at `height`.
  void ApplyJump(float height);
  void SetCrouching(bool on);
  void OnDied() override;

 private:
  void CheckGroundDistance();
  void ShapeCapsule();
  float CurrentHeight() const;
  float GravityY() const;

  // Serialized.
  bool walkByDefault_ = false;
  float walkSpeed_ = 2.f;
  float runningSpeed_ = 4.f;
  float crouchSpeed_ = 1.f;
  float rotationSpeed_ = 540.f;
  float movementSmooth_ = 8.f;
  float airSpeed_ = 3.f;
  float airSmooth_ = 6.f;
  float jumpHeight_ = 1.2f;
  float bigJumpHeight_ = 3.f;
  float gravityMultiplier_ = 1.f;
  int groundLayer_ = 1;
  GroundCheckMethod groundCheck_ = GroundCheckMethod::Sphere;
  float groundMinDistance_ = 0.1f;
  float groundMaxDistance_ = 0.5f;
  float crouchHeightFactor_ = 0.6f;

  // Runtime.
  Ref<Rigidbody> body_;
  Ref<CapsuleCollider> capsule_;
  float colliderHeight_ = 1.8f;
  float stepHeight_ = 0.3f;
  bool isGrounded_ = false;
  bool isJumping_ = false;
  bool isCrouching_ = false;
  bool lockMovement_ = false;
  float pendingJump_ = 0.f;  // height of a jump waiting for the next physics step
  float groundDistance_ = kNoGroundDistance;
  RayHit groundHit_;
  Vector3 input_{0.f, 0.f, 0.f};
  Vector3 smoothedInput_{0.f, 0.f, 0.f};
  float inputMagnitude_ = 0.f;
  Vector3 moveDirection_{0.f, 0.f, 0.f};
  float moveSpeed_ = 0.f;
};

}  // namespace engine
