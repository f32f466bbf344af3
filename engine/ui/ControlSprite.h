#pragma once
// One look of an on-screen control: a sprite by name (empty: not set) and its colour.
#include <string>

#include "engine/core/MathTypes.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

struct ControlSprite {
  std::string sprite;
  Color color{1.f, 1.f, 1.f, 1.f};
  bool isSet() const { return !sprite.empty(); }

  static void Bind(ClassBinder<ControlSprite>& b) {
    b.Field("sprite", &ControlSprite::sprite);
    b.Field("color", &ControlSprite::color);
  }
};

}  // namespace engine
