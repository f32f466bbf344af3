#pragma once
// Makes the on-screen touch controls see-through or visible again: every image below every touch
// control of the scene, switched-off ones included, takes alpha 0 or 1, and the flag flips.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class TaplixAlphaToggler : public engine::Script {
 public:
  bool isVisible = true;

  void ToggleTaplixAlpha();

  static void Bind(engine::ClassBinder<TaplixAlphaToggler>& b) {
    b.Field("isVisible", &TaplixAlphaToggler::isVisible).Method("ToggleTaplixAlpha", &TaplixAlphaToggler::ToggleTaplixAlpha);
  }
};

}  // namespace game
