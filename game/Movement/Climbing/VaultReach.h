#pragma once
// A reach up onto a low tagged block: "Reach" for a top up to 1 above the feet, "Reach High"
// (with the left hand by IK) up to `maxHeight`; never the block the body stands on.
#include <string>

#include "game/Movement/Climbing/ActionVaultReach.h"
#include "game/Movement/Climbing/VaultAction.h"

namespace game::Climbing {

class VaultReach : public VaultAction {
 public:
  VaultReach(ThirdPersonController* controller, const ActionVaultReach* settings);

  bool CheckAction() override;
  bool Update() override;
  void OnAnimatorIK(int layerIndex) override;

  float maxHeight = 0.f;
  float midHeight = 0.f;
  float height = 0.f;
  engine::Vector3 leftHandPosition{0.f, 0.f, 0.f};
  std::string HandAnimVariableName;
};

}  // namespace game::Climbing
