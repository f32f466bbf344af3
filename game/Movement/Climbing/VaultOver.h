#pragma once
// A jump over a tagged obstacle met squarely, over a fixed 0.85 s.
#include "game/Movement/Climbing/VaultAction.h"

namespace game::Climbing {

class VaultOver : public VaultAction {
 public:
  using VaultAction::VaultAction;

  bool CheckAction() override;
  bool Update() override;
};

}  // namespace game::Climbing
