/*
 * Pairs a button with the block that has the same blockIndex. A block that arrives with a rigid
 * body is matched in OnTriggerEnter; a carried one is put in waiting_, and OnTriggerStay matches
 * it once it has a body again. Match colours both sides, informs the light tower and starts two
 * delayed routines, while OnTriggerExit takes back the colours and canBlockMatch. The block's
 * rigid body is thus what tells "put down" from "still in the hand".
 */
#include "game/Puzzles/Mechanical/BlockButtonTrigger.h"

#include <algorithm>
#include <exception>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MaterialTweens.h"
#include "game/Puzzles/Light/LightTowerHandler.h"
#include "game/Puzzles/Mechanical/BlockHandler.h"
#include "game/Puzzles/Mechanical/BlockPickUpTrigger.h"
#include "game/Puzzles/Mechanical/CarrySteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {

// A carried block hangs from the hand without a rigid body of its own.
bool Carried(const BlockHandler* block) { return !block->GetComponent<engine::Rigidbody>(); }

}  // namespace

void BlockButtonTrigger::Start() { ChangeEmissionColor(beforeMatchBlock, 1.f); }

// Gives null unless the index is equal, the block allows contact with buttons and its own collider
// is present and enabled.
BlockHandler* BlockButtonTrigger::Matching(engine::Collider* other) const {
  if (!other) return nullptr;
  auto* block = other->GetComponent<BlockHandler>();
  if (!block || block->blockIndex != blockIndex || !block->CanCollideWithButton) return nullptr;
  if (!block->blockCollider || !block->blockCollider->enabled()) return nullptr;
  return block;
}

void BlockButtonTrigger::OnTriggerEnter(engine::Collider* other) {
  BlockHandler* block = Matching(other);
  if (!block) return;
  if (Carried(block)) {
    // Kept free of duplicates, so the single erase in OnTriggerStay removes the block completely.
    if (std::find(waiting_.begin(), waiting_.end(), engine::Ref<BlockHandler>(block)) == waiting_.end())
      waiting_.emplace_back(block);
    return;
  }
  Match(block);
}

void BlockButtonTrigger::OnTriggerStay(engine::Collider* other) {
  // This event repeats for as long as the contact lasts, so the empty list test comes first and
  // spares the component lookup.
  if (waiting_.empty() || !other) return;
  auto* block = other->GetComponent<BlockHandler>();
  auto at = std::find(waiting_.begin(), waiting_.end(), engine::Ref<BlockHandler>(block));
  if (at == waiting_.end() || Carried(block)) return;
  // Removed before the conditions are tested again, as they may have changed while the block was
  // carried. A block that fails now is dropped and has to enter the trigger anew.
  waiting_.erase(at);
  if (Matching(other)) Match(block);
}

void BlockButtonTrigger::Match(BlockHandler* block) {
  engine::Ref<BlockHandler> ref(block);
  StartCoroutine(DisableBoxMovement(ref));
  ChangeEmissionColor(afterMatchBlock, 1.f);
  block->ChangeBlockEmissionColor(afterMatchBlock, 1.f);
  StartCoroutine(ShapeCompletorEffect(ref));
  // Set before CheckTowerLightEnable is called, so whatever that reads from this button already
  // shows the match.
  canBlockMatch = true;
  block->CanTriggersEnable(false);
  if (lightTowerHandler) lightTowerHandler->CheckTowerLightEnable();
  FreezJumpWhileBoxinHand(CarrySteps::Player1(), true);
}

void BlockButtonTrigger::OnTriggerExit(engine::Collider* other) {
  if (!other) return;
  auto* block = other->GetComponent<BlockHandler>();
  // Compares only the index instead of calling Matching: a block whose contact flag or collider
  // has been switched off in the meantime must still undo the match.
  if (!block || block->blockIndex != blockIndex) return;
  std::erase(waiting_, engine::Ref<BlockHandler>(block));
  ChangeEmissionColor(beforeMatchBlock, 1.f);
  block->ChangeBlockEmissionColor(beforeMatchBlock, 1.f);
  canBlockMatch = false;
}

void BlockButtonTrigger::ChangeEmissionColor(const engine::Color& colour, float duration) {
  if (material) engine::MaterialTweens::Color(material.Get(), colour, duration, "_EmissionColor");
}

// The block stays under physics until the wait is over and is then frozen in place. It may be
// destroyed or lose its body in that time; both cases throw, and the handler below logs them, so
// the walk setting is left unchanged.
engine::Routine BlockButtonTrigger::DisableBoxMovement(engine::Ref<BlockHandler> block) {
  co_await engine::WaitForSeconds(kLockSeconds);
  try {
    if (!block) throw engine::NullReference("the block is gone");
    auto* body = block->GetComponent<engine::Rigidbody>();
    if (!body) throw engine::NullReference("the block has no rigid body");
    body->SetIsKinematic(true);
    body->SetConstraints(BlockPickUpTrigger::kFreezeAll);
    CarrySteps::SetWalkByDefault(CarrySteps::Player1(), false);
  } catch (const std::exception& e) {
    engine::Log::Error("Exception in DisableBoxMovement: {0}", e.what());
  }
}

// Shows the button's particles at once and the block's after kEffectSeconds, provided the block
// still exists.
engine::Routine BlockButtonTrigger::ShapeCompletorEffect(engine::Ref<BlockHandler> block) {
  PuzzleSteps::SetActive(ShapeCompletorParticle, true);
  co_await engine::WaitForSeconds(kEffectSeconds);
  if (block) PuzzleSteps::SetActive(block->ShapeCompletorParticle, true);
}

void BlockButtonTrigger::FreezJumpWhileBoxinHand(engine::GameObject* character, bool on) {
  // The flag goes to SetJump unchanged, not inverted, whatever the method's name suggests.
  CarrySteps::SetJump(character, on);
}

void BlockButtonTrigger::Bind(engine::ClassBinder<BlockButtonTrigger>& b) {
  using T = BlockButtonTrigger;
  b.Field("lightTowerHandler", &T::lightTowerHandler)
      .Field("blockIndex", &T::blockIndex)
      .Field("canBlockMatch", &T::canBlockMatch)
      .Field("beforeMatchBlock", &T::beforeMatchBlock)
      .Field("afterMatchBlock", &T::afterMatchBlock)
      .Field("material", &T::material)
      .Field("ShapeCompletorParticle", &T::ShapeCompletorParticle);
}

}  // namespace game
