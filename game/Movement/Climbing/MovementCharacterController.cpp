/*
 * Adds edge holding, extra gravity and air steering to the package controller's movement, and
 * reports falling and landing. Update follows the air phase by frame, while FixedUpdate does the
 * physics work: the edge test first, then ApplyInputMovement, then steering during a jump. The
 * edge test leaves its result in limitMovement, which CheckJump reads, and in velocity, which
 * ApplyInputMovement uses in the same step. stopMotion, set by the jump code, suspends the input
 * movement.
 */
#include "game/Movement/Climbing/MovementCharacterController.h"

#include "engine/character/CharacterController.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/Movement/Climbing/AnimationCharacterController.h"
#include "game/Movement/Climbing/DetectionCharacterController.h"
#include "game/Movement/Climbing/InputCharacterController.h"
#include "game/Movement/Climbing/ThirdPersonController.h"

namespace game::Climbing {

using engine::RayHit;
using engine::Vector3;
namespace Vec3 = engine::Vec3;

void MovementCharacterController::Start() {
  controller = GetComponent<ThirdPersonController>();
  rb = GetComponent<engine::Rigidbody>();
  // The animator is copied once here; if there is none yet, anim stays empty and the animator
  // steps are skipped.
  if (auto* animation = GetComponent<AnimationCharacterController>()) anim = animation->animator;
}

void MovementCharacterController::Update() {
  ThirdPersonController* hub = controller.Get();
  if (!hub || !hub->isJumping) return;
  hub->allowMovement = true;
  // onAir is set by Fall, so a jump whose first frames are still grounded does not count as
  // landed.
  if (!hub->isGrounded) Fall();
  else if (hub->onAir) Landed();
}

void MovementCharacterController::Fall() {
  if (ThirdPersonController* hub = controller.Get()) hub->onAir = true;
  OnFall.Raise();
}

void MovementCharacterController::Landed() {
  // Raised before the flags clear, so listeners still see the jump as active.
  OnLanded.Raise();
  if (ThirdPersonController* hub = controller.Get()) {
    hub->onAir = false;
    hub->isJumping = false;
  }
}

void MovementCharacterController::FixedUpdate() {
  ThirdPersonController* hub = controller.Get();
  if (!hub) return;
  // In the air the edge test is skipped and limitMovement keeps its last value.
  if (hub->isGrounded) {
    limitMovement = CheckBoundaries();
    if (limitMovement) HoldPackageAtEdge();
    if (engine::CharacterController* package = hub->package()) package->SetWalkByDefault(limitMovement);
    if (engine::Animator* a = anim.Get(); a && a->HasParameter("limitMovement")) a->SetBool("limitMovement", limitMovement);
  }
  engine::Animator* a = anim.Get();
  bool falling = a && a->GetCurrentState(0).IsName("Fall");
  if (!hub->dummy && !stopMotion && !falling) ApplyInputMovement();
  InputCharacterController* input = hub->characterInput.Get();
  bool moving = input && !engine::Vec2::Equal(input->movement, engine::Vec2::Zero);
  // Steering in a jump moves the transform along its forward axis whatever the input direction: at
  // walkSpeed 2 and a step of 0.02 s, 0.04 units.
  if (!hub->dummy && hub->isJumping && moving && !hub->isVaulting) {
    engine::Transform* t = transform();
    t->SetPosition(t->position() + t->forward() * (walkSpeed * engine::Time::fixedDeltaTime()));
  }
  // RefreshFeetState uses the animator without a test of its own, so it has to be checked here.
  if (enableFeetIK && !hub->dummy && a) RefreshFeetState();
}

void MovementCharacterController::HoldPackageAtEdge() {
  engine::CharacterController* package = controller ? controller->package() : nullptr;
  if (!package) return;
  // An input of 0.8 becomes 0.05, not zero: CheckJump needs a magnitude above zero to start a jump
  // from the edge.
  float magnitude = engine::Mathf::Clamp(package->inputMagnitude(), 0.f, 0.05f);
  if (engine::Animator* a = anim.Get()) {
    a->SetFloat("InputVertical", 0.f);
    a->SetFloat("InputMagnitude", magnitude);
  }
  if (engine::Rigidbody* body = package->rigidbody()) body->SetVelocity(Vec3::Zero);
  package->SetMoveSpeed(0.f);
  package->SetInputMagnitude(magnitude);
}

bool MovementCharacterController::CheckBoundaries() {
  const engine::Transform* t = transform();
  // The probes start 0.5 ahead and 0.5 up and reach 1 down, so ground up to 0.5 below the body's
  // position still counts. The outer two lie 0.25 to each side, and one miss is enough to suspect
  // an edge.
  Vector3 o = t->position() + t->forward() * 0.5f + Vector3(0.f, 0.5f, 0.f);
  Vector3 side = t->right() * 0.25f;
  bool ground = DetectionCharacterController::Cast(o, Vec3::Down, 1.f) &&
                DetectionCharacterController::Cast(o + side, Vec3::Down, 1.f) &&
                DetectionCharacterController::Cast(o - side, Vec3::Down, 1.f);
  if (ground) return false;
  return CheckSurfaceBoundary();
}

bool MovementCharacterController::CheckSurfaceBoundary() {
  const engine::Transform* t = transform();
  const Vector3 back = -t->forward();
  // Starts beyond the edge, slightly below the standing height, and looks back to hit the face
  // under it. Without such a face the movement is not limited, even though ground is missing
  // ahead.
  const Vector3 p = t->position() + t->forward() * 0.8f + Vector3(0.f, -0.05f, 0.f);
  RayHit a;
  if (!DetectionCharacterController::Cast(p, back, a, 1.f)) return false;
  RayHit b, c;
  // A side probe that misses takes the middle normal and so does not make the edge count as bent.
  Vector3 nB = DetectionCharacterController::Cast(p + t->right() * 0.05f, back, b, 1.f) ? b.normal : a.normal;
  Vector3 nC = DetectionCharacterController::Cast(p - t->right() * 0.05f, back, c, 1.f) ? c.normal : a.normal;

  // The horizontal direction along the face: a normal of (0, 0, 1) gives (1, 0, 0).
  Vector3 along = Vec3::Cross(Vec3::Up, a.normal);
  velLimit = Vec3::Dot(along, Vec3::Normalize(velocity));
  bool straight = Vec3::Equal(nB, a.normal) && Vec3::Equal(nC, a.normal);
  if (!straight) velLimit = 0.f;
  // Shares below 0.4 in size are dropped and larger ones capped at 0.7: 0.3 becomes 0, 0.5 stays
  // and 0.9 becomes 0.7.
  if (velLimit > -0.4f && velLimit < 0.4f) velLimit = 0.f;
  velLimit = engine::Mathf::Clamp(velLimit, -0.7f, 0.7f);
  velocity = along * velLimit;
  return true;
}

void MovementCharacterController::ApplyInputMovement() {
  engine::Rigidbody* body = rb.Get();
  ThirdPersonController* hub = controller.Get();
  AnimationCharacterController* animation = hub ? hub->characterAnimation.Get() : nullptr;
  if (!body || !hub) return;
  const float dt = engine::Time::fixedDeltaTime();
  const float gravityY = engine::Physics::gravity().y;
  // Only the direction of velocity counts from here on, so the share kept at an edge matters as
  // zero or not zero.
  velocity = Vec3::Normalize(velocity);
  if (!Vec3::Equal(velocity, Vec3::Zero)) {
    RayHit ground;
    bool found = DetectionCharacterController::CastFromFeet(transform()->position(), 1.f, ground);
    if (found && Vec3::Equal(ground.normal, Vec3::Up)) {
      hub->inSlope = false;
    } else {
      // Finding no ground within the probe also counts as a slope.
      hub->inSlope = true;
      Vector3 v = body->velocity() - Vector3(ground.normal.x, 0.f, ground.normal.z);
      body->SetVelocity(v + Vec3::Up * (gravityY * 1.6f * dt));
    }
    if (animation) animation->animVelocity = body->velocity();
  } else if (animation) {
    // Keeps the last direction but takes its length from smoothSpeed, so ResetSpeed brings the
    // animation velocity to zero.
    animation->animVelocity = Vec3::Normalize(animation->animVelocity) * smoothSpeed;
  }
  if (animation) animation->animVelocity.y = 0.f;
  Vector3 v = body->velocity();
  // Adds only what exceeds normal gravity: a fallForce of 1 adds nothing, 2.5 adds another 1.5
  // times. The velocity is read again above because the slope branch may have changed it.
  if (v.y <= 0.f) body->SetVelocity(v + Vec3::Up * (gravityY * (fallForce - 1.f) * dt));
}

// Needs a valid anim. A missing foot bone leaves that foot's last position in place.
void MovementCharacterController::RefreshFeetState() {
  engine::Animator* a = anim.Get();
  if (engine::Transform* foot = a->GetBoneTransform(engine::HumanBodyBones::LeftFoot)) leftFootPosition = foot->position();
  if (engine::Transform* foot = a->GetBoneTransform(engine::HumanBodyBones::RightFoot))
    rightFootPosition = foot->position();
}

void MovementCharacterController::ApplyGravity() {
  // A fixed 0.3 per call, not scaled by time, so the pull depends on how often this is called.
  if (engine::Rigidbody* body = rb.Get()) body->SetVelocity(body->velocity() - Vec3::Up * 0.3f);
}

void MovementCharacterController::EnableFeetIK() {
  enableFeetIK = true;
  lastPelvisPositionY = 0.f;
  leftFootIkPosition = rightFootIkPosition = Vec3::Zero;
}

// Written as the game has it: the same as enabling (nothing reads the flag to switch IK off).
void MovementCharacterController::DisableFeetIK() { EnableFeetIK(); }

// Reads the rigidbody, not the velocity field that SetVelocity writes, so the two need not agree.
Vector3 MovementCharacterController::GetVelocity() const {
  engine::Rigidbody* body = rb.Get();
  return body ? body->velocity() : Vec3::Zero;
}

void MovementCharacterController::SetKinematic(bool active) {
  if (engine::Rigidbody* body = rb.Get()) body->SetIsKinematic(active);
}

void MovementCharacterController::Bind(engine::ClassBinder<MovementCharacterController>& b) {
  b.Field("showDebug", &MovementCharacterController::showDebug)
      .Field("curSpeed", &MovementCharacterController::curSpeed)
      .Field("walkSpeed", &MovementCharacterController::walkSpeed)
      .Field("JogSpeed", &MovementCharacterController::JogSpeed)
      .Field("RunSpeed", &MovementCharacterController::RunSpeed)
      .Field("fallForce", &MovementCharacterController::fallForce)
      .Field("enableFeetIK", &MovementCharacterController::enableFeetIK)
      .Field("heightFromGroundRaycast", &MovementCharacterController::heightFromGroundRaycast)
      .Field("raycastDownDistance", &MovementCharacterController::raycastDownDistance)
      .Field("pelvisOffset", &MovementCharacterController::pelvisOffset)
      .Field("pelvisUpDownSpeed", &MovementCharacterController::pelvisUpDownSpeed)
      .Field("feetToIKPositionSpeed", &MovementCharacterController::feetToIKPositionSpeed)
      .Field("leftFootAnimVariableName", &MovementCharacterController::leftFootAnimVariableName)
      .Field("rightFootAnimVariableName", &MovementCharacterController::rightFootAnimVariableName);
}

}  // namespace game::Climbing
