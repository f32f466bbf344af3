/*
 * Drives a character by writing its rigid body's velocity on the physics step. The step has two
 * halves that must run in order: UpdateMotor casts for the ground and settles the grounded and
 * jumping flags, then ControlLocomotion turns those flags, the smoothed input and a waiting jump
 * into a velocity and a turn. ApplyJump leaves a height in pendingJump_ for the second half to use
 * up. Awake must come first, since it sets up the body, the capsule and the heights that the rest
 * measures with.
 */
#include "engine/character/CharacterMotor.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Animator* CharacterMotor::animator() const {
  if (auto* a = GetComponent<Animator>()) return a;
  return GetComponentInChildren<Animator>(true);
}

float CharacterMotor::colliderRadius() const {
  CapsuleCollider* c = capsule_.Get();
  return c ? c->radius() : 0.3f;
}

void CharacterMotor::Awake() {
  Rigidbody* rb = GetComponent<Rigidbody>();
  if (!rb) rb = gameObject()->AddComponent<Rigidbody>();
  rb->SetUseGravity(false);  // the motor applies gravity itself
  rb->SetConstraints(rb->constraints() | RigidbodyConstraints::FreezeRotation);
  body_ = rb;

  CapsuleCollider* c = GetComponent<CapsuleCollider>();
  if (!c) {
    c = gameObject()->AddComponent<CapsuleCollider>();
    c->SetRadius(0.3f);
    c->SetHeight(1.5f);
    c->SetCenter({0.f, 1.05f, 0.f});
  }
  capsule_ = c;
  // The heights are read back from the capsule, so one set up beforehand defines its own. The
  // capsule made above gives 1.05 - 0.75 = 0.3 for the step and 1.05 + 0.75 = 1.8 for the top.
  stepHeight_ = std::max(0.f, c->center().y - c->height() * 0.5f);
  colliderHeight_ = c->center().y + c->height() * 0.5f;
}

float CharacterMotor::CurrentHeight() const {
  return isCrouching_ ? colliderHeight_ * crouchHeightFactor_ : colliderHeight_;
}

float CharacterMotor::GravityY() const { return Physics::gravity().y * gravityMultiplier_; }

void CharacterMotor::ShapeCapsule() {
  CapsuleCollider* c = capsule_.Get();
  if (!c) return;
  // The bottom stays at stepHeight_ and the top alone moves. Crouching at factor 0.6 puts the top
  // at 1.08, so the height is 0.78 and the centre 0.69. The floor of 0.01 keeps the height
  // positive when the top would sink to the step height.
  float height = std::max(0.01f, CurrentHeight() - stepHeight_);
  Vector3 center = c->center();
  c->SetHeight(height);
  c->SetCenter({center.x, stepHeight_ + height * 0.5f, center.z});
}

void CharacterMotor::SetCrouching(bool on) {
  if (isCrouching_ == on) return;
  isCrouching_ = on;
  ShapeCapsule();
}

void CharacterMotor::SetLockMovement(bool on) {
  lockMovement_ = on;
  if (!on) return;
  // A jump still waiting would otherwise fire on the first step after the release.
  pendingJump_ = 0.f;
  isJumping_ = false;
  isGrounded_ = false;  // a held character is not on the ground; released, it finds it again
  if (Rigidbody* rb = body_.Get()) rb->SetVelocity({0.f, 0.f, 0.f});
}

void CharacterMotor::CheckGroundDistance() {
  Vector3 feet = transform()->position();
  float radius = colliderRadius();
  // From inside the capsule, so the cast skips the character's own body.
  float rise = std::max(CurrentHeight() * 0.5f, stepHeight_ + radius);
  Vector3 origin = feet + Vec3::Up * rise;
  // Measured from the raised origin, so the cast still reaches kNoGroundDistance below the feet.
  float length = rise + kNoGroundDistance;
  RayHit hit;
  bool found = groundCheck_ == GroundCheckMethod::Sphere
                   ? Physics::SphereCast(origin, radius * 0.9f, Vec3::Down, hit, length, groundLayer_,
                                         QueryTriggerInteraction::Ignore)
                   : Physics::Raycast(origin, Vec3::Down, hit, length, groundLayer_, QueryTriggerInteraction::Ignore);
  // A miss clears the hit, so UpdateMotor cannot take the collider of an earlier step for ground.
  groundHit_ = found ? hit : RayHit{};
  // Negative when the feet are below the surface; the grounded branch of ControlLocomotion then
  // lifts the body.
  groundDistance_ = found ? std::min(feet.y - hit.point.y, kNoGroundDistance) : kNoGroundDistance;
}

