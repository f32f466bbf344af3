#pragma once
// A blend in progress between two virtual cameras.
#include "engine/camera/CameraBlendDefinition.h"
#include "engine/core/Ref.h"

namespace engine {

class VirtualCamera;

struct CameraBlend {
  Ref<VirtualCamera> from;  // none when it has been destroyed since
  Ref<VirtualCamera> to;
  BlendStyle style = BlendStyle::EaseInOut;
  float duration = 0.f;
  float elapsed = 0.f;

  float weight() const { return CameraBlendDefinition::Weight(style, duration > 0.f ? elapsed / duration : 1.f); }
};

}  // namespace engine
