#pragma once
// The scroll of a water surface's texture: a horizontal and a vertical speed, in texture widths a
// second. The water visuals set them; the renderer reads them.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class UVScroller : public engine::Behaviour {
 public:
  float horizontalSpeed = 0.f;
  float verticalSpeed = 0.f;

  static void Bind(engine::ClassBinder<UVScroller>& b) {
    b.Field("horizontalSpeed", &UVScroller::horizontalSpeed).Field("verticalSpeed", &UVScroller::verticalSpeed);
  }
};

}  // namespace game
