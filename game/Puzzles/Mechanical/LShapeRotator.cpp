/*
 * Lets a character hold the handle and turn an object with the horizontal axis. PerformAction
 * opens the long interaction with DisablePushingObject as its exit; while IsPushingObjectEnabled
 * is set, FixedUpdate reads the axis and either turns the object directly or starts RotateSmoothly
 * for a timed step. smoothedVerticalInput is shared by these paths and feeds both the character's
 * animation and the rotating sound. isRotating keeps timed steps from overlapping.
 */
#include "game/Puzzles/Mechanical/LShapeRotator.h"

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void LShapeRotator::PerformAction(engine::GameObject* player) {
  StartCoroutine(EnablePushingObject(engine::Ref<engine::GameObject>(player)));
}

engine::Routine LShapeRotator::EnablePushingObject(engine::Ref<engine::GameObject> player) {
  // The followers subscribe before the walk-on.
  OnCustomAction.Invoke();
  co_await interaction.Open(player, Grip(true), LongInteraction::ExitTo(this, &LShapeRotator::DisablePushingObject));
}

engine::Routine LShapeRotator::DisablePushingObject(engine::GameObject* obj) {
  // Unlike the other handles, the inputs come back whether or not obj is the controlled one.
  if (IsPushingObjectEnabled && obj) Utilities::FreezCharacterMovement(obj, true);
  return interaction.Release(obj);
}

void LShapeRotator::FixedUpdate() {
  if (!IsPushingObjectEnabled) return;
  float input = interaction.Axis(game::PlayerJoystick::Horizontal);
  if (selectInputAction == InputAction::Rotation) {
    if (rotationSettings.RotationWithAngle) {
      // BeginStep tests isRotating as well; testing it here avoids starting a coroutine on each
      // physics step while the stick is held.
      if ((input == 1.f || input == -1.f) && !isRotating) StartCoroutine(RotateSmoothly(input));
    } else if (input != 0.f) {
      // When a limit refuses the turn, the smoothed value stays as it was. With the default speed
      // of 50 the smoothing step is 25, more than the whole axis range, so the value reaches the
      // input at once.
      if (TurnContinuously(input))
        smoothedVerticalInput = engine::Mathf::MoveTowards(smoothedVerticalInput, input, objectRotationSpeed * 0.5f);
    } else {
      smoothedVerticalInput = engine::Mathf::MoveTowards(smoothedVerticalInput, 0.f, kIdleSmoothing);
    }
    // Listeners get the raw axis value, not degrees, on each physics step in rotation mode, zero
    // included.
    OnObjectRotated.Raise(input);
  }
  if (engine::Animator* animator = PlayerAnimator()) {
    animator->SetFloat("InputVertical", smoothedVerticalInput);
    animator->SetFloat("InputMagnitude", 1.f);
  }
  // The exact comparison can succeed because MoveTowards lands on its target instead of passing
  // it. The sound is therefore asked for only at full deflection.
  PuzzleSteps::LoopSound(smoothedVerticalInput == 1.f || smoothedVerticalInput == -1.f, "crane_rotate", 0.5f);
}

engine::Routine LShapeRotator::RotateSmoothly(float input) {
  Step turn;
  // A refused step leaves nothing to undo, since BeginStep sets the flag and hides the button only
  // when it succeeds.
  if (!BeginStep(input, turn)) co_return;
  engine::Ref<engine::Transform> object = turn.object;
  engine::Quaternion start = turn.start, end = turn.end;
  float step = turn.angle;
  float duration = rotationSettings.RotationDuration;
  for (float elapsed = 0.f; elapsed < duration; elapsed += engine::Time::deltaTime()) {
    if (!object) co_return;
    if (engine::Input::GetKeyDown(engine::KeyCode::M)) {
      // CurrentRotation needs no correction on this path, because a step is added to it only after
      // the turn has finished.
      co_await Cancel(object, start);
      co_return;
    }
    // The allowed change grows with progress: in a 2-second turn it is 0 on the first frame and
    // 0.25 at half a second, so the animation eases in.
    smoothedVerticalInput = engine::Mathf::MoveTowards(smoothedVerticalInput, input, elapsed / duration);
    object->SetRotation(engine::Quat::Slerp(start, end, elapsed / duration));
    co_await engine::NextFrame();
  }
  PuzzleSteps::ShowActionButton(true);
  smoothedVerticalInput = 0.f;
  // The loop ends once elapsed reaches the duration, so its last blend falls short of the end.
  // Setting the exact rotation keeps the object in step with the total below.
  if (object) object->SetRotation(end);
  rotationSettings.CurrentRotation += step;
  // isRotating stays set during this pause, so a stick held over cannot start the next step yet,
  // although the action button is already back.
  co_await engine::WaitForSeconds(rotationSettings.Rotationdelay);
  isRotating = false;
}

engine::Routine LShapeRotator::Cancel(engine::Ref<engine::Transform> object, engine::Quaternion start) {
  // The way back starts from the pose reached so far and takes the full duration, however little
  // was turned: 30 degrees of a 90-degree step take as long to undo as 80.
  engine::Quaternion from = object->rotation();
  float duration = rotationSettings.RotationDuration;
  for (float elapsed = 0.f; elapsed < duration; elapsed += engine::Time::deltaTime()) {
    if (!object) co_return;
    object->SetRotation(engine::Quat::Slerp(from, start, elapsed / duration));
    co_await engine::NextFrame();
  }
  if (object) object->SetRotation(start);
  smoothedVerticalInput = 0.f;
  // Cleared only when the object is back at its start, so no new step can begin during the return.
  // Unlike a finished step, no delay follows.
  isRotating = false;
  PuzzleSteps::ShowActionButton(true);
}

void LShapeRotator::Bind(engine::ClassBinder<LShapeRotator>& b) {
  BindHandle(b);
  b.Field("smoothedVerticalInput", &LShapeRotator::smoothedVerticalInput)
      .Method("DisablePushingObject", &LShapeRotator::DisablePushingObject);
}

}  // namespace game
