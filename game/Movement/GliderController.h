#pragma once
// GliderController: the glider body inside its cart, nudged by the on-screen joystick a little
// off centre (up to moveRange on local x and y) and easing back when the stick is let go.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class GliderController : public engine::Script {
 public:
  float moveRange = 0.5f;
  float moveSpeed = 5.f;
  float targetX = 0.f;
  float targetY = 0.f;

  void Update() override;

  static void Bind(engine::ClassBinder<GliderController>& b);
};

}  // namespace game
