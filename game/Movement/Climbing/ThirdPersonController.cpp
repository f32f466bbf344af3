/*
 * Gathers the components of a climbing body, wires landing and falling to its animation, and each
 * frame turns stick input into a velocity on the ground plane. Input passes from Update through
 * AddMovementInput and GroundMovement to the movement component. DisableController and
 * EnableController switch that path off and on through `dummy` and `allowMovement`, so a vault can
 * place the body itself. Awake must fill the references before Start subscribes to the movement
 * events.
 */
#include "game/Movement/Climbing/ThirdPersonController.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/Movement/CameraController.h"
#include "game/Movement/Climbing/AnimationCharacterController.h"
#include "game/Movement/Climbing/DetectionCharacterController.h"
#include "game/Movement/Climbing/InputCharacterController.h"
#include "game/Movement/Climbing/MovementCharacterController.h"
#include "game/Movement/Climbing/VaultingController.h"

namespace game::Climbing {

using engine::Vector2;
using engine::Vector3;

namespace {
// The component of type T on the hub's object, added when the body lacks it.
template <class T>
T* Required(engine::GameObject* go) {
  if (T* c = go->GetComponent<T>()) return c;
  return go->AddComponent<T>();
}
}  // namespace

void ThirdPersonController::Awake() {
  engine::GameObject* go = gameObject();
  characterInput = Required<InputCharacterController>(go);
  characterMovement = Required<MovementCharacterController>(go);
  characterAnimation = Required<AnimationCharacterController>(go);
  characterDetection = Required<DetectionCharacterController>(go);
  vaultingController = Required<VaultingController>(go);
  Required<CameraController>(go);
}

void ThirdPersonController::Start() {
  // The handlers capture this Ref instead of the hub, and test it when the event fires, so they do
  // nothing once the animation component is gone.
  engine::Ref<AnimationCharacterController> animation = characterAnimation;
  if (MovementCharacterController* movement = characterMovement.Get()) {
    movement->OnLanded.Subscribe([animation] {
      if (animation) animation->Land();
    });
    movement->OnFall.Subscribe([animation] {
      if (animation) animation->Fall();
    });
  }
}

engine::CharacterController* ThirdPersonController::package() const {
  return GetComponent<engine::CharacterController>();
}

void ThirdPersonController::Update() {
  // Without a package controller `isGrounded` keeps its last value.
  if (engine::CharacterController* p = package()) isGrounded = p->isGrounded();
  if (!dummy && allowMovement && characterInput) AddMovementInput(characterInput->movement);
}

// Needs `mainCamera` to be set. Reading the yaw also writes to the camera: its pitch and roll are
// zeroed, which every caller here brings about too.
float ThirdPersonController::CameraYaw() {
  engine::Transform* cam = &*mainCamera;
  float yaw = cam->eulerAngles().y;
  cam->SetEulerAngles({0.f, yaw, 0.f});
  return yaw;
}

Vector3 ThirdPersonController::GroundMovement(const Vector2& input) {
  // Called for its levelling, not its result. With the camera pitched 60 degrees down, the
  // horizontal part of `forward` would be only 0.5 long and forward input would come out at half
  // strength.
  CameraYaw();
  const engine::Transform* cam = mainCamera.Get();
  Vector3 forward = cam->forward(), right = cam->right();
  Vector3 result(input.y * forward.x + input.x * right.x, 0.f, input.y * forward.z + input.x * right.z);
  // "Released" is set only by an exactly zero result, so the slightest stick movement clears it.
  if (characterAnimation && characterAnimation->animator)
    characterAnimation->animator->SetBool("Released", engine::Vec3::Magnitude(result) == 0.f);
  return result;
}

void ThirdPersonController::AddMovementInput(const Vector2& direction) {
  // Full input on both axes gives a length of about 1.41, which the clamp cuts to 1 so diagonals
  // are no faster. Shorter vectors pass unchanged, keeping partial stick input.
  Vector3 v = engine::Vec3::ClampMagnitude(GroundMovement(direction), 1.f);
  if (characterMovement) characterMovement->SetVelocity(v);
}

void ThirdPersonController::RotatePlayer(const Vector3& direction) {
  // atan2(x, z) measures the heading from +z towards +x, so (0, 0, 1) adds 0 degrees and (1, 0, 0)
  // adds 90 to the camera's yaw.
  float wanted = CameraYaw() + std::atan2(direction.x, direction.z) * engine::Mathf::Rad2Deg;
  float current = transform()->eulerAngles().y;
  // Brings the turn into -180 to 180 so that the body takes the short way round. From 350 to 10,
  // the raw -340 repeats to 20 and the damping aims at 370; from 10 to 350, 340 becomes -20 and it
  // aims at -10.
  float difference = engine::Mathf::Repeat(wanted - current, 360.f);
  if (difference > 180.f) difference -= 360.f;
  // `turnSmoothVelocity` carries the damping speed from one call to the next, so it must not be
  // reset between the frames of a turn.
  float yaw = engine::Mathf::SmoothDamp(current, current + difference, turnSmoothVelocity, turnSmoothTime,
                                        engine::Mathf::Infinity, engine::Time::deltaTime());
  transform()->SetRotation(engine::Quat::Euler(0.f, yaw, 0.f));
}

engine::Quaternion ThirdPersonController::RotateToCameraDirection(const Vector3& direction) {
  // Gives the same heading that RotatePlayer aims for, but at once and without turning the body.
  // Camera yaw 30 with direction (1, 0, 0) gives 120 degrees.
  return engine::Quat::Euler(0.f, CameraYaw() + std::atan2(direction.x, direction.z) * engine::Mathf::Rad2Deg, 0.f);
}

void ThirdPersonController::ResetMovement() {
  if (characterMovement) characterMovement->smoothSpeed = 0.f;
}

void ThirdPersonController::ToggleRun() {
  if (engine::CharacterController* p = package()) p->SetWalkByDefault(false);
}

void ThirdPersonController::ToggleWalk() {
  if (characterMovement) characterMovement->curSpeed = characterMovement->walkSpeed;
}

float ThirdPersonController::GetCurrentVelocity() const {
  engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
  // The speed is the rigidbody's, vertical part included, and 0 when the body has none.
  return body ? engine::Vec3::Magnitude(body->velocity()) : 0.f;
}

void ThirdPersonController::DisableController() {
  if (MovementCharacterController* movement = characterMovement.Get()) {
    movement->SetKinematic(true);
    movement->enableFeetIK = false;
  }
  // Either flag alone stops Update from writing movement intent. `isVaulting` is left as it is, so
  // callers must manage it separately.
  dummy = true;
  allowMovement = false;
}

void ThirdPersonController::EnableController() {
  if (MovementCharacterController* movement = characterMovement.Get()) {
    movement->SetKinematic(false);
    movement->EnableFeetIK();
    // Undoes the kinematic hold first, then restores feet IK and gravity. `stopMotion` is cleared
    // as well, although DisableController does not set it.
    movement->ApplyGravity();
    movement->stopMotion = false;
  }
  dummy = false;
  allowMovement = true;
}

void ThirdPersonController::Bind(engine::ClassBinder<ThirdPersonController>& b) {
  b.Field("allowMovement", &ThirdPersonController::allowMovement)
      .Field("mainCamera", &ThirdPersonController::mainCamera)
      .Field("stepHeight", &ThirdPersonController::stepHeight)
      .Field("stepVelocity", &ThirdPersonController::stepVelocity)
      .Field("normalCapsuleCollider", &ThirdPersonController::normalCapsuleCollider)
      .Field("slidingCapsuleCollider", &ThirdPersonController::slidingCapsuleCollider)
      .Method("ToggleRun", &ThirdPersonController::ToggleRun)
      .Method("ToggleWalk", &ThirdPersonController::ToggleWalk)
      .Method("ResetMovement", &ThirdPersonController::ResetMovement);
}

}  // namespace game::Climbing
