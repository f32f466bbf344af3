#pragma once
// A running slide under a tagged obstacle met squarely, started by drop. Its speed factor comes
// from the distance of the previous slide, as the game has it.
#include "game/Movement/Climbing/VaultAction.h"

namespace game::Climbing {

class VaultSlide : public VaultAction {
 public:
  using VaultAction::VaultAction;

  bool CheckAction() override;
  bool Update() override;

  float dis = 0.f;
};

}  // namespace game::Climbing
