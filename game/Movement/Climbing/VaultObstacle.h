#pragma once
// A vault over a thin tagged obstacle with the left hand planted on its top (by IK).
#include <string>

#include "game/Movement/Climbing/ActionVaultObstacle.h"
#include "game/Movement/Climbing/VaultAction.h"

namespace game::Climbing {

class VaultObstacle : public VaultAction {
 public:
  VaultObstacle(ThirdPersonController* controller, const ActionVaultObstacle* settings);

  bool CheckAction() override;
  bool Update() override;
  void OnAnimatorIK(int layerIndex) override;

  engine::Vector3 leftHandPosition{0.f, 0.f, 0.f};
  engine::Quaternion leftHandRotation{1.f, 0.f, 0.f, 0.f};
  std::string HandAnimVariableName;
};

}  // namespace game::Climbing
