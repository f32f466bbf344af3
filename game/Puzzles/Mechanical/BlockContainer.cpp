/*
 * Turns the trigger messages of blocks into a full or not full state. An entry waits half a
 * second, parents the block to the slot and recounts, while an exit recounts at once. Both paths
 * end in CheckBlockContainerFull, which shows the result and then calls on the puzzle handler.
 */
#include "game/Puzzles/Mechanical/BlockContainer.h"

#include "engine/physics/Collider.h"
#include "game/Puzzles/Mechanical/BlockHandler.h"
#include "game/Puzzles/Mechanical/ContainerPuzzleHandler.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {

bool IsBlock(const engine::Collider* other) {
  // The null test must come first, since the other two dereference the collider. A box with the
  // tag but no BlockHandler is ignored.
  return other && other->gameObject()->CompareTag("Box") && other->GetComponent<BlockHandler>();
}

}  // namespace

void BlockContainer::SetIsFlagActive(bool on) {
  if (!on || _isFlagActive) return;
  _isFlagActive = true;
  StartCoroutine(ClearFlag());
}

engine::Routine BlockContainer::ClearFlag() {
  co_await engine::WaitForSeconds(kBusySeconds);
  _isFlagActive = false;
}

void BlockContainer::OnTriggerEnter(engine::Collider* other) {
  if (IsFlagActive() || !IsBlock(other)) return;
  StartCoroutine(TakeBlock(engine::Ref<engine::Transform>(other->transform())));
}

engine::Routine BlockContainer::TakeBlock(engine::Ref<engine::Transform> block) {
  // Busy starts before the wait, so a second entry during the half second is refused; about 0.5 s
  // of the busy time is left once the block is parented.
  SetIsFlagActive(true);
  co_await engine::WaitForSeconds(kTakeSeconds);
  if (block && parentTransform) block->SetParent(parentTransform.Get(), true);
  CheckBlockContainerFull();
}

void BlockContainer::OnTriggerExit(engine::Collider* other) {
  if (!IsBlock(other) || IsFlagActive()) return;
  SetIsFlagActive(true);
  CheckBlockContainerFull();
}

void BlockContainer::CheckBlockContainerFull() {
  // Once the puzzle is complete the state is frozen: later calls change neither the flag nor the
  // effect.
  if (containerPuzzleHandler && containerPuzzleHandler->PuzzleCompletion) return;
  // The load must match exactly: with a capacity of 2, one child gives false and two give true.
  canContainerFull = parentTransform && parentTransform->childCount() == blockCapcaity;
  PuzzleSteps::SetActive(PressEffect, canContainerFull);
  if (blockAnim) blockAnim->Play(canContainerFull ? "Press" : "Unpress");
  if (containerPuzzleHandler) containerPuzzleHandler->CheckAllContainerFull();
}

void BlockContainer::Bind(engine::ClassBinder<BlockContainer>& b) {
  using T = BlockContainer;
  b.Field("containerPuzzleHandler", &T::containerPuzzleHandler)
      .Field("blockCapcaity", &T::blockCapcaity)
      .Field("currentLoad", &T::currentLoad)
      .Field("canContainerFull", &T::canContainerFull)
      .Field("blockAnim", &T::blockAnim)
      .Field("parentTransform", &T::parentTransform)
      .Field("PressEffect", &T::PressEffect)
      .Field("_isFlagActive", &T::_isFlagActive)
      .Method("CheckBlockContainerFull", &T::CheckBlockContainerFull);
}

}  // namespace game
