/*
 * Turns a wheel frame by frame in a coroutine. OnEnable records the stands' world rotations, and
 * Turn writes them back after each wheel step. StartRotation keeps the routine's handle, which
 * makes it ignore a second start and lets StopRotation cancel the turn midway.
 */
#include "game/Puzzles/Mechanical/WheelRotation.h"

#include "engine/core/Time.h"

namespace game {

void WheelRotation::OnEnable() {
  if (wheelProperties.StandTransforms.empty()) return;
  standStartRotations.clear();
  // A missing stand still gets an entry, so index i means the same stand in both lists.
  for (const auto& stand : wheelProperties.StandTransforms)
    standStartRotations.push_back(stand ? stand->rotation() : engine::Quaternion(1, 0, 0, 0));
}

void WheelRotation::StartRotation(float rotationAngle) {
  if (rotationRoutine && rotationRoutine.IsRunning()) return;
  rotationRoutine = StartCoroutine(Turn(rotationAngle));
}

void WheelRotation::StopRotation() {
  if (!rotationRoutine || !rotationRoutine.IsRunning()) return;
  StopCoroutine(rotationRoutine);
  rotationRoutine = {};
  wheelProperties.isRotating = false;
}

engine::Routine WheelRotation::Turn(float rotationAngle) {
  wheelProperties.isRotating = true;
  const float direction = 1.f;
  while (wheelProperties.isRotating) {
    float elapsed = 0.f;
    while (elapsed < wheelProperties.rotationDuration) {
      float dt = engine::Time::deltaTime();
      if (engine::Transform* wheel = wheelProperties.WheelTransform.Get()) {
        // The angle is spread over the duration: 90 over 3 s at a frame time of 0.02 s gives a
        // step of 0.6.
        float step = rotationAngle / wheelProperties.rotationDuration * dt * direction;
        wheel->Rotate(wheel->forward(), step, engine::Space::World);
      }
      // Comes after the wheel's step, so a stand carried round by the wheel is set back before the
      // routine yields.
      for (size_t i = 0; i < wheelProperties.StandTransforms.size() && i < standStartRotations.size(); ++i)
        if (auto* stand = wheelProperties.StandTransforms[i].Get()) stand->SetRotation(standStartRotations[i]);
      co_await engine::NextFrame();
      elapsed += engine::Time::deltaTime();
    }
    co_await engine::WaitForSeconds(wheelProperties.rotationdelay);
  }
}

void WheelRotation::Bind(engine::ClassBinder<WheelRotation>& b) {
  using T = WheelRotation;
  b.Field("wheelProperties", &T::wheelProperties)
      .Method("StartRotation", &T::StartRotation)
      .Method("StopRotation", &T::StopRotation);
}

}  // namespace game
