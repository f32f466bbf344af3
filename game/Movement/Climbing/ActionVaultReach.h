#pragma once
// Settings of the reach: the highest top it reaches above the feet and the hand IK weight float.
#include <string>

#include "game/Movement/Climbing/Action.h"

namespace game::Climbing {

class ActionVaultReach : public Action {
 public:
  float midHeight = 0.f;
  float maxHeight = 0.f;
  std::string HandAnimVariableName;

  static void Bind(engine::ClassBinder<ActionVaultReach>& b);
};

}  // namespace game::Climbing
