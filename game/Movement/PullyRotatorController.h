#pragma once
// PullyRotatorController: the pulley interaction, as far as the handles that end it need it: its
// running flag, its joystick value and its release. The pulley itself comes with the pulley work.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace game {

class PullyRotatorController : public engine::Script {
 public:
  float InputVertical = 0.f;
  bool isPullyControllerEnabled = false;

  // Ends a running interaction for the character given; the joystick value always drops to 0.
  engine::Routine PullyControllerDisable(engine::GameObject* player);
};

}  // namespace game
