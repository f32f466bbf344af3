/*
 * Lets a player hold a handle and, in each physics step of the hold, turns the stick's input into
 * a push animation with sound, a lean of the handle and a rotation of the listed objects.
 * PerformAction starts the hold through the interaction object, which is built with
 * isPushingObjectEnabled; FixedUpdate does nothing while that flag is false. The exit passed to
 * the interaction is OnDisableStatueControl, which releases the player. HasReachedTarget is worked
 * out again after each turn, so it can go back to false when an object is turned past its target.
 */
#include "game/Puzzles/Light/StatueHandleController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/Light/MonumentAlignHandler.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

// Returns a reference into the caller's vector, so TurnStatues can add to one angle in place and
// leave the other two as they were.
float& StatueRotatorData::AngleOf(engine::Vector3& euler, game::RotationDirection direction) {
  switch (direction) {
    case game::RotationDirection::Right: return euler.x;
    case game::RotationDirection::Up: return euler.y;
    default: return euler.z;
  }
}

bool StatueRotatorData::Turns(game::RotationDirection direction) {
  return direction == game::RotationDirection::Right || direction == game::RotationDirection::Up ||
         direction == game::RotationDirection::Forward;
}

// Taking off whole turns gives 0 to 360, then the upper half becomes negative: 350 gives -10, -190
// gives 170, and 180 stays 180. The clamp holds the value in range if rounding pushes it over an
// edge.
float StatueRotatorData::Signed(float degrees) {
  float a = degrees - 360.f * std::floor(degrees / 360.f);
  a = engine::Mathf::Clamp(a, 0.f, 360.f);
  return a > 180.f ? a - 360.f : a;
}

void StatueRotatorData::Bind(engine::ClassBinder<StatueRotatorData>& b) {
  using D = StatueRotatorData;
  b.Field("TargetObject", &D::TargetObject)
      .Field("RotationDirection", &D::RotationDirection)
      .Field("RotationSpeed", &D::RotationSpeed)
      .Field("TargetRotationValue", &D::TargetRotationValue)
      .Field("ThresholdRange", &D::ThresholdRange)
      .Field("HasReachedTarget", &D::HasReachedTarget);
}

void StatueHandleController::Start() {
  PuzzleTriggerHandler::Start();
  // The rest pose is read once, before any lean. Each lean target is built from it and not from
  // the current pose, so leans cannot add up.
  if (statueObject) originalRotation = statueObject->transform()->rotation();
}

void StatueHandleController::PerformAction(engine::GameObject* player) {
  StartCoroutine(OnEnableStatueControl(engine::Ref<engine::GameObject>(player)));
}

engine::Routine StatueHandleController::OnEnableStatueControl(engine::Ref<engine::GameObject> player) {
  // The align handler learns of this handle before the hold opens; the exit routine takes the
  // entry back.
  if (monumentAlignHandler) monumentAlignHandler->currentStatueHandleController = this;
  LongInteraction::Setup grip = LongInteraction::GripOf(*this);
  grip.childOnTrigger = false;
  grip.holdState = animationCraneStartPushAndPull;
  co_await interaction_.Open(player, grip,
                             LongInteraction::ExitTo(this, &StatueHandleController::OnDisableStatueControl));
}

engine::Routine StatueHandleController::OnDisableStatueControl(engine::GameObject* player) {
  engine::Ref<StatueHandleController> self(this);
  smoothedVerticalInput = 0.f;
  co_await interaction_.Release(engine::Ref<engine::GameObject>(player));
  // This component may be destroyed while the release is awaited, so self is tested first. The
  // entry is cleared only if it still names this handle, because another one may have been taken
  // in the meantime.
  if (self && self->monumentAlignHandler && self->monumentAlignHandler->currentStatueHandleController.Get() == self.Get())
    self->monumentAlignHandler->currentStatueHandleController.Reset();
}

