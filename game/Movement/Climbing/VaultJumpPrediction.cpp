/*
 * Connects the jump controller to the vault list: the check drops an unsuitable current point,
 * looks for a jump and reports whether an arc is under way, and the physics step advances it.
 */
#include "game/Movement/Climbing/VaultJumpPrediction.h"

#include "engine/core/Transform.h"
#include "game/Movement/Climbing/ThirdPersonController.h"

namespace game::Climbing {

VaultJumpPrediction::VaultJumpPrediction(ThirdPersonController* c) : VaultAction(c) {
  if (c) jumpController = c->GetComponent<JumpPredictionController>();
}

bool VaultJumpPrediction::CheckAction() {
  JumpPredictionController* jump = jumpController.Get();
  if (controller->isVaulting || !jump) return false;
  if (Point* point = jump->curPoint.Get()) {
    // The tag sits on the point's grandparent, above its group, so a point without both ancestors
    // is dropped like one not on a pole.
    engine::Transform* group = point->transform()->parent();
    engine::Transform* holder = group ? group->parent() : nullptr;
    if (!holder || !holder->gameObject()->CompareTag("Pole")) jump->curPoint = nullptr;
  }
  jump->CheckJump();
  return !jump->hasArrived();
}

bool VaultJumpPrediction::FixedUpdate() {
  JumpPredictionController* jump = jumpController.Get();
  if (!jump) return false;
  if (!jump->hasArrived()) {
    jump->hasEndedJump();
    jump->FollowParabola(0.7f);
    return true;
  }
  return jump->isMidPoint();
}

}  // namespace game::Climbing
