/*
 * Contact with an object tagged hammer starts a coroutine that hands the pieces over to physics
 * one by one.
 */
#include "game/Puzzles/Mechanical/HammerBreakTrigger.h"

#include "engine/core/Random.h"

namespace game {

void HammerBreakTrigger::OnTriggerEnter(engine::Collider* other) {
  if (other && other->gameObject()->CompareTag("hammer")) StartCoroutine(Break());
}

engine::Routine HammerBreakTrigger::Break() {
  for (size_t i = 0; i < BrokenPieces.size(); ++i) {
    if (BrokenPieces[i]) BrokenPieces[i]->SetIsKinematic(false);
    co_await engine::WaitForSeconds(engine::Random::Range(kPieceGapMin, kPieceGapMax));
  }
  // Comes after the last piece's wait, so the tile stays solid while it crumbles. Empty slots in
  // the list cost a wait too.
  if (TileCollider) TileCollider->SetEnabled(false);
}

void HammerBreakTrigger::Bind(engine::ClassBinder<HammerBreakTrigger>& b) {
  b.Field("BrokenPieces", &HammerBreakTrigger::BrokenPieces).Field("TileCollider", &HammerBreakTrigger::TileCollider);
}

}  // namespace game
