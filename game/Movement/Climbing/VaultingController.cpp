/*
 * Builds the enabled vault actions once in Start, then drives at most one of them through the
 * frame, physics and IK callbacks. `actions` owns the objects and `curAction` only points into it,
 * while the running flag `isVaulting` lives on the shared ThirdPersonController. Update raises the
 * flag when an action accepts, and Update or FixedUpdate lowers it when that action's step returns
 * false.
 */
#include "game/Movement/Climbing/VaultingController.h"

#include "engine/scene/DataAsset.h"
#include "game/Movement/Climbing/ActionVaultObstacle.h"
#include "game/Movement/Climbing/ActionVaultReach.h"
#include "game/Movement/Climbing/ThirdPersonController.h"
#include "game/Movement/Climbing/VaultClimbLedge.h"
#include "game/Movement/Climbing/VaultDown.h"
#include "game/Movement/Climbing/VaultJumpPrediction.h"
#include "game/Movement/Climbing/VaultObstacle.h"
#include "game/Movement/Climbing/VaultOver.h"
#include "game/Movement/Climbing/VaultReach.h"
#include "game/Movement/Climbing/VaultSlide.h"

namespace game::Climbing {

void VaultingController::Add(std::unique_ptr<VaultAction> action) {
  if (action) actions.push_back(std::move(action));
}

void VaultingController::Start() {
  controller = GetComponent<ThirdPersonController>();
  animator = GetComponent<engine::Animator>();
  ThirdPersonController* hub = controller.Get();
  using engine::Assets;
  auto has = [this](VaultActions flag) { return HasFlag(vaultActions, flag); };
  if (has(VaultActions::Vault_Obstacle))
    Add(std::make_unique<VaultObstacle>(hub, Assets::Load<ActionVaultObstacle>("ActionsConfig/VaultObstacle")));
  if (has(VaultActions::Vault_Over)) Add(std::make_unique<VaultOver>(hub, Assets::Load<Action>("ActionsConfig/VaultOver")));
  if (has(VaultActions::Slide)) Add(std::make_unique<VaultSlide>(hub, Assets::Load<Action>("ActionsConfig/VaultSlide")));
  if (has(VaultActions::Reach))
    Add(std::make_unique<VaultReach>(hub, Assets::Load<ActionVaultReach>("ActionsConfig/VaultReach")));
  if (has(VaultActions::Climb_Ledge)) Add(std::make_unique<VaultClimbLedge>(hub));
  if (has(VaultActions::Jump_Prediction)) Add(std::make_unique<VaultJumpPrediction>(hub));
  if (has(VaultActions::Vault_Down)) Add(std::make_unique<VaultDown>(hub));
}

void VaultingController::Update() {
  ThirdPersonController* hub = controller.Get();
  if (!hub) return;
  // The flag may have dropped since the last frame, here or in a physics step. The pointer is let
  // go before the new checks, so a finished action is not stepped again.
  if (!hub->isVaulting) curAction = nullptr;
  for (auto& action : actions)
    if (action->CheckAction()) {
      curAction = action.get();
      hub->isVaulting = true;
      break;
    }
  // An action accepted just above gets its first step in the same frame.
  if (curAction && hub->isVaulting && !curAction->Update()) hub->isVaulting = false;
}

void VaultingController::FixedUpdate() {
  ThirdPersonController* hub = controller.Get();
  if (hub && curAction && hub->isVaulting && !curAction->FixedUpdate()) hub->isVaulting = false;
}

void VaultingController::OnAnimatorIK(int layerIndex) {
  // Not tied to `isVaulting`, so an action that has just ended can still get IK calls until the
  // next Update drops it.
  if (curAction) curAction->OnAnimatorIK(layerIndex);
}

void VaultingController::Bind(engine::ClassBinder<VaultingController>& b) {
  b.Field("debug", &VaultingController::debug).Field("vaultActions", &VaultingController::vaultActions);
}

}  // namespace game::Climbing
