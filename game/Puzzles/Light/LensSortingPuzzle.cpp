/*
 * Turns a selected lens and its shadow together and tests the lenses against their correct angles.
 * Selection moves selectedIndex, which picks both the belt to mark and the child trigger to
 * enable. In FreeMovement the rotate calls set rotateDirection and Update() turns until
 * StopRotate(), which runs the test. In FixedMovement a press starts one FixedStep() coroutine,
 * which runs the test when it lands. Angles are read and written through the axis helpers, one
 * local Euler axis at a time.
 */
#include "game/Puzzles/Light/LensSortingPuzzle.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {

// Returns a reference into the given vector, so one function serves reading and writing; a value
// other than X or Y means Z.
float& AxisOf(engine::Vector3& e, RotationAxis axis) {
  return axis == RotationAxis::X ? e.x : axis == RotationAxis::Y ? e.y : e.z;
}

}  // namespace

// A missing transform reads as 0, so the completion test judges such a lens as standing at 0.
float LensSortingPuzzle::GetAxisRotation(const engine::Transform* t, RotationAxis axis) {
  if (!t) return 0.f;
  engine::Vector3 e = t->localEulerAngles();
  return AxisOf(e, axis);
}

void LensSortingPuzzle::SetAxisRotation(engine::Transform* t, RotationAxis axis, float angle) {
  if (!t) return;
  engine::Vector3 e = t->localEulerAngles();
  AxisOf(e, axis) = angle;
  t->SetLocalEulerAngles(e);
}

void LensSortingPuzzle::ApplyRotation(engine::Transform* t, RotationAxis axis, float delta) {
  if (!t) return;
  SetAxisRotation(t, axis, GetAxisRotation(t, axis) + delta);
}

void LensSortingPuzzle::ApplyRandomRotationOnStart(engine::Transform* t, RotationAxis axis, float angle) {
  if (!t) return;
  // Snapped so that the start lies on the step grid: with a step of 45, 100 becomes 2 steps, 90.
  // The test for a positive step also keeps zero out of the division.
  if (movementMode == MovementMode::FixedMovement && fixedAngleStep > 0.f)
    angle = engine::Mathf::Round(angle / fixedAngleStep) * fixedAngleStep;
  SetAxisRotation(t, axis, angle);
}

// Gives the shortest signed turn, above -180 and up to 180: 350 to 10 gives -340, then 20; 10 to
// 350 gives 340, then -20.
float LensSortingPuzzle::SignedDifference(float current, float target) {
  float d = std::fmod(target - current, 360.f);
  if (d < 0.f) d += 360.f;
  return d > 180.f ? d - 360.f : d;
}

void LensSortingPuzzle::Start() {
  for (Mirror& m : mirrors) {
    if (!m.hasRandomRotateOnStart) continue;
    // Lens and shadow take the same angle, each on its own axis.
    const float angle = static_cast<float>(engine::Random::Range(0, 360));
    ApplyRandomRotationOnStart(m.mirrorTransform.Get(), m.rotationAxis, angle);
    ApplyRandomRotationOnStart(m.shadowTransform.Get(), m.shadowRotationAxis, angle);
  }
}

void LensSortingPuzzle::Update() {
  if (movementMode != MovementMode::FreeMovement || rotateDirection == 0) return;
  if (selectedIndex < 0 || selectedIndex >= static_cast<int>(mirrors.size())) return;
  Mirror& m = mirrors[static_cast<size_t>(selectedIndex)];
  const float delta = rotationSpeed * engine::Time::deltaTime() * static_cast<float>(rotateDirection);
  ApplyRotation(m.mirrorTransform.Get(), m.rotationAxis, delta);
  ApplyRotation(m.shadowTransform.Get(), m.shadowRotationAxis, delta);
}

void LensSortingPuzzle::RefreshBelts() {
  for (size_t i = 0; i < mirrors.size(); ++i) {
    if (!mirrors[i].Belt) continue;
    if (auto* r = mirrors[i].Belt->GetComponent<engine::Renderer>())
      r->SetSharedMaterial(static_cast<int>(i) == selectedIndex ? Selected_Mat.Get() : Original_Mat.Get());
  }
}

void LensSortingPuzzle::SelectUp() {
  // Selection stops at the ends and does not wrap.
  if (selectedIndex > 0) --selectedIndex;
  RefreshBelts();
  if (hasSetChildPuzzle) SetChildBeforeRotation(selectedIndex);
}

void LensSortingPuzzle::SelectDown() {
  if (selectedIndex < static_cast<int>(mirrors.size()) - 1) ++selectedIndex;
  RefreshBelts();
  if (hasSetChildPuzzle) SetChildBeforeRotation(selectedIndex);
}

void LensSortingPuzzle::StartRotateLeft() {
  DisableAllChildTrigger();
  if (movementMode == MovementMode::FixedMovement) TriggerFixedRotation(-1);
  else rotateDirection = -1;
}

