/*
 * Keeps a plate's record of its stone in step with the carry. The routine holds back while
 * AppConstant::IsTriggered is set and only then writes stoneHandler; re-evaluation cancels pending
 * waits and starts a new one for the stone already recorded.
 */
#include "game/Puzzles/Mechanical/StoneHolderDetector.h"

#include "game/Gameplay/AppConstant.h"
#include "game/Puzzles/Mechanical/WeightBalancingHandler.h"

namespace game {

engine::Routine StoneHolderDetector::DoActionOnTriggerEnter(engine::GameObject* stone) {
  // Held as a Ref across the wait, since the stone may be destroyed before it ends.
  engine::Ref<engine::GameObject> held(stone);
  auto carrying = [] { return AppConstant::IsTriggered; };
  co_await engine::WaitWhile(carrying);
  stoneHandler = held;
}

void StoneHolderDetector::ReEvaluateCurrentStone() {
  // With no stone recorded, a wait already pending is left running.
  if (!stoneHandler) return;
  StopAllCoroutines();
  StartCoroutine(DoActionOnTriggerEnter(stoneHandler.Get()));
}

void StoneHolderDetector::Bind(engine::ClassBinder<StoneHolderDetector>& b) {
  using D = StoneHolderDetector;
  b.Field("weightBalancingHandler", &D::weightBalancingHandler)
      .Field("DropPointIndex", &D::DropPointIndex)
      .Field("StoneDropPoint", &D::StoneDropPoint)
      .Field("particle", &D::particle)
      .Field("CanHoldStone", &D::CanHoldStone)
      .Field("IsCorrectStone", &D::IsCorrectStone)
      .Method("DoActionOnTriggerEnter", &D::DoActionOnTriggerEnter)
      .Method("ReEvaluateCurrentStone", &D::ReEvaluateCurrentStone);
}

}  // namespace game
