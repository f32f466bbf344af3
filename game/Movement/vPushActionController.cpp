/*
 * Runs a push or pull as a set of states spread over the engine callbacks. Each Update probes for
 * a point and reads the press; StartPushAndPull then switches off the normal input and motor and
 * glides the character into place. While Driving() holds, MoveInput turns the stick into
 * inputDirection and inputWeight, and the animator move event applies them to the object first and
 * the character second. StopPushAndPull clears the state and hands control back at the end of the
 * frame. isStarted also covers the glide, isPushingPulling begins after it, and isStoping marks
 * the wait inside the stop.
 */
#include "game/Movement/vPushActionController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/character/AnimatorMoveSender.h"
#include "engine/character/CharacterController.h"
#include "engine/character/PushableObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/Gameplay/Shortcuts.h"

namespace game {

namespace {

using engine::Vector3;
namespace Vec3 = engine::Vec3;
namespace Mathf = engine::Mathf;

constexpr float kDampTime = 0.2f;
// Distance the object must cover between two samples of lastBodyPosition to count as moving.
constexpr float kMovedDistance = 0.001f;
// Shorter directions count as none, since a look rotation along a near-zero vector has no
// meaningful yaw.
constexpr float kMinDirection = 0.01f;
constexpr float kLiveInput = 0.1f;
// Serves both as the ray's reach below the feet and as the ground distance assumed when the ray
// finds nothing.
constexpr float kNoGround = 10.f;

// Yaw of a look rotation along v, in degrees.
float Yaw(const Vector3& v) { return engine::Quat::ToEuler(engine::Quat::LookRotation(v)).y; }

}  // namespace

// The component lookup applies only without tpInput; an input whose controller() is null gives
// null here, so callers test the result.
engine::CharacterController* vPushActionController::Motor() const {
  return tpInput ? tpInput->controller() : GetComponent<engine::CharacterController>();
}

// Tries the motor's animator, then one on this object, then one in its children; the result can
// still be null.
engine::Animator* vPushActionController::CharacterAnimator() const {
  if (engine::CharacterController* motor = Motor())
    if (engine::Animator* a = motor->animator()) return a;
  auto* a = GetComponent<engine::Animator>();
  return a ? a : GetComponentInChildren<engine::Animator>();
}

void vPushActionController::SetInputFloats(float value) {
  engine::Animator* animator = CharacterAnimator();
  if (!animator) return;
  animator->SetFloat("InputHorizontal", value);
  animator->SetFloat("InputVertical", value);
  animator->SetFloat("InputMagnitude", value);
}

// True from the end of the enter glide until a stop begins. MoveObject and MoveCharacter use
// pushPoint without testing it and rely on this check having passed.
bool vPushActionController::Driving() const {
  return tpInput && !tpInput->enabled() && isPushingPulling && pushPoint && !isStoping;
}

void vPushActionController::Start() {
  tpInput = GetComponent<engine::CharacterInput>();
  if (engine::Camera* cam = engine::Camera::main()) cameraTransform = cam->transform();
  engine::Animator* animator = CharacterAnimator();
  for (auto [ik, goal] : {std::pair{&leftHand, engine::AvatarIKGoal::LeftHand},
                          std::pair{&rightHand, engine::AvatarIKGoal::RightHand}}) {
    // The solvers are created at run time, one per hand, and get bones only if an animator was
    // found.
    auto* solver = gameObject()->AddComponent<engine::TwoBoneIK>();
    solver->SetGoal(goal);
    if (animator) solver->AssignBones(*animator);
    *ik = solver;
  }
  // This registration is what brings in OnAnimatorMoveEvent, which carries out all movement of a
  // running push.
  if (animator) engine::AnimatorMoveSender::For(animator)->AddReceiver(this);
}

void vPushActionController::Update() { UpdateInput(); }

void vPushActionController::LateUpdate() { UpdateIK(); }

// Both flags are consumed elsewhere: UpdateIK clears canUpdateIK and OnAnimatorMoveEvent clears
// stepped_, so each does its gated work at most once per physics step.
void vPushActionController::FixedUpdate() {
  canUpdateIK = true;
  stepped_ = true;
}

void vPushActionController::UpdateInput() {
  EnterExitInput();
  MoveInput();
}

// ---- finding a point and the press ---------------------------------------------------------------

void vPushActionController::Probe() {
  Vector3 origin = transform()->position() + Vec3::Up * kProbeHeight;
  bool found = engine::Physics::Raycast(origin, Vec3::Normalize(transform()->forward()), hit, kProbeLength, pushpullLayer);
  engine::PushPoint* point = found && hit.collider ? hit.collider->GetComponent<engine::PushPoint>() : nullptr;
  // A new point is taken only if usable, and onFindObject is raised once for it. Seeing the held
  // point again, or an unusable one, changes nothing, so a point already held stays held.
  if (point) {
    if (point != pushPoint.Get() && point->canUse()) {
      pushPoint = point;
      onFindObject.Invoke();
    }
    return;
  }
  if (pushPoint) {
    pushPoint.Reset();
    onLostObject.Invoke();
  }
}

void vPushActionController::EnterExitInput() {
  bool inputOn = tpInput && tpInput->enabled();
  // Once a push has started the probe rests, so the point stays fixed even if the ray would now
  // miss it. A press during the glide does nothing, because isPushingPulling is still false.
  if (inputOn || !isStarted || !pushPoint) {
    Probe();
    if (pushPoint && pushPoint->canUse() && startPushPullInput.GetButtonDown()) StartCoroutine(StartPushAndPull());
    return;
  }
  if (isPushingPulling && startPushPullInput.GetButtonDown()) StartCoroutine(StopPushAndPull(true));
}

// ---- the enter --------------------------------------------------------------------------------------

engine::Vector3 vPushActionController::GetCharacterTargetPoisiton() {
  engine::Transform* point = pushPoint->transform();
  Vector3 p = point->position() - transform()->forward() * distanceBetweenObject;
  if (pushPoint->pushPointInCenter()) return p;
  // Off-centre points keep the character's sideways place by swapping only local x. If p lies at x
  // 0 in point space and the character at x 0.4, the target gets x 0.4 with the depth of p.
  Vector3 local = point->InverseTransformPoint(p);
  local.x = point->InverseTransformPoint(transform()->position()).x;  // keeps its place along the object
  return point->TransformPoint(local);
}

engine::Routine vPushActionController::StartPushAndPull() {
  if (!pushPoint) co_return;
  onStart.Invoke();
  engine::CharacterController* motor = Motor();
  // Cleared while the motor is being taken out, so that leftover running speed does not carry the
  // body through the glide.
  if (motor && motor->rigidbody()) motor->rigidbody()->SetVelocity(Vec3::Zero);
  if (motor) {
    motor->SetEnabled(false);
    motor->SetIsJumping(false);
  }
  if (tpInput) tpInput->SetEnabled(false);
  SetInputFloats(0.f);

  // Fixed once here; MoveCharacter turns the character to it on every move event, so later turns
  // of the object do not turn the character.
  startDirection = FlatDirection(pushPoint->transform()->forward());
  isStarted = true;
  engine::Transform* body = transform();
  Vector3 a = body->position();
  engine::Quaternion aRotation = body->rotation();
  Vector3 b = GetCharacterTargetPoisiton();
  // Keeps the glide level, whatever the height of the point.
  b.y = a.y;
  engine::Quaternion bRotation = engine::Quat::LookRotation(startDirection, Vec3::Up);
  if (engine::Animator* animator = CharacterAnimator()) animator->PlayInFixedTime("StartPushAndPull");

  float progress = 0.f;
  do {
    // Progress reaches 1 after about 1 / enterPositionSpeed seconds: at speed 2 and 0.02 s frames
    // each pass adds 0.04, so it takes about 25 frames. The curve value is also stored in weight,
    // which UpdateIK reads, so the hands reach out along with the glide.
    progress += enterPositionSpeed * engine::Time::deltaTime();
    weight = enterCurve.Evaluate(progress);
    body->SetPosition(a + (b - a) * Mathf::Clamp01(weight));
    body->SetRotation(engine::Quat::Slerp(aRotation, bRotation, weight));
    co_await engine::NextFrame();
  } while (progress < 1.f);

  // The point can vanish or a stop can run during the frames waited above, and the lines below
  // need the point.
  if (!pushPoint || !isStarted) co_return;
  lastBodyPosition = pushPoint->bodyPosition();
  // The standing place in point space moves along with the object; GetCharacterPosition takes its
  // x, and the break check measures the distance to it.
  startLocalPosition = pushPoint->transform()->InverseTransformPoint(b);
  // Sets the exact end pose, since enterCurve need not end at 1.
  weight = 1.f;
  body->SetPosition(b);
  body->SetRotation(bRotation);
  isPushingPulling = true;
  if (engine::PushableObject* pushable = pushPoint->pushableObject()) pushable->EnterPushMode();
}

// ---- pushing ----------------------------------------------------------------------------------------

void vPushActionController::MoveInput() {
  if (!Driving()) return;
  // tpInput is disabled during a push, so its camera handling is called from here.
  tpInput->CameraInput();
  inputHorizontal = tpInput->horizontalInput().GetAxis();
  inputVertical = tpInput->verticalInput().GetAxis();
  // Only one axis survives a strong stick. Horizontal is tested first, so it wins when both exceed
  // kAxisZeroing.
  if (std::fabs(inputHorizontal) > kAxisZeroing) inputVertical = 0.f;
  else if (std::fabs(inputVertical) > kAxisZeroing) inputHorizontal = 0.f;
  if (std::fabs(inputHorizontal) < kAxisMinimum) inputHorizontal = 0.f;
  if (std::fabs(inputVertical) < kAxisMinimum) inputVertical = 0.f;

  Vector3 cameraRight = cameraTransform ? cameraTransform->right() : Vec3::Right;
  Vector3 right = FlatDirection(cameraRight);
  // Built from the flattened right vector rather than the camera's forward, so camera pitch
  // neither tilts nor shortens it.
  Vector3 forward = engine::Quat::Rotate(engine::Quat::AngleAxis(-90.f, Vec3::Up), right);
  // Point space makes the signs of x and z line up with the point's four permissions below.
  Vector3 local = pushPoint->transform()->InverseTransformDirection(forward * inputVertical + right * inputHorizontal);
  engine::PushPoint* point = pushPoint.Get();
  if (local.z > 0.f && !point->canPushForward()) local.z = 0.f;
  // Back, right and left are also blocked by the contact flags from OnCollisionStay; forward
  // depends on the point's permission alone.
  if (local.z < 0.f && (!point->canPushBack() || isCollidingBack)) local.z = 0.f;
  if (local.x > 0.f && (!point->canPushRight() || isCollidingRight)) local.x = 0.f;
  if (local.x < 0.f && (!point->canPushLeft() || isCollidingLeft)) local.x = 0.f;
  local.y = 0.f;
  inputDirection = local;
  float target = Vec3::Magnitude(inputDirection) > kLiveInput ? 1.f : 0.f;
  // Closes a share of the gap per frame: with animAcceleration 5 and a 0.02 s frame that is a
  // tenth, so a held stick gives 0.1, then 0.19.
  inputWeight = Mathf::Lerp(inputWeight, target, Mathf::Clamp01(animAcceleration * engine::Time::deltaTime()));
}

// The order matters: MoveObject sets the velocity and movementDirection that MoveCharacter reads,
// and compares against lastBodyPosition before it is renewed. The break check comes last because
// it can start a stop, which drops pushPoint.
void vPushActionController::OnAnimatorMoveEvent() {
  if (!Driving()) return;
  MoveObject();
  MoveCharacter();
  if (stepped_ && pushPoint) lastBodyPosition = pushPoint->bodyPosition();
  stepped_ = false;
  CheckBreakActionConditions();
}

engine::Vector3 vPushActionController::ClampDirection(engine::Vector3 direction) {
  if (Vec3::Magnitude(direction) < kMinDirection) return Vec3::Zero;
  engine::Transform* point = pushPoint->transform();
  // The difference is the point's yaw minus the direction's. With the point at yaw 0, a direction
  // at 90 gives -90 and picks right, one at 30 gives -30 and picks forward, and one at 160 gives
  // -160 and picks back. Exactly 45 counts as forward and exactly 135 as back.
  float a = Mathf::DeltaAngle(Yaw(direction), Yaw(point->forward()));
  if (std::fabs(a) <= 45.f) return point->forward();
  if (std::fabs(a) < 135.f) return a < 0.f ? point->right() : -point->right();
  return -point->forward();
}

void vPushActionController::SetMoving(bool moving) {
  engine::PushableObject* pushable = pushPoint ? pushPoint->pushableObject() : nullptr;
  // Only a change gets through, so the pushable hears one start and one stop per movement.
  if (moving == isMoving) return;
  isMoving = moving;
  if (!pushable) return;
  if (moving) {
    pushable->NotifyStartMove();
  } else {
    pushable->NotifySpeedChanged(0.f);
    pushable->NotifyStopMove();
  }
}

void vPushActionController::MoveObject() {
  engine::Rigidbody* body = pushPoint->body();
  if (!body) return;
  // Mass limits the speed: strength 50 on mass 100 gives 0.5, and an object no heavier than
  // strength moves at the cap of 1.
  float s = Mathf::Clamp01(strength / body->mass());
  movementDirection = ClampDirection(pushPoint->transform()->TransformDirection(inputDirection));
  Vector3 v = body->velocity();
  body->SetVelocity({s * movementDirection.x * inputWeight, v.y * inputWeight, s * movementDirection.z * inputWeight});
  // Frames outnumber physics steps: a frame without a step says nothing about the body moving.
  if (stepped_) {
    // Judges by distance covered, not by velocity, since an object held by an obstacle still has
    // the velocity just written to it.
    if (Vec3::Distance(body->position(), lastBodyPosition) > kMovedDistance) SetMoving(inputWeight > 0.f);
    else if (isMoving) SetMoving(false);
  }
  if (isMoving)
    if (engine::PushableObject* pushable = pushPoint->pushableObject())
      pushable->NotifySpeedChanged(std::min(1.f, Vec3::Magnitude(body->velocity())));
}

engine::Vector3 vPushActionController::GetCharacterPosition() {
  engine::Transform* point = pushPoint->transform();
  // Depth is worked out anew from the character's facing, while x comes from the enter, so the
  // character cannot slide sideways along the object.
  Vector3 p = point->InverseTransformPoint(point->position() - transform()->forward() * distanceBetweenObject);
  p.x = startLocalPosition.x;
  Vector3 world = point->TransformPoint(p);
  world.y = transform()->position().y;
  return world;
}

void vPushActionController::MoveCharacter() {
  engine::Rigidbody* objectBody = pushPoint->body();
  Vector3 objectVelocity = objectBody ? objectBody->velocity() : Vec3::Zero;
  // The floor keeps the steps visible on a slow object: with minMovementMagnitude 0.5 and full
  // inputWeight, a speed of 0.05 still gives 0.5.
  float f = inputWeight * Mathf::Clamp(Vec3::Magnitude(objectVelocity), minMovementMagnitude, 1.f);
  // In character space a pull has negative z, which sends a negative InputVertical to the
  // animator.
  Vector3 local = transform()->InverseTransformDirection(movementDirection);
  if (engine::Animator* animator = CharacterAnimator()) {
    float dt = engine::Time::deltaTime();
    animator->SetFloat("InputVertical", isMoving ? f * local.z : 0.f, kDampTime, dt);
    animator->SetFloat("InputHorizontal", isMoving ? f * local.x : 0.f, kDampTime, dt);
    animator->SetFloat("InputMagnitude", Vec3::Magnitude(inputDirection) > kLiveInput ? Mathf::Clamp01(f) : 1.f,
                       kDampTime, engine::Time::fixedDeltaTime());
  }
  engine::CharacterController* motor = Motor();
  if (motor && motor->rigidbody()) motor->rigidbody()->SetVelocity(objectVelocity);
  // The position correction scales with the stick: with no input the character is not drawn to its
  // place, with full input it is put there at once.
  float follow = std::min(1.f, Vec3::Magnitude(inputDirection));
  transform()->SetPosition(Vec3::Lerp(transform()->position(), GetCharacterPosition(), follow));
  transform()->SetRotation(engine::Quat::LookRotation(startDirection, Vec3::Up));
}

void vPushActionController::CheckBreakActionConditions() {
  engine::CharacterController* motor = Motor();
  if (!motor || !pushPoint) return;
  Vector3 feet = transform()->position();
  float half = motor->colliderHeight() * 0.5f;
  // A reference to the motor's own hit, so the casts below also update what the motor holds.
  engine::RayHit& ground = motor->groundHit();
  float g = kNoGround;
  if (engine::Physics::Raycast(feet + Vec3::Up * half, Vec3::Down, ground, half + kNoGround, motor->groundLayer()) &&
      !ground.isTrigger)
    g = feet.y - ground.point.y;
  // The thin ray can miss a ledge the feet still rest on, so a wider sphere looks again. If the
  // ray finds a floor 3 below but the sphere touches an edge, and the short line through that spot
  // measures 0.02, the smaller value wins and the push goes on.
  if (g >= groundMinDistance) {
    float radius = motor->colliderRadius();
    engine::RayHit sphere;
    if (engine::Physics::SphereCast(feet + Vec3::Up * radius, radius * 0.9f, Vec3::Down, sphere,
                                    radius + groundMaxDistance, motor->groundLayer()) &&
        !sphere.isTrigger &&
        engine::Physics::Linecast(sphere.point + Vec3::Up * 0.1f, sphere.point - Vec3::Up * 0.15f, ground,
                                  motor->groundLayer()))
      g = std::min(g, feet.y - ground.point.y);
  }
  Vector3 place = pushPoint->transform()->TransformPoint(startLocalPosition);
  bool close = Vec3::Distance(feet, place) <= breakActionDistance;
  if (g <= groundMaxDistance && close) return;
  // Lost ground takes precedence over distance: the stop runs without its animation so that
  // "Falling" is not replaced.
  if (g > groundMaxDistance) {
    motor->SetIsGrounded(false);
    if (engine::Animator* animator = CharacterAnimator()) {
      animator->SetBool("IsGrounded", false);
      animator->PlayInFixedTime("Falling");
    }
    StartCoroutine(StopPushAndPull(false));
    return;
  }
  StartCoroutine(StopPushAndPull(true));
}

// ---- the stop ---------------------------------------------------------------------------------------

engine::Routine vPushActionController::StopPushAndPull(bool playAnimation) {
  // Repeated calls during the wait end here, so one stop raises onFinish once.
  if (isStoping) co_return;
  engine::PushableObject* pushable = pushPoint ? pushPoint->pushableObject() : nullptr;
  if (isMoving) {
    if (pushable) pushable->NotifyStopMove();
    isMoving = false;
  }
  isStarted = false;
  isStoping = true;
  if (pushable) pushable->ExitPushMode();
  if (engine::Rigidbody* body = pushPoint ? pushPoint->body() : nullptr) body->SetVelocity(Vec3::Zero);
  // Dropped only after the object has been notified and halted, since both are reached through the
  // point.
  pushPoint.Reset();
  onLostObject.Invoke();
  SetInputFloats(0.f);
  isPushingPulling = false;
  inputDirection = Vec3::Zero;
  inputWeight = 0.f;
  if (playAnimation)
    if (engine::Animator* animator = CharacterAnimator()) animator->PlayInFixedTime("StopPushAndPull");

  co_await engine::WaitForEndOfFrame();
  weight = 0.f;
  if (engine::CharacterController* motor = Motor()) {
    // The motor's stored input and velocity are cleared before it is enabled, so it does not
    // resume with values from before the push.
    motor->ResetInputAnimatorParameters();
    motor->SetSmoothedInput(Vec3::Zero);
    motor->SetInput(Vec3::Zero);
    motor->SetInputMagnitude(0.f);
    motor->Stop();
    if (motor->rigidbody()) motor->rigidbody()->SetVelocity(Vec3::Zero);
    motor->SetMoveDirection(Vec3::Zero);
    SetInputFloats(0.f);
    motor->SetEnabled(true);
  }
  if (tpInput) tpInput->SetEnabled(true);
  onFinish.Invoke();
  // Still set while onFinish runs, so a listener that asks for another stop gets none.
  isStoping = false;
}

// ---- contacts and hands -----------------------------------------------------------------------------

void vPushActionController::OnCollisionStay(const engine::Collision& collision) {
  engine::Transform* body = transform();
  bool right = false, left = false, back = false;
  for (const auto& contact : collision.contacts) {
    // Contact normals point from the touched surface toward this body, so a wall on the right
    // shows up along -right and one behind along forward.
    right = right || Vec3::Angle(contact.normal, -body->right()) <= kCollisionAngle;
    left = left || Vec3::Angle(contact.normal, body->right()) <= kCollisionAngle;
    back = back || Vec3::Angle(contact.normal, body->forward()) <= kCollisionAngle;
  }
  isCollidingRight = right;
  isCollidingLeft = left;
  isCollidingBack = back;
}

void vPushActionController::UpdateIK() {
  // Tests isStarted rather than isPushingPulling, so the hands already move during the glide.
  if (!tpInput || tpInput->enabled() || !isStarted || !pushPoint || !canUpdateIK) return;
  engine::Transform* body = transform();
  // Left and right lie handSpaceDistanceX either side of handSideOffset: 0.1 with 0.2 gives -0.1
  // and 0.3.
  float offsets[2] = {handSideOffset - handSpaceDistanceX, handSideOffset + handSpaceDistanceX};
  engine::Ref<engine::TwoBoneIK>* solvers[2] = {&leftHand, &rightHand};
  bool use[2] = {useLeftHandIK, useRightHandIK};
  engine::Transform* reference = pushPoint->targetHandsReference();
  engine::BoxCollider* box = pushPoint->boxCollider();
  for (int i = 0; i < 2; ++i) {
    engine::TwoBoneIK* solver = solvers[i]->Get();
    if (!solver) continue;
    Vector3 goal;
    // A reference supplies height and depth for both hands. Without one, each hand keeps its
    // bone's current height, or 1 if there is no bone, and is moved to the nearest point of the
    // box.
    if (reference) {
      Vector3 local = body->InverseTransformPoint(reference->position());
      goal = body->TransformPoint({offsets[i], local.y, local.z});
    } else {
      float height = solver->bone3() ? body->InverseTransformPoint(solver->bone3()->position()).y : 1.f;
      goal = body->TransformPoint({offsets[i], height, 0.f});
      if (box) goal = box->ClosestPoint(goal);
    }
    goal = goal + pushPoint->transform()->forward() * handForwardOffset;
    solver->SetPositionWeight(use[i] ? weight : 0.f);
    solver->SetGoalPosition(goal);
  }
  canUpdateIK = false;
}

void vPushActionController::Bind(engine::ClassBinder<vPushActionController>& b) {
  using C = vPushActionController;
  // Run-time state such as weight, isStarted and pushPoint is not bound.
  b.Field("startPushPullInput", &C::startPushPullInput)
      .Field("groundMaxDistance", &C::groundMaxDistance)
      .Field("groundMinDistance", &C::groundMinDistance)
      .Field("minMovementMagnitude", &C::minMovementMagnitude)
      .Field("animAcceleration", &C::animAcceleration)
      .Field("useLeftHandIK", &C::useLeftHandIK)
      .Field("useRightHandIK", &C::useRightHandIK)
      .Field("strength", &C::strength)
      .Field("enterCurve", &C::enterCurve)
      .Field("pushpullLayer", &C::pushpullLayer)
      .Field("breakActionDistance", &C::breakActionDistance)
      .Field("enterPositionSpeed", &C::enterPositionSpeed)
      .Field("handForwardOffset", &C::handForwardOffset)
      .Field("handSideOffset", &C::handSideOffset)
      .Field("handSpaceDistanceX", &C::handSpaceDistanceX)
      .Field("distanceBetweenObject", &C::distanceBetweenObject)
      .Field("blockTransform", &C::blockTransform)
      .Field("stoneTransform", &C::stoneTransform)
      .Field("onStart", &C::onStart)
      .Field("onFinish", &C::onFinish)
      .Field("onFindObject", &C::onFindObject)
      .Field("onLostObject", &C::onLostObject);
}

}  // namespace game
