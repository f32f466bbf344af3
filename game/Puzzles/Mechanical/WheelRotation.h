#pragma once
// WheelRotation: a wheel that turns by a fixed angle, pauses and turns again while its stands keep
// their starting world orientation. Scene events start and stop it; a start while it turns is
// ignored, and a stop leaves it where it is.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/Mechanical/WheelProperties.h"

namespace game {

class WheelRotation : public engine::Script {
 public:
  WheelProperties wheelProperties;
  std::vector<engine::Quaternion> standStartRotations;
  engine::Coroutine rotationRoutine;

  void OnEnable() override;
  void StartRotation(float rotationAngle);
  void StopRotation();
  engine::Routine Turn(float rotationAngle);

  static void Bind(engine::ClassBinder<WheelRotation>& b);
};

}  // namespace game
