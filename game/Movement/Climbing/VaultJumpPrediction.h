#pragma once
// The predicted jump as a vault action: the check searches for a jump and holds once an arc has
// started; the physics step flies it, then holds the body on a pole between jumps.
#include "engine/core/Ref.h"
#include "game/Movement/Climbing/JumpPredictionController.h"
#include "game/Movement/Climbing/VaultAction.h"

namespace game::Climbing {

class VaultJumpPrediction : public VaultAction {
 public:
  explicit VaultJumpPrediction(ThirdPersonController* controller);

  bool CheckAction() override;
  bool FixedUpdate() override;

  engine::Ref<JumpPredictionController> jumpController;
};

}  // namespace game::Climbing
