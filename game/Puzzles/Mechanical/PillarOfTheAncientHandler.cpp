/*
 * Steps statues through three poses and ties a death collider to the last. PlayAllStatueAnimations
 * goes through PlayNextStatueAnimation, which works out and stores the new index, while
 * PlayStatueAnimationByIndex does the playing. Each statue's deathRoutine holds its latest arming,
 * so the next pose can cancel it.
 */
#include "game/Puzzles/Mechanical/PillarOfTheAncientHandler.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void StatueData::Bind(engine::ClassBinder<StatueData>& b) {
  b.Field("StatueName", &StatueData::StatueName)
      .Field("StatueModel", &StatueData::StatueModel)
      .Field("DeathCollider", &StatueData::DeathCollider)
      .Field("StatueAnimationIndex", &StatueData::StatueAnimationIndex);
}

void PillarOfTheAncientHandler::OnEnable() {
  // Replays the stored pose without moving on; a statue stored at 2 therefore arms its collider on
  // enabling too.
  for (auto& statue : Statues) PlayStatueAnimationByIndex(statue, statue.StatueAnimationIndex);
}

void PillarOfTheAncientHandler::PlayAllStatueAnimations() {
  for (auto& statue : Statues) PlayNextStatueAnimation(&statue);
}

void PillarOfTheAncientHandler::PlayNextStatueAnimation(StatueData* statue) {
  if (!statue) return;
  // Wraps round: 0 gives 1, 1 gives 2, and 2 gives 3 % 3 = 0. The index moves on even if the
  // statue has no animator to play it.
  int next = (statue->StatueAnimationIndex + 1) % kPoses;
  PlayStatueAnimationByIndex(*statue, next);
  statue->StatueAnimationIndex = next;
}

void PillarOfTheAncientHandler::PlayStatueAnimationByIndex(StatueData& statue, int index) {
  auto* animator = statue.StatueModel ? statue.StatueModel->GetComponent<engine::Animator>() : nullptr;
  if (!animator) return;
  animator->SetLayerWeight(0, 1.f);
  static const char* const kPoseNames[kPoses] = {"Reverse", "Hand Up", "Hand Down"};
  if (index < 0 || index >= kPoses) {
    engine::Log::Warning("Invalid animation index for statue: " + statue.StatueName);
    return;
  }
  // A pose change ends the arm still pending from the last "Hand Down".
  if (statue.deathRoutine) StopCoroutine(statue.deathRoutine);
  statue.deathRoutine = {};
  animator->Play(kPoseNames[index], 0);
  // Stopping an arm skips its own switch-off, so the other two poses must switch the collider off
  // here.
  if (index == 2)
    statue.deathRoutine = StartCoroutine(ArmDeathCollider(statue.DeathCollider, kArmSeconds));
  else
    PuzzleSteps::SetActive(statue.DeathCollider, false);
}

// The collider is on from 0.1 s to 1.1 s after the pose starts. The Ref is taken by value so the
// coroutine keeps its own copy across the waits.
engine::Routine PillarOfTheAncientHandler::ArmDeathCollider(engine::Ref<engine::GameObject> collider, float duration) {
  co_await engine::WaitForSeconds(kArmDelay);
  PuzzleSteps::SetActive(collider, true);
  co_await engine::WaitForSeconds(duration);
  PuzzleSteps::SetActive(collider, false);
}

void PillarOfTheAncientHandler::Bind(engine::ClassBinder<PillarOfTheAncientHandler>& b) {
  b.Field("Statues", &PillarOfTheAncientHandler::Statues)
      .Method("PlayAllStatueAnimations", &PillarOfTheAncientHandler::PlayAllStatueAnimations);
}

}  // namespace game
