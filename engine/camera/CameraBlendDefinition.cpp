/*
 * Maps the elapsed fraction of a blend, clamped to 0..1, to the new camera's weight.
 */
#include "engine/camera/CameraBlendDefinition.h"

#include "engine/core/Math.h"

namespace engine {

float CameraBlendDefinition::Weight(BlendStyle style, float t) {
  t = Mathf::Clamp01(t);
  float u = 1.f - t;
  switch (style) {
    case BlendStyle::Cut: return 1.f;
    // At t = 0.25 the weight is 0.0625 * 2.5 = 0.156.
    case BlendStyle::EaseInOut: return t * t * (3.f - 2.f * t);
    case BlendStyle::EaseIn: return t * t;
    case BlendStyle::EaseOut: return 1.f - u * u;
    case BlendStyle::HardIn: return t * t * t;
    case BlendStyle::HardOut: return 1.f - u * u * u;
    case BlendStyle::Linear: return t;
  }
  // Reached only by a style value outside the enum, which blends linearly.
  return t;
}

}  // namespace engine
