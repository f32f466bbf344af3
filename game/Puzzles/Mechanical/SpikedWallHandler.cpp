/*
 * A touching object tagged MonsterAI that also carries an EnemyAI is put into its Death state and
 * its AI is switched off; anything else is ignored.
 */
#include "game/Puzzles/Mechanical/SpikedWallHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/Puzzles/Mechanical/EnemyAI.h"

namespace game {

void SpikedWallHandler::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->gameObject()->CompareTag("MonsterAI")) return;
  auto* enemy = other->gameObject()->GetComponent<EnemyAI>();
  if (!enemy) return;
  if (enemy->animator) enemy->animator->Play("Death");
  // Just the component is disabled; the object stays active, so the death animation can be seen.
  enemy->SetEnabled(false);
  engine::Log::Info("Monster AI Die");
}

}  // namespace game
