/*
 * Swaps the real player and monster for their copies during the statue shot, then swaps them back.
 * OnCameraAction fixes the zone in currentTrigger, gives the roll button the copy's animator and
 * roll point, prepares the zone and shows the copies. CameraActionDisable starts the way back: the
 * zone is released at once, and the characters change places after the fade. AssignPlayerData and
 * ConfigureCurrentTrigger use currentTrigger unchecked, so it must be set before they run.
 */
#include "game/Puzzles/Mechanical/MonsterAttackAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Puzzles/Mechanical/EnemyAI.h"
#include "game/Puzzles/Mechanical/StatueTrigger.h"
#include "game/Puzzles/Mechanical/TimerButton.h"
#include "game/Puzzles/Mechanical/TrapSteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

// Static, so the count is shared by all instances and outlives each of them; without the reset in
// OnEnable a replay would start from the old number.
int MonsterAttackAction::lightEnableIndexCount = 0;

void MonsterAttackAction::OnEnable() {
  // A replay (after a failure or from the menu) counts its four mirrors afresh.
  lightEnableIndexCount = 0;
}

// List order decides when several zones are active. The pointer is borrowed from the list.
StatueTrigger* MonsterAttackAction::ActiveTrigger() const {
  for (const auto& zone : statueTriggers)
    if (zone && zone->isActive) return zone.Get();
  return nullptr;
}

void MonsterAttackAction::OnCameraAction() {
  // If no zone is active now, one chosen earlier still serves. With neither, the return leaves the
  // scene untouched.
  if (StatueTrigger* zone = ActiveTrigger()) currentTrigger = zone;
  if (!currentTrigger) return;
  AssignPlayerData();
  if (GameplayUIStateManager* ui = TrapSteps::UI()) ui->SwitchCutSceneUI();
  ConfigureCurrentTrigger();
  PuzzleSteps::SetActive(originalPlayer, false);
  PuzzleSteps::SetActive(originalEnemy, false);
  // Both copies are placed before they are switched on, so they do not appear at an old spot. The
  // monster's copy starts where the real monster stood; the player's copy takes position and
  // rotation from the zone instead.
  if (dummyEnemy && originalEnemy) dummyEnemy->transform()->SetPosition(originalEnemy->transform()->position());
  if (dummyPlayer && currentTrigger->cameraActionProperties.playerTransform) {
    const auto& spot = currentTrigger->cameraActionProperties.playerTransform;
    dummyPlayer->transform()->SetPositionAndRotation(spot->position(), spot->rotation());
  }
  PuzzleSteps::SetActive(dummyEnemy, true);
  PuzzleSteps::SetActive(dummyPlayer, true);
}

void MonsterAttackAction::AssignPlayerData() {
  GameplayUIStateManager* ui = TrapSteps::UI();
  if (!ui || !ui->playerRollingPanel || !dummyPlayer) return;
  auto* button = ui->playerRollingPanel->GetComponent<TimerButton>();
  auto* anim = PuzzleSteps::AnimatorOf(dummyPlayer.Get());
  if (!button || !anim) return;
  // The button gets both values or neither: a missing panel, button or animator returns earlier
  // and leaves its old ones in place.
  button->playerAnim = anim;
  button->playerRollingPoint = currentTrigger->playerRollingTransform;
}

void MonsterAttackAction::ConfigureCurrentTrigger() {
  if (currentTrigger->boxCollider) currentTrigger->boxCollider->SetEnabled(false);
  PuzzleSteps::SetActive(currentTrigger->virtualCamera, true);
  PuzzleSteps::SetActive(currentTrigger->statueProperties.statueMainCollider, true);
}

void MonsterAttackAction::CameraActionDisable() { StartCoroutine(OnCameraActionDisable()); }

engine::Routine MonsterAttackAction::OnCameraActionDisable() {
  DisableStatueProperties();
  if (GameplayUIStateManager* ui = TrapSteps::UI()) ui->FadeInOutEffect(kFadeSeconds, ImageFadeEffect::FadeIn);
  // The swap comes 1 s after a 0.5 s fade begins, so the fade has time to finish first.
  co_await engine::WaitForSeconds(kCloseSeconds);
  PuzzleSteps::SetActive(dummyPlayer, false);
  PuzzleSteps::SetActive(dummyEnemy, false);
  EnableOriginalEntities();
}

void MonsterAttackAction::DisableStatueProperties() {
  // A second call finds no zone and does nothing. Clearing isActive makes ActiveTrigger pass this
  // zone over, and the Reset comes last because the steps before it go through currentTrigger.
  if (!currentTrigger) return;
  PuzzleSteps::SetActive(currentTrigger->statueProperties.statueMainCollider, false);
  if (currentTrigger->enemyAI) currentTrigger->enemyAI->canEnemyFollowCentralPoint = false;
  currentTrigger->isActive = false;
  currentTrigger.Reset();
}

void MonsterAttackAction::EnableOriginalEntities() {
  if (FiniteStateHandler* hub = FiniteStateHandler::instance.Get()) hub->OnClickPlayerControlEnable();
  // The player resumes where the copy ended up, while the monster goes to its centralPoints, not
  // to its copy's place. Both are moved before they are switched on again.
  if (originalPlayer && dummyPlayer) originalPlayer->transform()->SetPosition(dummyPlayer->transform()->position());
  if (originalEnemy)
    if (auto* enemy = originalEnemy->GetComponent<EnemyAI>(); enemy && enemy->centralPoints)
      originalEnemy->transform()->SetPosition(enemy->centralPoints->position());
  PuzzleSteps::SetActive(originalPlayer, true);
  PuzzleSteps::SetActive(originalEnemy, true);
}

void MonsterAttackAction::Bind(engine::ClassBinder<MonsterAttackAction>& b) {
  using M = MonsterAttackAction;
  b.Field("dummyPlayer", &M::dummyPlayer)
      .Field("dummyEnemy", &M::dummyEnemy)
      .Field("originalPlayer", &M::originalPlayer)
      .Field("originalEnemy", &M::originalEnemy)
      .Field("statueTriggers", &M::statueTriggers)
      .Method("OnCameraAction", &M::OnCameraAction)
      .Method("CameraActionDisable", &M::CameraActionDisable);
}

}  // namespace game
