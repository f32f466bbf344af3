#pragma once
// MirrorController: turns a held mirror with one joystick axis, within its limits, only while its
// character is the controlled one. Full deflection loops the turning sound; anything less stops it.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/UI/GameplayUIEnum.h"
#include "game/Gameplay/Utilities/GameplayEnums.h"

namespace game {

class MirrorController : public engine::Script {
 public:
  float rotationSpeed = 50.f;
  float minRotationAngle = 0.f;
  float maxRotationAngle = 360.f;
  float currentRotationAngle = 0.f;
  float rotationInput = 0.f;
  GameplayUIEnum player = GameplayUIEnum::Player1Control;
  RotationDirection rotationDirection = RotationDirection::Up;
  game::PlayerJoystick PlayerJoystick = game::PlayerJoystick::Horizontal;

  void Start() override;
  void Update() override;

  static void Bind(engine::ClassBinder<MirrorController>& b);
};

}  // namespace game
