#pragma once
// Rotator: a bare turner about the local up axis on the "Horizontal" axis, whoever is controlled,
// clamped to its limits.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class Rotator : public engine::Script {
 public:
  float rotationSpeed = 50.f;
  float minRotationAngle = 0.f;
  float maxRotationAngle = 360.f;
  float currentRotationAngle = 0.f;

  void Start() override;
  void Update() override;

  static void Bind(engine::ClassBinder<Rotator>& b);
};

}  // namespace game
