#pragma once
// ThirdPersonController: the hub of a climbing body. The package controller on the same object
// walks, turns and grounds the body; this hub holds the rig's components and its state flags,
// turns the stick into a camera-relative movement intent for the edge guard, and lends the body
// to the vault actions (`DisableController`: kinematic, held) and takes it back
// (`EnableController`).
//
// Frame: `isGrounded` follows the package controller; the intent is written while the body is
// free (`dummy` clear) and movement is allowed. `mainCamera` is levelled to its yaw each time it
// is read, so the intent never tilts with the camera.
#include "engine/character/CharacterController.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/reflect/ClassBinder.h"

namespace game {
class CameraController;
}

namespace game::Climbing {

class InputCharacterController;
class MovementCharacterController;
class AnimationCharacterController;
class DetectionCharacterController;
class VaultingController;

class ThirdPersonController : public engine::Script {
 public:
  engine::Ref<InputCharacterController> characterInput;
  engine::Ref<MovementCharacterController> characterMovement;
  engine::Ref<AnimationCharacterController> characterAnimation;
  engine::Ref<DetectionCharacterController> characterDetection;
  engine::Ref<VaultingController> vaultingController;
  bool isGrounded = false;
  bool allowMovement = true;
  bool onAir = false;
  bool isJumping = false;
  bool inSlope = false;
  bool isVaulting = false;
  bool dummy = false;
  engine::Ref<engine::Transform> mainCamera;
  float stepHeight = 0.8f;
  float stepVelocity = 0.2f;
  engine::Ref<engine::CapsuleCollider> normalCapsuleCollider;
  engine::Ref<engine::CapsuleCollider> slidingCapsuleCollider;
  float turnSmoothTime = 0.1f;
  float turnSmoothVelocity = 0.f;

  // The package controller that moves this body.
  engine::CharacterController* package() const;

  void AddMovementInput(const engine::Vector2& direction);
  void RotatePlayer(const engine::Vector3& direction);
  engine::Quaternion RotateToCameraDirection(const engine::Vector3& direction);
  void ResetMovement();
  void ToggleRun();
  void ToggleWalk();
  float GetCurrentVelocity() const;
  void DisableController();
  void EnableController();

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Bind(engine::ClassBinder<ThirdPersonController>& b);

 private:
  // The camera's yaw, after levelling it.
  float CameraYaw();
  engine::Vector3 GroundMovement(const engine::Vector2& input);
};

}  // namespace game::Climbing
