#pragma once
// VaultingController: the climbing body's ordered list of vault actions, built at start from the
// `vaultActions` flags in a fixed order (obstacle, over, slide, reach, ledge, predicted jump,
// down), which is their priority. Each frame the first action whose check holds runs (the
// others are not asked that frame, and a running action is never replaced: every check refuses
// while `isVaulting` is set); its frame and physics steps run until one returns false.
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Movement/Climbing/VaultAction.h"
#include "game/Movement/Climbing/VaultActions.h"

namespace game::Climbing {

class ThirdPersonController;

class VaultingController : public engine::Script {
 public:
  bool debug = false;
  VaultActions vaultActions = VaultActions::Nothing;
  engine::Ref<ThirdPersonController> controller;
  engine::Ref<engine::Animator> animator;
  std::vector<std::unique_ptr<VaultAction>> actions;
  VaultAction* curAction = nullptr;

  // Appends an action; none is ignored.
  void Add(std::unique_ptr<VaultAction> action);

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnAnimatorIK(int layerIndex) override;

  static void Bind(engine::ClassBinder<VaultingController>& b);
};

}  // namespace game::Climbing
