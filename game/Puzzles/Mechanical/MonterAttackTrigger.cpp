/*
 * Runs the death as one coroutine: the active zone's statue loses its box collider, the death
 * animation plays, and after the delay the level fails and this object is switched off.
 */
#include "game/Puzzles/Mechanical/MonterAttackTrigger.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "game/Puzzles/Mechanical/MonsterAttackAction.h"
#include "game/Puzzles/Mechanical/StatueTrigger.h"
#include "game/Puzzles/Mechanical/TrapSteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void MonterAttackTrigger::PerformAction(engine::GameObject* player) {
  StartCoroutine(Die(engine::Ref<engine::GameObject>(player)));
}

// The zone is looked up on entry, so once MonsterAttackAction has cleared isActive, its statue
// collider is left alone.
engine::Routine MonterAttackTrigger::Die(engine::Ref<engine::GameObject> player) {
  // Without a zone in use there is no statue to switch off; the death goes on all the same.
  if (auto* attack = TrapSteps::OnCurrentLevel<MonsterAttackAction>())
    if (StatueTrigger* zone = attack->ActiveTrigger())
      if (const auto& statue = zone->statueProperties.statueMainCollider)
        if (auto* box = statue->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  if (auto* anim = PuzzleSteps::AnimatorOf(player.Get())) anim->Play("DiedInLava");
  co_await engine::WaitForSeconds(kFailDelaySeconds);
  TrapSteps::FailLevel();
  // Kept last because this object runs the coroutine; switching it off sooner could end the
  // routine before the level fails.
  gameObject()->SetActive(false);
}

void MonterAttackTrigger::Bind(engine::ClassBinder<MonterAttackTrigger>& b) { BindInteractive(b); }

}  // namespace game
