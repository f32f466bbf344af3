/*
 * Steers by the distance to the target, measured each frame. The three flags change one way during
 * a run and are reset only by OnEnable, so the panel and the slow motion are each set off once.
 * The animator is written last and so gets this frame's decisions.
 */
#include "game/Puzzles/Mechanical/DummyMonsterAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Puzzles/Mechanical/TrapSteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void DummyMonsterAI::OnEnable() {
  _canShow = false;
  _canRun = true;
  _canAttack = false;
}

void DummyMonsterAI::LateUpdate() {
  if (!target) return;
  float d = engine::Vec3::Distance(transform()->position(), target->position());
  if (_canRun) {
    // Renewed each frame so that a moving target is followed.
    if (agent) agent->SetDestination(target->position());
    PuzzleSteps::PlaySound("dragon Bark", 1.f, 1.f, true);
  }
  if (d <= kAttackDistance && !_canAttack) {
    _canRun = false;
    _canAttack = true;
    // The path stays cleared because _canRun is already false, so no later frame sets a new
    // destination.
    if (agent) agent->ResetPath();
    engine::Time::SetTimeScale(kSlowMotion);
  }
  // Tested apart from the attack, so a jump from 13 to 4 in one frame still shows the panel.
  if (d <= kShowDistance && !_canShow) {
    if (GameplayUIStateManager* ui = TrapSteps::UI()) PuzzleSteps::SetActive(ui->playerRollingPanel, true);
    _canShow = true;
  }
  if (animator) {
    animator->SetBool("canRun", _canRun);
    animator->SetBool("canAttack", _canAttack);
    animator->SetFloat("distanceToTarget", d);
  }
}

void DummyMonsterAI::Bind(engine::ClassBinder<DummyMonsterAI>& b) {
  using D = DummyMonsterAI;
  b.Field("target", &D::target).Field("agent", &D::agent).Field("animator", &D::animator);
}

}  // namespace game
