#pragma once
// Settings of the obstacle vault: the animator float that carries the hand IK weight.
#include <string>

#include "game/Movement/Climbing/Action.h"

namespace game::Climbing {

class ActionVaultObstacle : public Action {
 public:
  std::string HandAnimVariableName;
  float handToIKPositionSpeed = 0.f;

  static void Bind(engine::ClassBinder<ActionVaultObstacle>& b);
};

}  // namespace game::Climbing
