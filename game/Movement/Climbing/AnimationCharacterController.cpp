/*
 * Turns climbing and jumping commands into animator calls. The command methods start crossfades
 * and set parameters, while Update sends the speed from animVelocity, refreshes the cached state
 * of layer 0 and decides from its tag whether root motion applies. Awake has to find an animator
 * before commands such as HangLedge are called. Start fetches the ThirdPersonController, through
 * which falling and landing switch the feet IK.
 */
#include "game/Movement/Climbing/AnimationCharacterController.h"

#include <cmath>

#include "engine/character/CharacterController.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Movement/Climbing/MovementCharacterController.h"
#include "game/Movement/Climbing/ThirdPersonController.h"

namespace game::Climbing {

using engine::Vector3;

namespace {
void SwitchOffClimbingCamera() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  if (!hub) return;
  if (engine::VirtualCamera* cam = hub->ClimbingVirtualCamera.Get()) cam->gameObject()->SetActive(false);
}

// Compares exactly, so a direction has to be built from whole numbers; 0.7 is rejected.
bool Whole(float v) { return v == -1.f || v == 0.f || v == 1.f; }
}  // namespace

void AnimationCharacterController::Awake() {
  // The CharacterController's animator has priority; the one on this object is the fallback.
  if (auto* package = GetComponent<engine::CharacterController>()) animator = package->animator();
  if (!animator) animator = GetComponent<engine::Animator>();
}

void AnimationCharacterController::Start() { controller = GetComponent<ThirdPersonController>(); }

void AnimationCharacterController::Update() {
  engine::Animator* a = animator.Get();
  if (!a) return;
  a->SetFloat("Velocity", engine::Vec3::Magnitude(animVelocity));
  animState = a->GetCurrentState(0);
  // Set every frame, so root motion switched by other code lasts only until the next Update.
  a->SetApplyRootMotion(animState.IsTag("Root") || animState.IsTag("Drop"));
}

void AnimationCharacterController::SetClimbState(ClimbState state) {
  animator->SetInteger("Climb State", static_cast<int>(state));
}

void AnimationCharacterController::HangLedge(ClimbState state) {
  // States other than these two skip the crossfade but still get the parameters below.
  if (state == ClimbState::FHanging) animator->CrossFade("Idle To Freehang", 0.1f);
  else if (state == ClimbState::BHanging) animator->CrossFade("Idle To Braced Hang", 0.1f);
  animator->SetBool("Land", false);
  SetClimbState(state);
  animator->SetBool("Hanging", true);
}

// Plays a hop only for a braced hang and a matching whole-number direction, and then writes the
// hop's times to startTime and endTime. Otherwise both keep the caller's values, so they need
// values before the call. Sideways wins over vertical: (1, -1) hops right, (0, -1) hops down with
// 0.3 and 0.7, and (0, 0) plays nothing.
void AnimationCharacterController::LedgeToLedge(ClimbState state, const Vector3& direction, float& startTime,
                                                float& endTime) {
  if (state == ClimbState::BHanging) {
    const char* hop = nullptr;
    float start = 0.f, end = 0.f;
    if (direction.x == -1.f && Whole(direction.y)) hop = "Braced Hang Hop Left", start = 0.2f, end = 0.49f;
    else if (direction.x == 1.f && Whole(direction.y)) hop = "Braced Hang Hop Right", start = 0.2f, end = 0.49f;
    else if (direction.x == 0.f && direction.y == 1.f) hop = "Braced Hang Hop Up", start = 0.3f, end = 0.48f;
    else if (direction.x == 0.f && direction.y == -1.f) hop = "Braced Hang Hop Down", start = 0.3f, end = 0.7f;
    if (hop) {
      animator->CrossFade(hop, 0.2f);
      startTime = start;
      endTime = end;
    }
  }
  SetClimbState(state);
  animator->SetBool("Hanging", true);
}

void AnimationCharacterController::BracedClimb() { animator->CrossFade("Braced Hang To Crouch", 0.2f); }

void AnimationCharacterController::FreeClimb() { animator->CrossFade("Freehang Climb", 0.2f); }

