/*
 * Entering and leaving the zone both end in SetInZone, which writes one value to isActive and to
 * the enemy's canEnemyFollowCentralPoint, so the two change together. The camera and collider held
 * here are switched off by StatueDestructionTrigger when the statue breaks.
 */
#include "game/Puzzles/Mechanical/StatueTrigger.h"

#include "game/Puzzles/Mechanical/EnemyAI.h"

namespace game {

void StatueTrigger::PerformAction(engine::GameObject*) { SetInZone(true); }

void StatueTrigger::PerformActionOnExit(engine::GameObject*) { SetInZone(false); }

void StatueTrigger::SetInZone(bool in) {
  // The enemy is optional; isActive follows the zone even without one.
  if (enemyAI) enemyAI->canEnemyFollowCentralPoint = in;
  isActive = in;
}

// The nested types register their own fields, while the outer Bind registers the members that hold
// them.
void StatueTrigger::StatueProperties::Bind(engine::ClassBinder<StatueProperties>& b) {
  b.Field("statueMainCollider", &StatueProperties::statueMainCollider);
}

void StatueTrigger::CameraActionProperties::Bind(engine::ClassBinder<CameraActionProperties>& b) {
  b.Field("playerTransform", &CameraActionProperties::playerTransform)
      .Field("enemyTransform", &CameraActionProperties::enemyTransform);
}

void StatueTrigger::Bind(engine::ClassBinder<StatueTrigger>& b) {
  using S = StatueTrigger;
  BindInteractive(b);
  b.Field("isActive", &S::isActive)
      .Field("virtualCamera", &S::virtualCamera)
      .Field("enemyAI", &S::enemyAI)
      .Field("boxCollider", &S::boxCollider)
      .Field("playerRollingTransform", &S::playerRollingTransform)
      .Field("statueProperties", &S::statueProperties)
      .Field("cameraActionProperties", &S::cameraActionProperties);
}

}  // namespace game
