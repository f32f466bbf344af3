#pragma once
// How the brain goes from one live virtual camera to the next: a curve and a duration.
#include "engine/reflect/ClassBinder.h"

namespace engine {

enum class BlendStyle { Cut = 0, EaseInOut = 1, EaseIn = 2, EaseOut = 3, HardIn = 4, HardOut = 5, Linear = 6 };

struct CameraBlendDefinition {
  BlendStyle style = BlendStyle::EaseInOut;
  float time = 2.f;  // seconds

  // The weight of the new camera at fraction t (0..1) of the blend.
  static float Weight(BlendStyle style, float t);

  static void Bind(ClassBinder<CameraBlendDefinition>& b) {
    b.Field("style", &CameraBlendDefinition::style, FieldOptions{EnumAs::Name});
    b.Field("time", &CameraBlendDefinition::time);
  }
};

}  // namespace engine
