#pragma once
// The colour-adjustment effect of a post-processing profile: saturation from -100 (grey) to 100.
#include "engine/reflect/ClassBinder.h"

namespace engine {

struct ColourGrading {
  bool active = true;
  float saturation = 0.f;

  static void Bind(ClassBinder<ColourGrading>& b) {
    b.Field("active", &ColourGrading::active);
    b.Field("saturation", &ColourGrading::saturation);
  }
};

}  // namespace engine
