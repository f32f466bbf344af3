/*
 * Starts on a jump press at an obstacle faced squarely enough, then carries the body to the
 * landing and gives it back when progress reaches 1.
 */
#include "game/Movement/Climbing/VaultOver.h"

#include "engine/anim/Animator.h"
#include "game/Movement/Climbing/AnimationCharacterController.h"
#include "game/Movement/Climbing/InputCharacterController.h"
#include "game/Movement/Climbing/ThirdPersonController.h"

namespace game::Climbing {

bool VaultOver::CheckAction() {
  engine::RayHit face;
  engine::Vector3 landing;
  if (!ProbeObstacle(controller->characterInput->jump, true, face, landing)) return false;
  StartTowards(landing);
  animator->animator->CrossFade("Deep Jump", 0.05f);
  // Used instead of the clip's length: at speed 1, a 1/60 s frame adds about 0.02 to `vaultTime`.
  animLength = 0.85f;
  return true;
}

bool VaultOver::Update() {
  if (!controller->isVaulting) return false;
  Advance();
  if (vaultTime >= 1.f) {
    controller->EnableController();
    return false;
  }
  if (vaultTime >= 0.f) MoveAlong();
  return true;
}

}  // namespace game::Climbing
