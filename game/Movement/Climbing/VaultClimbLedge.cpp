/*
 * Forwards the check, the frame step and the IK pass to the ClimbController found on the body at
 * construction, so that component must exist by then. Without one the action never starts.
 */
#include "game/Movement/Climbing/VaultClimbLedge.h"

#include "game/Movement/Climbing/ThirdPersonController.h"

namespace game::Climbing {

VaultClimbLedge::VaultClimbLedge(ThirdPersonController* c) : VaultAction(c) {
  if (c) climbController = c->GetComponent<ClimbController>();
}

bool VaultClimbLedge::CheckAction() {
  if (controller->isVaulting || !climbController) return false;
  return climbController->ClimbCheck();
}

bool VaultClimbLedge::Update() { return climbController && climbController->ClimbUpdate(); }

void VaultClimbLedge::OnAnimatorIK(int layerIndex) {
  if (climbController) climbController->onAnimatorIK(layerIndex);
}

}  // namespace game::Climbing
