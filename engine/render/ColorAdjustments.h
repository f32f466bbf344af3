#pragma once
// The colour-adjustment effect of a post-processing profile: saturation from -100 (grey) to 100.
#include "engine/reflect/ClassBinder.h"

namespace engine {

struct ColorAdjustments {
  bool active = true;
  float saturation = 0.f;

  static void Bind(ClassBinder<ColorAdjustments>& b) {
    b.Field("active", &ColorAdjustments::active);
    b.Field("saturation", &ColorAdjustments::saturation);
  }
};

}  // namespace engine
