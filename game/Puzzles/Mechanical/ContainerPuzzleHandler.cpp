/*
 * Tests the containers on demand and, once all are full, starts the shot, the delayed release and
 * the scene's event. The release is a coroutine, so it runs alongside whatever the event's
 * listeners start.
 */
#include "game/Puzzles/Mechanical/ContainerPuzzleHandler.h"

#include "game/Puzzles/Mechanical/BlockContainer.h"
#include "game/Puzzles/Mechanical/BlockHandler.h"
#include "game/Puzzles/Mechanical/BlockPickUpTrigger.h"
#include "game/Puzzles/Mechanical/CarrySteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void ContainerPuzzleHandler::CheckAllContainerFull() {
  // One unset or unfilled entry is enough to stop here, while an empty list passes straight
  // through as solved.
  for (const auto& container : blockContainer)
    if (!container || !container->canContainerFull) return;
  PuzzleSteps::BeginCutscene();
  StartCoroutine(ReleaseBlocks());
  OnCompletion.Invoke();
  // Follows the event, so the button ends up hidden even if a listener has just shown it.
  PuzzleSteps::ShowActionButton(false);
  PuzzleCompletion = true;
}

engine::Routine ContainerPuzzleHandler::ReleaseBlocks() {
  co_await engine::WaitForSeconds(kReleaseSeconds);
  engine::GameObject* player1 = CarrySteps::Player1();
  for (const auto& block : blockHandler) {
    if (!block) continue;
    PuzzleSteps::SetActive(block->IndicatorObject, false);
    for (const auto& triggerObject : block->blockPickupTrigger) {
      if (!triggerObject) continue;
      auto* trigger = triggerObject->GetComponent<BlockPickUpTrigger>();
      // A trigger whose _anim is unset is skipped; the others are dropped in player 1's name.
      if (trigger && trigger->_anim) trigger->DropBlock(player1);
    }
  }
  // Retirement comes 3.5 + 0.5 = 4 s after the solve. The pickup objects stay active until then,
  // so DropBlock has half a second to play out on them.
  co_await engine::WaitForSeconds(kRetireSeconds);
  for (const auto& block : blockHandler) {
    if (!block) continue;
    PuzzleSteps::SetActive(block->IndicatorObject, false);
    for (const auto& triggerObject : block->blockPickupTrigger) PuzzleSteps::SetActive(triggerObject, false);
  }
}

void ContainerPuzzleHandler::Bind(engine::ClassBinder<ContainerPuzzleHandler>& b) {
  using T = ContainerPuzzleHandler;
  b.Field("blockContainer", &T::blockContainer)
      .Field("blockHandler", &T::blockHandler)
      .Field("PuzzleCompletion", &T::PuzzleCompletion)
      .Field("OnCompletion", &T::OnCompletion)
      .Method("CheckAllContainerFull", &T::CheckAllContainerFull);
}

}  // namespace game
