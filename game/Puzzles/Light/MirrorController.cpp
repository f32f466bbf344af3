/*
 * Integrates one joystick axis into a tracked angle and turns the transform by the change in that
 * angle. Start seeds the angle from the transform; from then on Update relies on
 * currentRotationAngle and doesn't read the transform back.
 */
#include "game/Puzzles/Light/MirrorController.h"

#include "engine/core/Transform.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/Light/LightSteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void MirrorController::Start() { currentRotationAngle = transform()->localEulerAngles().y; }

void MirrorController::Update() {
  if (!LightSteps::IsControlledState(player)) return;
  // With a PlayerJoystick value other than these two, rotationInput keeps what it last held.
  if (PlayerJoystick == game::PlayerJoystick::Vertical) rotationInput = engine::Input::GetAxis("Vertical");
  else if (PlayerJoystick == game::PlayerJoystick::Horizontal) rotationInput = engine::Input::GetAxis("Horizontal");
  const float input = rotationInput;
  // At speed 50, full input and a 0.02 s frame the step is 1 degree. From 359.5 with a limit of
  // 360 the target is clamped to 360, so the transform turns by 0.5, and by 0 on later frames.
  const float target = engine::Mathf::Clamp(currentRotationAngle + input * rotationSpeed * engine::Time::deltaTime(),
                                            minRotationAngle, maxRotationAngle);
  transform()->Rotate(Utilities::GetRotationVector(rotationDirection) * (target - currentRotationAngle));
  currentRotationAngle = target;
  if (input == 1.f || input == -1.f) PuzzleSteps::PlaySound("Mirror Rotate", 0.15f, 0.59f, true);
  else if (input > -1.f && input < 1.f) PuzzleSteps::StopSound();
}

void MirrorController::Bind(engine::ClassBinder<MirrorController>& b) {
  using M = MirrorController;
  b.Field("rotationSpeed", &M::rotationSpeed)
      .Field("minRotationAngle", &M::minRotationAngle)
      .Field("maxRotationAngle", &M::maxRotationAngle)
      .Field("currentRotationAngle", &M::currentRotationAngle)
      .Field("rotationInput", &M::rotationInput)
      .Field("player", &M::player)
      .Field("rotationDirection", &M::rotationDirection)
      .Field("PlayerJoystick", &M::PlayerJoystick);
}

}  // namespace game