void CharacterMotor::UpdateMotor() {
  if (lockMovement_) return;
  CheckGroundDistance();
  // The jump's speed is not in the body yet, so vy cannot show it. Without this return the ground
  // still underfoot would clear isJumping_, and the next step would pull the character back down.
  if (pendingJump_ > 0.f) {
    isGrounded_ = false;
    return;
  }
  float vy = body_ ? body_->velocity().y : 0.f;
  if (isJumping_ && vy > 0.f) {
    isGrounded_ = false;
    return;
  }
  // Two reaches keep the state from flickering: with 0.1 and 0.5, a drop of 0.3 keeps a walker
  // grounded but does not yet land a faller.
  float reach = isGrounded_ ? groundMaxDistance_ : groundMinDistance_;
  // At vy = -10 and a step of 0.02 the reach is at least 0.2001. A rising body makes the term
  // negative or tiny, so the normal reach stands.
  reach = std::max(reach, -vy * Time::fixedDeltaTime() + 1e-4f);  // a fall that gets there this step
  bool grounded = groundHit_.collider && groundDistance_ <= reach;
  if (grounded) isJumping_ = false;
  isGrounded_ = grounded;
}

void CharacterMotor::ControlLocomotion(float dt, const Transform* reference) {
  Rigidbody* rb = body_.Get();
  // The grounded branch below divides by dt, so a zero step must not get that far.
  if (!rb || dt <= 0.f) return;
  if (lockMovement_) {
    rb->SetVelocity({0.f, 0.f, 0.f});
    return;
  }
  Vector3 wanted = isDead() ? Vector3(0.f) : Vector3(input_.x, 0.f, input_.z);
  smoothedInput_ = Vec3::MoveTowards(smoothedInput_, wanted, movementSmooth_ * dt);
  // Clamped so that a diagonal input of (1, 1), with length 1.41, is no faster than a straight
  // one.
  float m = Mathf::Clamp01(Vec3::Magnitude(smoothedInput_));
  inputMagnitude_ = (walkByDefault_ || isCrouching_) ? m * 0.5f : m;
  // The walk and run ranges meet at m = 0.5. With speeds 2 and 4, m = 0.25 gives 1, 0.5 gives 2,
  // 0.75 gives 3 and 1 gives 4. Crouching is tested first, so it wins over walking by default.
  if (isCrouching_)
    moveSpeed_ = crouchSpeed_ * m;
  else if (walkByDefault_ || m <= 0.5f)
    moveSpeed_ = walkSpeed_ * (walkByDefault_ ? m : m * 2.f);
  else
    moveSpeed_ = Mathf::Lerp(walkSpeed_, runningSpeed_, (m - 0.5f) * 2.f);

  Vector3 forward = Vec3::Forward, right = Vec3::Right;
  if (reference) {
    forward = reference->forward();
    right = reference->right();
    // Without flattening and normalizing again, a pitched reference would weigh forward input less
    // than sideways input.
    forward.y = right.y = 0.f;
    forward = Vec3::Normalize(forward);
    right = Vec3::Normalize(right);
  }
  moveDirection_ = Vec3::Normalize(right * smoothedInput_.x + forward * smoothedInput_.z);

  Vector3 v = rb->velocity();
  Vector3 flat{v.x, 0.f, v.z};
  if (pendingJump_ > 0.f) {
    // The first step of the jump, already one step of gravity into it (see the header).
    float g = -GravityY();
    // The body travels the whole step at one speed, so half a step of gravity comes off to match
    // the arc's average. For g = 9.81, height 1.2 and dt = 0.02 that is 4.85 - 0.10 = 4.75.
    v.y = std::sqrt(2.f * g * pendingJump_) - g * dt * 0.5f;
    pendingJump_ = 0.f;
  } else if (isGrounded_) {
    // The speed that covers the gap in exactly one step: 0.06 above the ground at dt = 0.02 gives
    // -3.
    v.y = -groundDistance_ / dt;
  } else {
    v.y += GravityY() * dt;
  }
  // In the air without input, flat keeps the body's own horizontal velocity, so a jump carries its
  // momentum.
  if (isGrounded_)
    flat = moveDirection_ * moveSpeed_;
  else if (Vec3::SqrMagnitude(wanted) > 1e-4f)
    flat = Vec3::Lerp(flat, moveDirection_ * airSpeed_, Mathf::Clamp01(airSmooth_ * dt));
  rb->SetVelocity({flat.x, v.y, flat.z});

  // Without a direction there is nothing to face, so the character keeps its last rotation.
  if (Vec3::Magnitude(moveDirection_) > 0.1f) {
    Quaternion target = Quat::LookRotation(moveDirection_);
    transform()->SetRotation(Quat::RotateTowards(transform()->rotation(), target, rotationSpeed_ * dt));
  }
}

