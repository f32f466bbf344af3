#include "game/Puzzles/Mechanical/WeightBalancingHandler.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Puzzles/Mechanical/StoneHandler.h"
#include "game/Puzzles/Mechanical/StoneHolderDetector.h"
#include "game/Puzzles/Mechanical/StonePickupTrigger.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void WeightBalancingHandler::CheckCompletionPuzzle() {
  for (const auto& plate : stoneHolderDetector)
    if (!plate || !plate->IsCorrectStone) return;
  RetireStoneTriggers();
  StartCoroutine(OnPuzzleCompletion());
}

void WeightBalancingHandler::RetireStoneTriggers() {
  for (const auto& stone : stoneHandlder) {
    if (!stone || !stone->pickupTrigger) continue;
    StonePickupTrigger* trigger = stone->pickupTrigger.Get();
    if (auto* box = trigger->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    trigger->SetEnabled(false);
  }
}

engine::Routine WeightBalancingHandler::OnPuzzleCompletion() {
  PuzzleSteps::BeginCutscene();
  PuzzleSteps::SetActive(levelCompletionDoorCamera, true);
  co_await engine::WaitForSeconds(1.f);
  if (puzzleBase) puzzleBase->Play();
  co_await engine::WaitForSeconds(2.f);
  PuzzleSteps::SetActive(ladder, true);
  TriggerDoorAnimations();
  co_await engine::WaitForSeconds(2.5f);
  FinalizePuzzleCompletion();
}

void WeightBalancingHandler::TriggerDoorAnimations() {
  for (const auto& door : {doorLeft, doorRight})
    if (door)
      if (auto* clip = door->GetComponent<engine::TweenClip>()) clip->Play();
  PuzzleSteps::PlaySound("Door Open Successfully", 1.f);
  PuzzleSteps::SetActive(levelCompletionTrigger, true);
}

void WeightBalancingHandler::FinalizePuzzleCompletion() {
  engine::Log::Info("WeightBalancingHandler: {0} stones in place", stoneHandlder.size());
  RetireStoneTriggers();
  for (const auto& stone : stoneHandlder) {
    if (!stone) continue;
    if (auto* body = stone->GetComponent<engine::Rigidbody>()) {
      body->SetConstraints(StonePickupTrigger::kFreezeAll);
      body->SetIsKinematic(true);
    }
  }
  PuzzleSteps::EndCutscene(levelCompletionDoorCamera);
}

void WeightBalancingHandler::Bind(engine::ClassBinder<WeightBalancingHandler>& b) {
  using T = WeightBalancingHandler;
  b.Field("IsPuzzleCompletion", &T::IsPuzzleCompletion)
      .Field("puzzleBase", &T::puzzleBase)
      .Field("doorLeft", &T::doorLeft)
      .Field("doorRight", &T::doorRight)
      .Field("levelCompletionDoorCamera", &T::levelCompletionDoorCamera)
      .Field("levelCompletionTrigger", &T::levelCompletionTrigger)
      .Field("ladder", &T::ladder)
      .Field("stoneHolderDetector", &T::stoneHolderDetector)
      .Field("stoneHandlder", &T::stoneHandlder)
      .Method("CheckCompletionPuzzle", &T::CheckCompletionPuzzle)
      .Method("TriggerDoorAnimations", &T::TriggerDoorAnimations)
      .Method("FinalizePuzzleCompletion", &T::FinalizePuzzleCompletion);
}

}  // namespace game
