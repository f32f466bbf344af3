#include "game/Puzzles/Mechanical/StoneHolderDetector.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Puzzles/Mechanical/StoneHandler.h"
#include "game/Puzzles/Mechanical/StonePickupTrigger.h"
#include "game/Puzzles/Mechanical/WeightBalancingHandler.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {

void PlayOn(StoneHandler* stone, const char* state) {
  if (auto* animator = stone ? stone->GetComponent<engine::Animator>() : nullptr) animator->Play(state);
}

}  // namespace

void StoneHolderDetector::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->gameObject()->CompareTag("Stone") || CanHoldStone) return;
  auto* stone = other->GetComponent<StoneHandler>();
  if (!stone) return;
  stoneHandler = stone;
  checkRoutine = StartCoroutine(DoActionOnTriggerEnter(stone));
}

engine::Routine StoneHolderDetector::DoActionOnTriggerEnter(StoneHandler* stonePtr) {
  engine::Ref<StoneHandler> stone(stonePtr);
  if (!stone) co_return;
  if (StonePickupTrigger* trigger = stone->pickupTrigger.Get()) {
    trigger->StoneDropPoint = StoneDropPoint;
    trigger->HolderDetector = this;
    trigger->IsStoneDroppedOnPlate = true;
  }
  co_await engine::WaitUntil([] { return !AppConstant::IsTriggered; });
  if (!stone || stone->StoneIndex != DropPointIndex) co_return;
  IsCorrectStone = true;
  co_await engine::WaitForSeconds(kGlowSeconds);
  PuzzleSteps::SetActive(particle, true);
  PlayOn(stone.Get(), "BallEmissionEffectGlow");
  checkRoutine = {};
}

void StoneHolderDetector::ReEvaluateCurrentStone() {
  if (!stoneHandler) return;
  if (checkRoutine) StopCoroutine(checkRoutine);
  checkRoutine = StartCoroutine(DoActionOnTriggerEnter(stoneHandler.Get()));
}

void StoneHolderDetector::OnTriggerExit(engine::Collider* other) {
  if (checkRoutine) StopCoroutine(checkRoutine);
  checkRoutine = {};
  if (!other || !other->gameObject()->CompareTag("Stone")) return;
  auto* stone = other->GetComponent<StoneHandler>();
  if (!stone || !stoneHandler || stone->StoneIndex != stoneHandler->StoneIndex) return;
  if (StonePickupTrigger* trigger = stone->pickupTrigger.Get()) {
    trigger->StoneDropPoint.Reset();
    trigger->HolderDetector.Reset();
    trigger->IsStoneDroppedOnPlate = false;
  }
  IsCorrectStone = false;
  if (stone->StoneIndex == DropPointIndex) {
    PuzzleSteps::SetActive(particle, false);
    PlayOn(stone, "BallEmissionEffectUnGlow");
  }
  if (!StoneDropPoint || stone->transform()->parent() != StoneDropPoint.Get()) CanHoldStone = false;
}

void StoneHolderDetector::Bind(engine::ClassBinder<StoneHolderDetector>& b) {
  using T = StoneHolderDetector;
  b.Field("weightBalancingHandler", &T::weightBalancingHandler)
      .Field("DropPointIndex", &T::DropPointIndex)
      .Field("StoneDropPoint", &T::StoneDropPoint)
      .Field("particle", &T::particle)
      .Field("CanHoldStone", &T::CanHoldStone)
      .Field("IsCorrectStone", &T::IsCorrectStone)
      .Field("stoneHandler", &T::stoneHandler)
      .Method("DoActionOnTriggerEnter", &T::DoActionOnTriggerEnter)
      .Method("ReEvaluateCurrentStone", &T::ReEvaluateCurrentStone);
}

}  // namespace game