void CharacterMotor::ApplyJump(float height) {
  // Zero in pendingJump_ means no jump is waiting, so the floor keeps even a jump of zero height
  // visible to both halves of the step.
  pendingJump_ = std::max(0.01f, height);
  isJumping_ = true;
  isGrounded_ = false;
}

void CharacterMotor::Stop() {
  input_ = smoothedInput_ = moveDirection_ = Vector3(0.f);
  inputMagnitude_ = moveSpeed_ = 0.f;
  if (Rigidbody* rb = body_.Get()) rb->SetVelocity({0.f, 0.f, 0.f});
  ResetInputAnimatorParameters();
}

void CharacterMotor::ResetInputAnimatorParameters() {
  Animator* a = animator();
  if (!a) return;
  for (const char* p : {"InputHorizontal", "InputVertical", "InputMagnitude"})
    if (a->HasParameter(p, AnimatorParameterType::Float)) a->SetFloat(p, 0.f);
}

void CharacterMotor::UpdateAnimator() {
  Animator* a = animator();
  if (!a) return;
  auto setFloat = [a](const char* p, float v) {
    if (a->HasParameter(p, AnimatorParameterType::Float)) a->SetFloat(p, v);
  };
  auto setBool = [a](const char* p, bool v) {
    if (a->HasParameter(p, AnimatorParameterType::Bool)) a->SetBool(p, v);
  };
  setFloat("InputHorizontal", smoothedInput_.x);
  setFloat("InputVertical", smoothedInput_.z);
  setFloat("InputMagnitude", inputMagnitude_);
  setFloat("GroundDistance", groundDistance_);
  setBool("IsGrounded", isGrounded_);
  setBool("IsCrouching", isCrouching_);
}

void CharacterMotor::OnDisable() {
  // Keeps a jump asked for before switching off from firing once the motor runs again.
  pendingJump_ = 0.f;
  if (Rigidbody* rb = body_.Get()) rb->SetVelocity({0.f, 0.f, 0.f});
}

void CharacterMotor::OnDied() { Stop(); }

void CharacterMotor::Bind(ClassBinder<CharacterMotor>& b) {
  b.Base<Character>();
  b.Field("walkByDefault", &CharacterMotor::walkByDefault_);
  b.Field("walkSpeed", &CharacterMotor::walkSpeed_);
  b.Field("runningSpeed", &CharacterMotor::runningSpeed_);
  b.Field("crouchSpeed", &CharacterMotor::crouchSpeed_);
  b.Field("rotationSpeed", &CharacterMotor::rotationSpeed_);
  b.Field("movementSmooth", &CharacterMotor::movementSmooth_);
  b.Field("airSpeed", &CharacterMotor::airSpeed_);
  b.Field("airSmooth", &CharacterMotor::airSmooth_);
  b.Field("jumpHeight", &CharacterMotor::jumpHeight_);
  b.Field("bigJumpHeight", &CharacterMotor::bigJumpHeight_);
  b.Field("gravityMultiplier", &CharacterMotor::gravityMultiplier_);
  b.Field("groundLayer", &CharacterMotor::groundLayer_);
  // Bound by name, which relies on the names RegisterCharacterTypes registers for
  // GroundCheckMethod.
  b.Field("groundCheck", &CharacterMotor::groundCheck_, FieldOptions{EnumAs::Name});
  b.Field("groundMinDistance", &CharacterMotor::groundMinDistance_);
  b.Field("groundMaxDistance", &CharacterMotor::groundMaxDistance_);
  b.Field("crouchHeightFactor", &CharacterMotor::crouchHeightFactor_);
  b.Method("Stop", &CharacterMotor::Stop);
  b.Method("ResetInputAnimatorParameters", &CharacterMotor::ResetInputAnimatorParameters);
}

}  // namespace engine
