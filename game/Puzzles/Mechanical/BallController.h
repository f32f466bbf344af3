#pragma once
// BallController: a ball steered in its own plane by the on-screen joystick.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class BallController : public engine::Script {
 public:
  float speed = 5.f;

  void Update() override;

  static void Bind(engine::ClassBinder<BallController>& b) { b.Field("speed", &BallController::speed); }
};

}  // namespace game
