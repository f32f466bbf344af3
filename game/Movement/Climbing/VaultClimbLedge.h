#pragma once
// The ledge hang as a vault action: everything is the ClimbController's.
#include "engine/core/Ref.h"
#include "game/Movement/Climbing/ClimbController.h"
#include "game/Movement/Climbing/VaultAction.h"

namespace game::Climbing {

class VaultClimbLedge : public VaultAction {
 public:
  explicit VaultClimbLedge(ThirdPersonController* controller);

  bool CheckAction() override;
  bool Update() override;
  void OnAnimatorIK(int layerIndex) override;

  engine::Ref<ClimbController> climbController;
};

}  // namespace game::Climbing
