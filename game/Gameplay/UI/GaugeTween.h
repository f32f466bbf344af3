#pragma once
// A gauge image's fill tweened to a value; the tween writes nothing once the image is gone.
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {

class GaugeTween {
 public:
  // An empty tween when there is no image. Linear unless `eased`.
  static engine::Tween Fill(const engine::Ref<engine::Image>& image, float to, float seconds, bool eased = false);
};

}  // namespace game
