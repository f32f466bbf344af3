/*
 * Supplies the two ways of turning that a concrete handle drives from its own update.
 * TurnContinuously does a whole step and its bookkeeping. BeginStep only checks and prepares: the
 * caller must animate from start to end, add the angle to CurrentRotation, show the button again
 * and clear isRotating.
 */
#include "game/Puzzles/Mechanical/JoystickHandle.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

LongInteraction::Setup JoystickHandle::Grip(bool childOnTrigger) const {
  LongInteraction::Setup grip = LongInteraction::GripOf(*this);
  grip.childOnTrigger = childOnTrigger;
  return grip;
}

engine::Vector3 JoystickHandle::Direction() const { return Utilities::GetRotationVector(rotationDirection); }

bool JoystickHandle::TurnContinuously(float input) {
  if (input == 0.f || !pushableObject) return false;
  TransformRotationSettings& s = rotationSettings;
  // At a speed of 50, full input and a step of 0.02 seconds this is 1 degree; the input's sign
  // gives the direction.
  float amount = objectRotationSpeed * input * engine::Time::deltaTime();
  // Stops short of a limit rather than being clamped onto it.
  if (s.IsRotationLimited &&
      Utilities::IsRotationExceedingLimitWithInput(s.CurrentRotation, amount, s.MinRotationAngle, s.MaxRotationAngle,
                                                   input))
    return false;
  // Counted only once the limit check has passed, so the total matches what the object really
  // turned.
  s.CurrentRotation += amount;
  pushableObject->Rotate(Direction(), amount, engine::Space::Self);
  return true;
}

bool JoystickHandle::BeginStep(float input, Step& step) {
  if (isRotating || !pushableObject) return false;
  const TransformRotationSettings& s = rotationSettings;
  step.angle = s.RotationAngle * input;
  if (s.IsRotationLimited &&
      Utilities::IsRotationExceedingLimit(s.CurrentRotation, step.angle, s.MinRotationAngle, s.MaxRotationAngle))
    return false;
  isRotating = true;
  step.object = pushableObject;
  step.start = pushableObject->rotation();
  // Multiplying on the right applies the step in the object's own frame, in line with Space::Self
  // above.
  step.end = step.start * engine::Quat::AngleAxis(step.angle, Direction());
  PuzzleSteps::ShowActionButton(false);
  return true;
}

engine::Animator* JoystickHandle::PlayerAnimator() const { return PuzzleSteps::AnimatorOf(interaction.player()); }

}  // namespace game
