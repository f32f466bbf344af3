/*
 * Turns one joystick axis into motion of an object on each physics step while the handle is in
 * use. PerformAction opens the interaction through a coroutine, and FixedUpdate then reads the
 * axis and turns or slides the object according to selectInputAction. A stepped turn runs in its
 * own coroutine, RotateSmoothly, over several frames; isRotating is shared between the two, so
 * FixedUpdate starts no second turn meanwhile.
 */
#include "game/Puzzles/Mechanical/RotatingObject.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Movement/PullyRotatorController.h"
#include "game/Puzzles/Mechanical/GearMover.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void RotatingObject::PerformAction(engine::GameObject* player) {
  StartCoroutine(EnablePushingObject(engine::Ref<engine::GameObject>(player)));
}

engine::Routine RotatingObject::EnablePushingObject(engine::Ref<engine::GameObject> player) {
  // DisablePushingObject is handed over as the way out of the interaction. The custom event fires
  // only if the handle is enabled once Open has finished.
  co_await interaction.Open(player, Grip(_isChildOnTrigger),
                            LongInteraction::ExitTo(this, &RotatingObject::DisablePushingObject));
  if (IsPushingObjectEnabled) OnCustomAction.Invoke();
}

engine::Routine RotatingObject::DisablePushingObject(engine::GameObject* obj) { return interaction.Release(obj); }

void RotatingObject::FixedUpdate() {
  if (!IsPushingObjectEnabled || IsPushingControlEnabled) return;
  float input = interaction.Axis(PlayerJoystick);
  switch (selectInputAction) {
    case InputAction::Rotation:
      if (rotationSettings.RotationWithAngle) {
        // Only full deflection starts a step: an input of 0.9 does nothing. While the stick is
        // held, isRotating stops later physics steps from starting overlapping turns.
        if ((input == 1.f || input == -1.f) && !isRotating) StartCoroutine(RotateSmoothly(input));
      } else {
        TurnContinuously(input);
      }
      OnObjectRotated.Raise(input);
      break;
    case InputAction::Movement:
      Slide(input);
      OnObjectMoved.Raise(Direction() * input * objectMovementSpeed * engine::Time::deltaTime());
      break;
    case InputAction::None: break;
  }
  // During a stepped turn the animator values and the sound request are left alone. With input 1
  // and divider 2, InputVertical becomes 0.5 while InputMagnitude stays 1; the divider must not be
  // 0.
  if (!isRotating) {
    if (engine::Animator* animator = PlayerAnimator()) {
      animator->SetFloat("InputVertical", input / static_cast<float>(_playerAnimatorInputSpeedDivider));
      animator->SetFloat("InputMagnitude", input);
    }
    PuzzleSteps::LoopSound(std::fabs(input) > kLoudInput, "crane_rotate", 0.5f);
  }
  HandOffPully(input);
}

// Only the sign of the input counts, so 0.2 and 1 slide the object equally far in a step.
void RotatingObject::Slide(float input) {
  if (input == 0.f || !pushableObject) return;
  float sign = input > 0.f ? 1.f : -1.f;
  pushableObject->Translate(Direction() * objectMovementSpeed * sign * engine::Time::deltaTime(), engine::Space::Self);
  // The clamp corrects the position after the move, on the one axis chosen by clamDirection: with
  // clampMax 10, a local x of 10.3 goes back to 10. Movement along another axis is not limited.
  engine::Vector3 p = pushableObject->localPosition();
  switch (clamDirection) {
    case Axis::X: p.x = engine::Mathf::Clamp(p.x, clampMin, clampMax); break;
    case Axis::Y: p.y = engine::Mathf::Clamp(p.y, clampMin, clampMax); break;
    case Axis::Z: p.z = engine::Mathf::Clamp(p.z, clampMin, clampMax); break;
    default: return;  // the _Neg values clamp nothing
  }
  pushableObject->SetLocalPosition(p);
}

// From the unarmed state, the first call only arms the link, and a later one with a deflection
// above 0.01 can fire it. Firing disarms it and returns early, so the next call can only arm again
// and the pulley's disable routine is not started on two calls in a row.
void RotatingObject::HandOffPully(float input) {
  if (!pullyRotatorController) return;
  if (isActionPerform && pullyRotatorController->isPullyControllerEnabled && std::fabs(input) > kPullyBreakInput) {
    isActionPerform = false;
    StartCoroutine(pullyRotatorController->PullyControllerDisable(PuzzleSteps::Player2()));
    return;
  }
  isActionPerform = true;
}

engine::Routine RotatingObject::RotateSmoothly(float input) {
  Step turn;
  if (!BeginStep(input, turn)) co_return;
  engine::Ref<engine::Transform> object = turn.object;
  engine::Quaternion start = turn.start, end = turn.end;
  float step = turn.angle;
  float now = engine::Time::time();
  // With a cooldown of 0.5 and the last action at 10.0, a step at 10.3 skips the animation and
  // jumps to its end, leaving the stored time alone, so one at 10.6 animates again. The time is
  // taken at the start of the turn, so a long turn uses up its own cooldown.
  if (now - lastRotationActionTime > rotationActionCooldown) {
    if (gearMover) {
      if (input > 0.1f) gearMover->PerformTrackAction(positiveInputTrackAction);
      else if (input < -0.1f) gearMover->PerformTrackAction(negativeInputTrackAction);
    }
    lastRotationActionTime = now;
    float duration = rotationSettings.RotationDuration;
    // A duration of 0 skips the loop, which also avoids dividing by it.
    for (float elapsed = 0.f; elapsed < duration; elapsed += engine::Time::deltaTime()) {
      if (!object) co_return;
      object->SetRotation(engine::Quat::Slerp(start, end, elapsed / duration));
      co_await engine::NextFrame();
    }
  }
  PuzzleSteps::ShowActionButton(true);
  // The loop ends before its fraction reaches 1: with a duration of 1 and frames of 0.4 it shows
  // 0, 0.4 and 0.8. This line sets the exact end rotation, and does the whole turn when the
  // cooldown skipped the loop.
  if (object) object->SetRotation(end);
  isRotating = false;
  rotationSettings.CurrentRotation += step;
}

void RotatingObject::Bind(engine::ClassBinder<RotatingObject>& b) {
  using R = RotatingObject;
  b.Field("gearMover", &R::gearMover)
      .Field("positiveInputTrackAction", &R::positiveInputTrackAction)
      .Field("negativeInputTrackAction", &R::negativeInputTrackAction)
      .Field("rotationActionCooldown", &R::rotationActionCooldown)
      .Field("lastRotationActionTime", &R::lastRotationActionTime);
  BindHandle(b);
  b.Field("clamDirection", &R::clamDirection)
      .Field("clampMin", &R::clampMin)
      .Field("clampMax", &R::clampMax)
      .Field("_isChildOnTrigger", &R::_isChildOnTrigger)
      .Field("_playerAnimatorInputSpeedDivider", &R::_playerAnimatorInputSpeedDivider)
      .Field("pullyRotatorController", &R::pullyRotatorController)
      .Field("isActionPerform", &R::isActionPerform)
      .Method("DisablePushingObject", &R::DisablePushingObject);
}

}  // namespace game
