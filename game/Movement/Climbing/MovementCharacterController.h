#pragma once
// MovementCharacterController: the rig's share of a free body's movement, on top of the package
// controller.
//
// - Air phase (frame): while the hub's `isJumping` is set, every airborne frame raises OnFall and
//   the first grounded frame raises OnLanded (then `onAir` and `isJumping` clear).
// - Edge guard (physics step, on the ground): three probes 0.5 ahead look for ground; where it
//   ends the package controller is held (no speed, input magnitude at most 0.05, walk by
//   default) and `velocity` keeps only its share along a straight edge face (|share| 0.4..0.7,
//   else 0). This runs after the package controller's own physics step (it sits later on the
//   object), so the held velocity is the one the simulation sees.
// - Input movement: slope and fall gravity on the body, the animation velocity.
//
// The foot-placement fields are kept as state only: nothing applies them to the animator.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Movement/Climbing/MovementState.h"

namespace game::Climbing {

class ThirdPersonController;

class MovementCharacterController : public engine::Script {
 public:
  using OnLandedDelegate = engine::Event<>;
  using OnFallDelegate = engine::Event<>;

  bool showDebug = true;
  engine::Ref<engine::Rigidbody> rb;
  bool limitMovement = false;
  bool stopMotion = false;
  float velLimit = 0.f;
  float curSpeed = 6.f;
  engine::Ref<ThirdPersonController> controller;
  MovementState currentState = MovementState::Walking;
  engine::Ref<engine::Animator> anim;
  engine::Vector3 velocity{0.f, 0.f, 0.f};
  float smoothSpeed = 0.f;
  OnLandedDelegate OnLanded;
  OnFallDelegate OnFall;
  float walkSpeed = 2.f;
  float JogSpeed = 3.f;
  float RunSpeed = 4.f;
  float fallForce = 1.f;

  bool enableFeetIK = true;
  float heightFromGroundRaycast = 0.7f;
  float raycastDownDistance = 1.5f;
  float pelvisOffset = 0.f;
  float pelvisUpDownSpeed = 0.25f;
  float feetToIKPositionSpeed = 0.25f;
  std::string leftFootAnimVariableName = "LeftFootCurve";
  std::string rightFootAnimVariableName = "RightFootCurve";
  engine::Vector3 rightFootPosition{0.f}, leftFootPosition{0.f};
  engine::Vector3 rightFootIkPosition{0.f}, leftFootIkPosition{0.f};
  engine::Quaternion leftFootIkRotation{1.f, 0.f, 0.f, 0.f}, rightFootIkRotation{1.f, 0.f, 0.f, 0.f};
  float lastPelvisPositionY = 0.f, lastLeftFootPosition = 0.f, lastRightFootPosition = 0.f;

  void Fall();
  void Landed();
  void ApplyGravity();
  void ApplyInputMovement();
  bool CheckBoundaries();
  void EnableFeetIK();
  void DisableFeetIK();
  engine::Vector3 GetVelocity() const;
  void SetVelocity(const engine::Vector3& value) { velocity = value; }
  void ResetSpeed() { smoothSpeed = 0.f; }
  void SetKinematic(bool active);

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  static void Bind(engine::ClassBinder<MovementCharacterController>& b);

 private:
  bool CheckSurfaceBoundary();
  void HoldPackageAtEdge();
  void RefreshFeetState();
};

}  // namespace game::Climbing
