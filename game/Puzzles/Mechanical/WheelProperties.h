#pragma once
// WheelProperties: the settings of a turning wheel: its transform, its stands, the time of one
// turn and the pause between turns.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

struct WheelProperties {
  engine::Ref<engine::Transform> WheelTransform;
  std::vector<engine::Ref<engine::Transform>> StandTransforms;
  float rotationDuration = 3.f;
  float rotationdelay = 1.f;
  bool isRotating = false;

  static void Bind(engine::ClassBinder<WheelProperties>& b);
};

}  // namespace game
