/*
 * Applies one input value to a list of parts and reports when the tested ones are in place.
 * CustomAction moves the parts and runs the check only when the input is zero, so nothing is
 * judged while the player is still turning or sliding. AutoRotateFixedParts is the other path: it
 * starts one FixedStep coroutine per eligible part, and each asks for a check when its turn ends.
 * Both paths share isSolved, which keeps the event from being raised again.
 */
#include "game/Movement/ObjectController.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/Puzzles/Light/StatuePuzzleCompletor.h"

namespace game {

float ObjectController::GetAxisAngle(const RotationPart& part) {
  return part.target->localEulerAngles()[RotationPart::Index(part.axis)];
}

void ObjectController::SetAxisAngle(const RotationPart& part, float angle) {
  engine::Vector3 e = part.target->localEulerAngles();
  e[RotationPart::Index(part.axis)] = angle;
  part.target->SetLocalEulerAngles(e);
}

void ObjectController::Start() {
  for (const RotationPart& part : parts) {
    if (!part.target || part.controlMode != ControlMode::Rotation) continue;
    if (part.isCheckRotation && part.hasRandomRotateOnStart)
      SetAxisAngle(part, static_cast<float>(engine::Random::Range(0, 360)));
  }
}

void ObjectController::CustomAction(float input) {
  isClampValueReached_ = false;
  float dt = engine::Time::deltaTime();
  for (const RotationPart& part : parts) {
    if (!part.target) continue;
    engine::Transform* t = part.target.Get();
    int i = RotationPart::Index(part.axis);
    switch (part.controlMode) {
      case ControlMode::Rotation:
        // This break leaves the switch and not the loop, so the parts after this one still receive
        // the input.
        if (part.clampRotation && isClampValueReached_) break;
        t->Rotate(RotationPart::Vector(part.axis), part.rotationSpeed * dt * input * part.Sign(), selfSpace);
        break;
      case ControlMode::Movement: {
        t->Translate(RotationPart::Vector(part.axis) * (part.moveSpeed * dt * input * part.Sign()), selfSpaceMovement);
        engine::Vector3 p = t->localPosition();
        // The move may be made in another space, so the bounds are applied afterwards to the local
        // position, and only on the part's own axis.
        p[i] = engine::Mathf::Clamp(p[i], part.minMovement, part.maxMovement);
        t->SetLocalPosition(p);
        if (engine::Mathf::Approximately(p[i], part.minMovement) || engine::Mathf::Approximately(p[i], part.maxMovement))
          isClampValueReached_ = true;
        break;
      }
      case ControlMode::Scaling: {
        engine::Vector3 s = t->localScale();
        int k = RotationPart::Index(part.scaleAxis);
        s[k] = engine::Mathf::Clamp(s[k] + part.scaleSpeed * dt * input * part.Sign(), part.minScale, part.maxScale);
        t->SetLocalScale(s);
        break;
      }
    }
  }
  if (input == 0.f) CheckPuzzleCompletion();
}

bool ObjectController::IsPartSolved(const RotationPart& part) {
  if (!part.target) return false;
  switch (part.controlMode) {
    case ControlMode::Rotation: {
      float d = part.correctRotation - GetAxisAngle(part);
      // Wraps the difference so that angles on either side of zero compare as close. For a correct
      // angle of 10 and a current one of 350, -340 becomes 20; the other way round, 340 stays 340
      // here and the next line makes it -20.
      d -= 360.f * std::floor(d / 360.f);
      if (d > 180.f) d -= 360.f;
      return std::fabs(d) <= part.tolerance;
    }
    case ControlMode::Movement:
      return std::fabs(part.target->localPosition()[RotationPart::Index(part.axis)] - part.targetPosition) <=
             part.tolerance;
    case ControlMode::Scaling:
      return std::fabs(part.target->localScale()[RotationPart::Index(part.scaleAxis)] - part.targetScale) <=
             part.scaleTolerance;
  }
  return false;
}

void ObjectController::CheckPuzzleCompletion() {
  for (const RotationPart& part : parts) {
    bool tested = (part.controlMode == ControlMode::Rotation && part.isCheckRotation) ||
                  (part.controlMode == ControlMode::Movement && part.isCheckMovement) ||
                  (part.controlMode == ControlMode::Scaling && part.isCheckScaling);
    // A tested part without a target counts as unsolved and holds the puzzle open, while untested
    // parts are passed over. If no part is tested, the loop runs through and the object counts as
    // solved.
    if (tested && !IsPartSolved(part)) return;
  }
  if (isSolved) return;
  // The flag is set before the event goes out, so a handler that runs the check again cannot raise
  // it twice.
  isSolved = true;
  OnPuzzleSolved.Raise(this);
}

void ObjectController::AutoRotateFixedParts() {
  for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
    const RotationPart& part = parts[i];
    if (part.controlMode == ControlMode::Rotation && part.movementMode == MovementMode::FixedMovement)
      StartCoroutine(FixedStep(i));
  }
}

engine::Routine ObjectController::FixedStep(int index) {
  if (index >= static_cast<int>(parts.size()) || !parts[index].target) co_return;
  float start = GetAxisAngle(parts[index]);
  float elapsed = 0.f;
  while (elapsed < kFixedStepSeconds) {
    // The part is fetched by index after each wait, because a reference kept across it would
    // dangle if the array were reallocated. The index is checked only at the start, so the array
    // must not shrink during a step.
    const RotationPart& part = parts[index];
    if (!part.target) co_return;
    float dt = engine::Time::deltaTime();
    part.target->Rotate(RotationPart::Vector(part.axis), part.fixedAngleStep / kFixedStepSeconds * dt * part.Sign(),
                        selfSpace);
    elapsed += dt;
    co_await engine::NextFrame();
  }
  const RotationPart& part = parts[index];
  if (!part.target) co_return;
  // Frames rarely add up to exactly 0.4 s, so the final angle is set from the starting one. A 90
  // degree step turns at 225 degrees per second; three frames of 0.15 s would turn it 101.25, and
  // this line brings it back to 90.
  SetAxisAngle(part, start + part.fixedAngleStep * part.Sign());
  co_await engine::NextFrame();
  // When a completor is set it makes the check in place of this object, so isSolved is not touched
  // here.
  if (puzzleCompletor) puzzleCompletor->CheckPuzzleCompletion();
  else CheckPuzzleCompletion();
}

// The shared template names the fields through its type parameter, so a derived controller can
// bind the same set.
void ObjectController::Bind(engine::ClassBinder<ObjectController>& b) { BindController(b); }

}  // namespace game
