#pragma once
// AutoRotation: turns its object continuously while switched on, by `degreesPerSecond` (euler
// angles) each second of scaled time, in its own frame or the world's.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class AutoRotation : public Script {
 public:
  Vector3 degreesPerSecond{0.f, 90.f, 0.f};
  bool worldSpace = false;

  void Update() override;

  static void Bind(ClassBinder<AutoRotation>& b);
};

}  // namespace engine