void LensSortingPuzzle::StartRotateRight() {
  DisableAllChildTrigger();
  if (movementMode == MovementMode::FixedMovement) TriggerFixedRotation(1);
  else rotateDirection = 1;
}

void LensSortingPuzzle::StopRotate() {
  // A fixed step runs the test itself on landing, so a release has nothing to do.
  if (movementMode != MovementMode::FreeMovement) return;
  rotateDirection = 0;
  CheckPuzzleCompletion();
}

void LensSortingPuzzle::SetChild() {
  if (hasSetChildPuzzle) SetChildBeforeRotation(selectedIndex);
}

void LensSortingPuzzle::SetChildBeforeRotation(int j) {
  for (size_t i = 0; i < childDetectorTrigger.size(); ++i) {
    if (!childDetectorTrigger[i]) continue;
    // Children pair with lenses by index, so the box at j goes on and the others go off.
    if (auto* box = childDetectorTrigger[i]->GetComponent<engine::BoxCollider>())
      box->SetEnabled(static_cast<int>(i) == j);
  }
}

void LensSortingPuzzle::DisableAllChildTrigger() {
  if (!hasSetChildPuzzle) return;
  for (const auto& child : childDetectorTrigger)
    if (child)
      if (auto* box = child->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}

void LensSortingPuzzle::TriggerFixedRotation(int direction) {
  // A press during a step is dropped, not queued.
  if (isRotatingFixed) return;
  if (selectedIndex < 0 || selectedIndex >= static_cast<int>(mirrors.size())) return;
  const Mirror& m = mirrors[static_cast<size_t>(selectedIndex)];
  if (!m.mirrorTransform) return;
  // The target may leave 0 to 360, as 350 + 45 = 395 does; SignedDifference() wraps it. The short
  // way is taken, so the turn follows the press for steps under 180.
  targetAngle = GetAxisRotation(m.mirrorTransform.Get(), m.rotationAxis) + fixedAngleStep * static_cast<float>(direction);
  StartCoroutine(FixedStep());
}

engine::Routine LensSortingPuzzle::FixedStep() {
  // The completion triggers stay off during the turn, so a lens sweeping past cannot set them off.
  if (isCheckPuzzleWithRotation)
    for (const auto& box : puzzleCompletionTrigger)
      if (box) box->SetEnabled(false);
  isRotatingFixed = true;
  // Kept for the whole step, since the selection can change while it runs.
  const size_t index = static_cast<size_t>(selectedIndex);
  for (;;) {
    if (index >= mirrors.size() || !mirrors[index].mirrorTransform) break;
    Mirror& m = mirrors[index];
    const float delta = SignedDifference(GetAxisRotation(m.mirrorTransform.Get(), m.rotationAxis), targetAngle);
    if (std::fabs(delta) < kArrived) break;
    // The last turn takes only what remains: a fast turn must not swing past the target.
    const float turn = std::fmin(rotationSpeed * engine::Time::deltaTime(), std::fabs(delta)) * (delta >= 0.f ? 1.f : -1.f);
    ApplyRotation(m.mirrorTransform.Get(), m.rotationAxis, turn);
    ApplyRotation(m.shadowTransform.Get(), m.shadowRotationAxis, turn);
    co_await engine::NextFrame();
  }
  if (index < mirrors.size()) {
    // Removes the remainder below kArrived so that steps do not drift; the shadow is set to the
    // same angle as the lens.
    SetAxisRotation(mirrors[index].mirrorTransform.Get(), mirrors[index].rotationAxis, targetAngle);
    SetAxisRotation(mirrors[index].shadowTransform.Get(), mirrors[index].shadowRotationAxis, targetAngle);
  }
  if (isCheckPuzzleWithRotation)
    for (const auto& box : puzzleCompletionTrigger)
      if (box) box->SetEnabled(true);
  isRotatingFixed = false;
  CheckPuzzleCompletion();
}

void LensSortingPuzzle::CheckPuzzleCompletion() {
  // With this flag set the angles are not judged and completion is not raised from here.
  if (isCheckPuzzleWithRotation) return;
  for (const Mirror& m : mirrors) {
    // The difference wraps: a correct angle of 0 and a reading of 358 are 2 apart, not 358.
    const float deviation =
        SignedDifference(GetAxisRotation(m.mirrorTransform.Get(), m.rotationAxis), static_cast<float>(m.correctRotation));
    // A little slack for the read-back of Euler angles, so a lens set exactly at the tolerance passes.
    if (std::fabs(deviation) > tolerance + kReadBackSlack) return;
  }
  engine::Log::Error("Puzzle Completed!");
  OnPuzzleComplete.Invoke();
}

void LensSortingPuzzle::Bind(engine::ClassBinder<LensSortingPuzzle>& b) { BindPuzzle(b); }

}  // namespace game
