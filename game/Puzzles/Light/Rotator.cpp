/*
 * Tracks its own yaw in currentRotationAngle and turns the transform by the change in it each
 * frame, so the field and the transform must start out equal, which Start sees to.
 */
#include "game/Puzzles/Light/Rotator.h"

#include "engine/core/Transform.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game {

void Rotator::Start() { currentRotationAngle = transform()->localEulerAngles().y; }

void Rotator::Update() {
  const float input = engine::Input::GetAxis("Horizontal");
  const float target = engine::Mathf::Clamp(currentRotationAngle + input * rotationSpeed * engine::Time::deltaTime(),
                                            minRotationAngle, maxRotationAngle);
  // Only the clamped difference is applied: at 359.5 with a limit of 360, a step of 1 degree turns
  // just 0.5. A starting yaw outside the limits is pulled inside on the first update.
  transform()->Rotate(engine::Vec3::Up * (target - currentRotationAngle));
  currentRotationAngle = target;
}

void Rotator::Bind(engine::ClassBinder<Rotator>& b) {
  using R = Rotator;
  b.Field("rotationSpeed", &R::rotationSpeed)
      .Field("minRotationAngle", &R::minRotationAngle)
      .Field("maxRotationAngle", &R::maxRotationAngle)
      .Field("currentRotationAngle", &R::currentRotationAngle);
}

}  // namespace game