void AnimationCharacterController::DropToFree(ClimbState state) {
  animator->CrossFade("Drop To Freehang", 0.1f);
  SetClimbState(state);
  animator->SetBool("Hanging", true);
  // The length is 1, so the next Update sends 1 as Velocity unless animVelocity changes before it.
  animVelocity = {0.f, 0.f, 1.f};
}

void AnimationCharacterController::DropToBraced(ClimbState state) {
  animator->CrossFade("Drop To Bracedhang", 0.1f);
  SetClimbState(state);
  animator->SetBool("Hanging", true);
  animVelocity = {0.f, 0.f, 1.f};
}

void AnimationCharacterController::DropLedge(ClimbState state) {
  animator->SetBool("Hanging", false);
  SetClimbState(state);
}

void AnimationCharacterController::HangMovement(float value, ClimbState climbstate) {
  float current = animator->GetFloat("Horizontal");
  // The share of the remaining gap covered this frame: at 0.02 s it is 0.3, so a move from 0 to 1
  // goes 0.3, 0.51, 0.657. The clamp keeps frames longer than 1/15 s from overshooting.
  float step = engine::Mathf::Clamp01(engine::Time::deltaTime() * 15.f);
  animator->SetFloat("Horizontal", engine::Mathf::Lerp(current, value, step));
  SetClimbState(climbstate);
}

void AnimationCharacterController::JumpPrediction(bool state) {
  animator->CrossFade("Predicted Jump", 0.1f);
  animator->SetBool("Crouch", state);
}

void AnimationCharacterController::Fall() {
  engine::Log::Info("FALLLL");
  animator->SetBool("Jump", false);
  animator->SetBool("OnAir", true);
  animator->SetBool("Land", false);
  // Feet IK stays off in the air until Land or EnableIKSolver turns it on again.
  if (controller && controller->characterMovement) controller->characterMovement->DisableFeetIK();
}

void AnimationCharacterController::Land() {
  engine::Log::Info("LAND");
  engine::Log::Info("Character Drop");
  SwitchOffClimbingCamera();
  animator->SetBool("Jump", false);
  animator->SetBool("OnAir", false);
  animator->SetBool("Land", true);
  if (controller && controller->characterMovement) controller->characterMovement->EnableFeetIK();
}

void AnimationCharacterController::DisableClimbingVirtualCamera() { SwitchOffClimbingCamera(); }

void AnimationCharacterController::EnableController() {
  if (ThirdPersonController* hub = controller.Get()) hub->EnableController();
}

void AnimationCharacterController::EnableIKSolver() {
  if (controller && controller->characterMovement) controller->characterMovement->EnableFeetIK();
}

void AnimationCharacterController::SetMatchTarget(engine::AvatarTarget avatarTarget, const Vector3& targetPos,
                                                  const engine::Quaternion& targetRot, const Vector3& offset,
                                                  float startnormalizedTime, float targetNormalizedTime) {
  engine::Animator* a = animator.Get();
  // A running match is left to finish, so repeated calls during it change nothing.
  if (!a || a->isMatchingTarget()) return;
  float t = a->GetCurrentState(0).normalizedTime;
  // The whole part of normalizedTime counts finished loops, so 2.3 becomes 0.3 and can be compared
  // with a target time inside one loop. Past that time no match is started.
  float fraction = engine::Mathf::Clamp01(t - std::floor(t));
  if (fraction > targetNormalizedTime) return;
  a->SetTarget(avatarTarget, targetNormalizedTime);
  // The offset is added to the position as given, not turned by targetRot.
  a->MatchTarget(targetPos + offset, targetRot, avatarTarget, matchTargetWeightMask, startnormalizedTime,
                 targetNormalizedTime);
}

bool AnimationCharacterController::RootMotion() const {
  engine::Animator* a = animator.Get();
  return a && a->applyRootMotion();
}

void AnimationCharacterController::Bind(engine::ClassBinder<AnimationCharacterController>& b) {
  b.Method("DisableClimbingVirtualCamera", &AnimationCharacterController::DisableClimbingVirtualCamera)
      .Method("EnableController", &AnimationCharacterController::EnableController)
      .Method("EnableIKSolver", &AnimationCharacterController::EnableIKSolver);
}

}  // namespace game::Climbing
