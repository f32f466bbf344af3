#pragma once
// RotationPart: one part of a multi-part puzzle object: its transform, what one input value does to
// it (turn, slide or scale about one axis) and the target it is tested against.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Utilities/GameplayEnums.h"

namespace game {

enum class ControlMode { Rotation = 0, Movement = 1, Scaling = 2 };

struct RotationPart {
  engine::Ref<engine::Transform> target;
  ControlMode controlMode = ControlMode::Rotation;
  RotationAxis axis = RotationAxis::X;
  RotationMode mode = RotationMode::SameDirection;
  float rotationSpeed = 90.f;
  float correctRotation = 0.f;
  bool isCheckRotation = false;
  MovementMode movementMode = MovementMode::FreeMovement;
  float fixedAngleStep = 45.f;
  float tolerance = 5.f;
  bool clampRotation = false;
  bool hasRandomRotateOnStart = true;
  float moveSpeed = 2.f;
  float minMovement = -5.f;
  float maxMovement = 5.f;
  float targetPosition = 0.f;
  bool isCheckMovement = false;
  float scaleSpeed = 1.f;
  RotationAxis scaleAxis = RotationAxis::X;
  float minScale = 0.5f;
  float maxScale = 2.f;
  float targetScale = 1.f;
  bool isCheckScaling = false;
  float scaleTolerance = 0.01f;

  // -1 for a reversed part, +1 otherwise: every step of the part is multiplied by it.
  float Sign() const { return mode == RotationMode::ReverseDirection ? -1.f : 1.f; }
  static int Index(RotationAxis a) { return static_cast<int>(a); }
  static engine::Vector3 Vector(RotationAxis a);

  static void Bind(engine::ClassBinder<RotationPart>& b);
};

}  // namespace game
