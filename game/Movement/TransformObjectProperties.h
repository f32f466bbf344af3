#pragma once
// One object that follows a push interaction: what it is, how it moves or turns, its clamp and
// its own rotation settings.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Utilities/GameplayEnums.h"
#include "game/Movement/TransformRotationSettings.h"

namespace game {

struct TransformObjectProperties {
  engine::Ref<engine::Transform> TransformObject;
  engine::Ref<engine::GameObject> Particle;
  bool EnableParticle = false;
  float Speed = 1.f;
  game::RotationDirection RotationDirection = game::RotationDirection::Forward;
  game::InputAction inputAction = game::InputAction::Rotation;
  bool isRotating = false;
  Axis clamDirection = Axis::X;
  float clampMin = -10.f;
  float clampMax = 10.f;
  bool CanRotateWhileFreeze = true;
  bool CanMoveWhileFreeze = true;
  TransformRotationSettings RotateLimitProperties;

  static void Bind(engine::ClassBinder<TransformObjectProperties>& b);
};

}  // namespace game
