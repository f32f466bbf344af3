#pragma once
// vPushActionController: the push controller on each character. It carries the character's two
// hold points (`blockTransform`, `stoneTransform`) that carried objects are parented to, and it
// runs a push-and-pull mode on objects with a push point:
//
//   idle -> point found (a probe straight ahead finds a usable push point) -> entering (the push
//   input walks the character against the object over 1 / enterPositionSpeed seconds, motor and
//   input off) -> pushing (the stick, near full deflection on one axis only, moves the object
//   along one of the point's four axes; the character follows with its hands held by IK) ->
//   stopping (one frame) -> idle, motor and input back on.
//
// Pushing ends on a second press, when the character loses the ground (a fall: "Falling" plays
// instead of "StopPushAndPull") or drifts more than breakActionDistance from its place at the
// object. The object moves at each animator move, so the character needs an animator.
#include "engine/anim/TwoBoneIK.h"
#include "engine/character/AnimatorMoveReceiver.h"
#include "engine/character/CharacterInput.h"
#include "engine/character/NamedInput.h"
#include "engine/character/PushPoint.h"
#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/RayHit.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"

namespace engine {
class Animator;
class CharacterController;
}  // namespace engine

namespace game {

class vPushActionController : public engine::Script, public engine::AnimatorMoveReceiver {
 public:
  static constexpr float kProbeHeight = 0.5f;
  static constexpr float kProbeLength = 0.6f;
  static constexpr float kAxisZeroing = 0.5f;  // one axis above this silences the other
  static constexpr float kAxisMinimum = 0.8f;  // each axis counts only from here
  static constexpr float kCollisionAngle = 20.f;

  engine::NamedInput startPushPullInput{"E", "A", "A"};
  float groundMaxDistance = 0.5f;
  float groundMinDistance = 0.1f;
  float minMovementMagnitude = 0.1f;
  float animAcceleration = 8.f;
  bool useLeftHandIK = true;
  bool useRightHandIK = true;
  float strength = 1.f;
  engine::Curve enterCurve = engine::Curve::Linear(0.f, 0.f, 1.f, 1.f);
  int pushpullLayer = 1;
  float breakActionDistance = 0.25f;
  float enterPositionSpeed = 0.1f;
  float handForwardOffset = 0.f;
  float handSideOffset = 0.f;
  float handSpaceDistanceX = 0.25f;
  float distanceBetweenObject = 0.5f;
  engine::Ref<engine::Transform> blockTransform;
  engine::Ref<engine::Transform> stoneTransform;
  engine::SceneEvent<> onStart;
  engine::SceneEvent<> onFinish;
  engine::SceneEvent<> onFindObject;
  engine::SceneEvent<> onLostObject;
  engine::RayHit hit;
  engine::Ref<engine::Transform> cameraTransform;
  engine::Vector3 startDirection{0.f, 0.f, 0.f};
  engine::Vector3 startLocalPosition{0.f, 0.f, 0.f};
  engine::Ref<engine::TwoBoneIK> leftHand;
  engine::Ref<engine::TwoBoneIK> rightHand;
  float weight = 0.f;
  bool canUpdateIK = false;
  // The stick direction in the push point's space after the axis filters; zero while idle.
  engine::Vector3 inputDirection{0.f, 0.f, 0.f};
  engine::Vector3 lastBodyPosition{0.f, 0.f, 0.f};
  engine::Vector3 movementDirection{0.f, 0.f, 0.f};
  engine::Ref<engine::CharacterInput> tpInput;
  engine::Ref<engine::PushPoint> pushPoint;
  bool isStarted = false;
  bool isStoping = false;
  bool isPushingPulling = false;
  bool isMoving = false;
  bool isCollidingLeft = false;
  bool isCollidingRight = false;
  bool isCollidingBack = false;
  float inputVertical = 0.f;
  float inputHorizontal = 0.f;
  float inputWeight = 0.f;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  virtual void UpdateIK();
  virtual void UpdateInput();
  virtual void MoveInput();
  virtual void MoveObject();
  // Snaps a world direction to the push point's forward, back, left or right.
  virtual engine::Vector3 ClampDirection(engine::Vector3 direction);
  virtual void MoveCharacter();
  virtual engine::Vector3 GetCharacterPosition();
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCollisionEnter(const engine::Collision& collision) override { OnCollisionStay(collision); }
  virtual engine::Routine StartPushAndPull();
  virtual engine::Vector3 GetCharacterTargetPoisiton();
  virtual engine::Routine StopPushAndPull(bool playAnimation);
  virtual void CheckBreakActionConditions();
  void OnAnimatorMoveEvent() override;

  bool IsPushingPulling() const { return isPushingPulling; }
  bool IsMoving() const { return isMoving; }
  bool IsCollidingLeft() const { return isCollidingLeft; }
  bool IsCollidingRight() const { return isCollidingRight; }
  bool IsCollidingBack() const { return isCollidingBack; }
  engine::PushPoint* PushPoint() const { return pushPoint.Get(); }

  void EnterExitInput();

  static void Bind(engine::ClassBinder<vPushActionController>& b);

 private:
  engine::CharacterController* Motor() const;
  engine::Animator* CharacterAnimator() const;
  void SetInputFloats(float value);
  bool Driving() const;  // input off, pushing, a point held, no stop
  void Probe();
  void SetMoving(bool moving);

  // A physics step has run since the last animator move: only then can the body have moved.
  bool stepped_ = false;
};

}  // namespace game
