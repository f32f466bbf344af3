/*
 * Starts a slide on a drop press, moves the body to the ground beyond the obstacle and gives it
 * back past the end. The factor `dis` sets the animation's speed parameter and also quickens the
 * progress.
 */
#include "game/Movement/Climbing/VaultSlide.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/Movement/Climbing/AnimationCharacterController.h"
#include "game/Movement/Climbing/InputCharacterController.h"
#include "game/Movement/Climbing/ThirdPersonController.h"

namespace game::Climbing {

bool VaultSlide::CheckAction() {
  engine::RayHit face;
  engine::Vector3 landing;
  if (!ProbeObstacle(controller->characterInput->drop, true, face, landing)) return false;
  // From the start and target of the previous slide, before they are overwritten.
  dis = 4.f / engine::Vec3::Distance(startPos, targetPos);
  // Before the first slide both positions are zero, so 4 / 0 is infinite and becomes 1. A previous
  // slide of 5 units gives 0.8.
  if (std::isinf(dis)) dis = 1.f;
  engine::Animator& anim = *animator->animator;
  anim.SetFloat("AnimSpeed", dis);
  engine::Log::Info("{}", dis);
  StartTowards(landing);
  anim.CrossFade("Running Slide", 0.05f);
  animLength = ClipLength();
  return true;
}

bool VaultSlide::Update() {
  if (!controller->isVaulting) return false;
  // The factor is added to the state's speed, not multiplied: 1 and 0.8 advance at 1.8.
  Advance(dis);
  if (vaultTime > 1.f) {
    animator->animator->SetFloat("AnimSpeed", 1.f);
    controller->EnableController();
    engine::Log::Info("HERE");
    return false;
  }
  // Needs no test for the start delay, because the clamps in MoveAlong hold the start pose below
  // 0.
  MoveAlong();
  return true;
}

}  // namespace game::Climbing
