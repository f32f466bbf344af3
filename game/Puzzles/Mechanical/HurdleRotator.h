#pragma once
// HurdleRotator: a toothed wheel turned in 90-degree steps towards a growing target angle (never
// wrapped), with a test whether its teeth stand aligned.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class HurdleRotator : public engine::Script {
 public:
  float rotationSpeed = 180.f;
  float targetAngle = 0.f;
  bool isRotating = false;
  float teethAlignedAngle = 0.f;
  float angleThreshold = 5.f;

  void Update() override;
  void RotateClockwise();
  void RotateCounterClockwise();
  bool IsTeethAligned() const;

  static void Bind(engine::ClassBinder<HurdleRotator>& b);
};

}  // namespace game
