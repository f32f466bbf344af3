#pragma once
// AnimationCharacterController: the rig's words to the animator: the hang, hop, drop and climb
// cross-fades with their parameters, the fall and land parameters, and target matching. Each
// frame it shows the animation velocity as "Velocity", keeps the base layer's current state in
// `animState` for the climbing and vaulting code, and applies root motion exactly while that
// state is tagged "Root" or "Drop".
//
// `EnableController`, `EnableIKSolver` and `DisableClimbingVirtualCamera` are called by the
// animation events of the climbing clips only.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateSnapshot.h"
#include "engine/anim/TargetMatchMask.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Movement/Climbing/ClimbState.h"

namespace game::Climbing {

class ThirdPersonController;

class AnimationCharacterController : public engine::Script {
 public:
  engine::Ref<ThirdPersonController> controller;
  engine::Vector3 animVelocity{0.f, 0.f, 0.f};
  engine::Ref<engine::Animator> animator;
  engine::AnimatorStateSnapshot animState;
  engine::TargetMatchMask matchTargetWeightMask{{1.f, 1.f, 1.f}, 0.f};

  void HangLedge(ClimbState state);
  void LedgeToLedge(ClimbState state, const engine::Vector3& direction, float& startTime, float& endTime);
  void BracedClimb();
  void FreeClimb();
  void DropToFree(ClimbState state);
  void DropToBraced(ClimbState state);
  void DropLedge(ClimbState state);
  void HangMovement(float value, ClimbState climbstate);
  void JumpPrediction(bool state);
  void Fall();
  void Land();
  void DisableClimbingVirtualCamera();
  void EnableController();
  void EnableIKSolver();
  void SetMatchTarget(engine::AvatarTarget avatarTarget, const engine::Vector3& targetPos,
                      const engine::Quaternion& targetRot, const engine::Vector3& offset, float startnormalizedTime,
                      float targetNormalizedTime);
  void SetAnimVelocity(const engine::Vector3& value) { animVelocity = {value.x, 0.f, value.z}; }
  engine::Vector3 GetAnimVelocity() const { return animVelocity; }
  bool RootMotion() const;

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Bind(engine::ClassBinder<AnimationCharacterController>& b);

 private:
  void SetClimbState(ClimbState state);
};

}  // namespace game::Climbing
