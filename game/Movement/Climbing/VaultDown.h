#pragma once
// The drop-down from an edge. As the game has it, its check never reports success, so it never
// runs: it only keeps its timer of standing at a bare edge.
#include "game/Movement/Climbing/VaultAction.h"

namespace game::Climbing {

class VaultDown : public VaultAction {
 public:
  using VaultAction::VaultAction;

  bool CheckAction() override;
  bool FixedUpdate() override;

  float timeDrop = 0.f;
};

}  // namespace game::Climbing