void StatueHandleController::FixedUpdate() {
  if (!isPushingObjectEnabled) return;
  const float input = interaction_.Axis(game::PlayerJoystick::Vertical);
  // The holder's push follows the stick, easing so that the sound starts once it is full.
  smoothedVerticalInput =
      engine::Mathf::MoveTowards(smoothedVerticalInput, input, kSmoothingPerSecond * engine::Time::fixedDeltaTime());
  if (engine::Animator* animator = PuzzleSteps::AnimatorOf(interaction_.player())) {
    animator->SetFloat("InputVertical", smoothedVerticalInput);
    animator->SetFloat("InputMagnitude", 1.f);
  }
  // At 5 per second, a stick held fully over takes 0.2 seconds to bring the smoothed value from 0
  // to 1, and the sound starts then. A stick held at 0.6 settles there and stays silent.
  PuzzleSteps::LoopSound(smoothedVerticalInput == 1.f || smoothedVerticalInput == -1.f, "crane_rotate", 0.5f);
  // The lean and the turn take the raw input, so they answer the stick without the easing used for
  // the animation.
  Lean(input);
  TurnStatues(input);
}

void StatueHandleController::Lean(float input) {
  // The running tween is stopped before a new one is made, so two tweens never pull the handle
  // towards different targets.
  if (statueRotationTween.isActive()) statueRotationTween.Kill();
  if (!statueObject) return;
  engine::Quaternion target = originalRotation;
  // A small input such as 0.05 keeps the rest pose as the target, so the handle swings back.
  // Beyond the dead zone only the sign matters: inputs of 0.2 and 1 both lean by the full
  // maxRotationAngle.
  if (input > kLeanInput || input < -kLeanInput) {
    const float angle = input > 0.f ? maxRotationAngle : -maxRotationAngle;
    target = engine::Quat::AngleAxis(angle, Utilities::GetRotationVector(rotationDirection)) * originalRotation;
  }
  statueRotationTween =
      engine::TransformTweens::Rotate(statueObject->transform(), target, rotationDuration).SetEase(engine::Ease::Linear);
}

void StatueHandleController::TurnStatues(float input) {
  // Scaling by the step time makes RotationSpeed degrees per second: at the default 30, half stick
  // held for one second turns an object by 15 degrees.
  const float delta = input * engine::Time::fixedDeltaTime();
  for (auto& statue : rotatableObjects) {
    if (!statue.TargetObject) continue;
    engine::Transform* t = statue.TargetObject->transform();
    engine::Vector3 euler = t->localEulerAngles();
    if (StatueRotatorData::Turns(statue.RotationDirection)) {
      StatueRotatorData::AngleOf(euler, statue.RotationDirection) += statue.RotationSpeed * delta;
      t->SetLocalEulerAngles(euler);
      // Read back after the write, so the test below uses the angle as the transform reports it.
      euler = t->localEulerAngles();
    }
    const float angle = StatueRotatorData::Signed(StatueRotatorData::AngleOf(euler, statue.RotationDirection));
    // Both ends of the range count: with a target of 90 and the default range of 10, angles from
    // 80 to 100 pass.
    statue.HasReachedTarget = std::fabs(angle - statue.TargetRotationValue) <= statue.ThresholdRange;
  }
}

void StatueHandleController::Bind(engine::ClassBinder<StatueHandleController>& b) {
  using S = StatueHandleController;
  b.Base<TriggerHandler>();
  BindInteractive(b);
  b.Field("joytickIndex", &S::joytickIndex)
      .Field("PlayerJoystick", &S::PlayerJoystick)
      .Field("rotationDirection", &S::rotationDirection)
      .Field("statueObject", &S::statueObject)
      .Field("virtualCameraObject", &S::virtualCameraObject);
  LongInteraction::BindGrip(b)
      .Field("maxRotationAngle", &S::maxRotationAngle)
      .Field("rotationDuration", &S::rotationDuration)
      .Field("monumentAlignHandler", &S::monumentAlignHandler)
      .Field("rotatableObjects", &S::rotatableObjects)
      .Field("isPushingObjectEnabled", &S::isPushingObjectEnabled)
      .Field("smoothedVerticalInput", &S::smoothedVerticalInput)
      .Method("OnDisableStatueControl", &S::OnDisableStatueControl);
}

}  // namespace game
