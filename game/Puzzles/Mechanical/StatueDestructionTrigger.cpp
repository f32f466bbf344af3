/*
 * One contact from the roller layer breaks the statue and sets off a chain of timed steps. Counted
 * from the contact, the fire starts at 3 s, the closing camera is released at 5 s and the
 * obstacles appear at 6 s. The current zone is read from actionHandler; without a handler or a
 * zone their steps are skipped and the statue still breaks.
 */
#include "game/Puzzles/Mechanical/StatueDestructionTrigger.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/Puzzles/Mechanical/MonsterAttackAction.h"
#include "game/Puzzles/Mechanical/StatueTrigger.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void StatueDestructionTrigger::Start() { _boxCollider = GetComponent<engine::BoxCollider>(); }

void StatueDestructionTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!other || other->gameObject()->layer() != kRollerLayer) return;
  // Time scale is global, so any slow motion in force ends here for the whole game.
  engine::Time::SetTimeScale(1.f);
  StatueTrigger* zone = actionHandler ? actionHandler->currentTrigger.Get() : nullptr;
  if (actionHandler)
    if (auto* anim = PuzzleSteps::AnimatorOf(actionHandler->dummyEnemy.Get())) anim->SetBool("canDead", true);
  // The zone's camera goes off before this statue's own comes on, so the view passes to the new
  // shot.
  if (zone) PuzzleSteps::SetActive(zone->virtualCamera, false);
  PuzzleSteps::SetActive(virtualCamera, true);
  for (const auto& piece : statueHideData) PuzzleSteps::SetActive(piece, false);
  Invoke("FireParticleEnable", 3.f);
  for (const auto& body : statueRigidbody) {
    if (!body) continue;
    // Must come before the push, since a kinematic body does not respond to forces.
    body->SetIsKinematic(false);
    // The direction is this trigger's forward and not each piece's own, so the pieces are all
    // pushed the same way.
    body->AddForce(transform()->forward() * kPushForce);
  }
  // Makes the break a single event: with the collider off, further contacts cannot run the
  // sequence again. The zone's collider goes off too, as its statue is gone.
  if (_boxCollider) _boxCollider->SetEnabled(false);
  if (zone && zone->boxCollider) zone->boxCollider->SetEnabled(false);
}

void StatueDestructionTrigger::FireParticleEnable() {
  PuzzleSteps::SetActive(firParticles, true);
  // Both delays start now, 3 s after the contact, which puts them at 3 + 2 = 5 s and 3 + 3 = 6 s.
  Invoke("CameraActionDisable", 2.f);
  Invoke("EnableNavMesh", 3.f);
}

void StatueDestructionTrigger::CameraActionDisable() {
  // The handler closes its own camera action first; the jump trigger and its indicator become
  // available as this shot ends.
  if (actionHandler) actionHandler->CameraActionDisable();
  PuzzleSteps::SetActive(virtualCamera, false);
  PuzzleSteps::SetActive(jumpTriggerAction, true);
  PuzzleSteps::SetActive(IndicatorObject, true);
}

void StatueDestructionTrigger::EnableNavMesh() {
  for (const auto& obstacle : _navMeshObstacle) PuzzleSteps::SetActive(obstacle, true);
}

void StatueDestructionTrigger::Bind(engine::ClassBinder<StatueDestructionTrigger>& b) {
  using S = StatueDestructionTrigger;
  // _boxCollider is not listed because Start finds it on the same object.
  b.Field("actionHandler", &S::actionHandler)
      .Field("virtualCamera", &S::virtualCamera)
      .Field("firParticles", &S::firParticles)
      .Field("statueHideData", &S::statueHideData)
      .Field("statueRigidbody", &S::statueRigidbody)
      .Field("jumpTriggerAction", &S::jumpTriggerAction)
      .Field("IndicatorObject", &S::IndicatorObject)
      .Field("_navMeshObstacle", &S::_navMeshObstacle)
      .Method("FireParticleEnable", &S::FireParticleEnable)
      .Method("CameraActionDisable", &S::CameraActionDisable)
      .Method("EnableNavMesh", &S::EnableNavMesh);
}

}  // namespace game
