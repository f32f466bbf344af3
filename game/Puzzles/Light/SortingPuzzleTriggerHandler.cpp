/*
 * Keeps one total of correctly filled slots for all instances, raised when a matching box enters
 * and lowered when it leaves. Each slot's own flag records whether it has already added to that
 * total. Waking any slot sets the total to zero, so the slots must be awake before the first box
 * is counted.
 */
#include "game/Puzzles/Light/SortingPuzzleTriggerHandler.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/Puzzles/Light/SortingBox.h"

namespace game {

int SortingPuzzleTriggerHandler::correctTriggerCount = 0;
int SortingPuzzleTriggerHandler::totalRequiredCorrect = 10;

void SortingPuzzleTriggerHandler::ResetCount() { correctTriggerCount = 0; }

// Slots wake with their level, before any box can enter one: the count left by an earlier play
// of the level must not carry over.
void SortingPuzzleTriggerHandler::Awake() { ResetCount(); }

void SortingPuzzleTriggerHandler::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->CompareTag("Box")) return;
  auto* box = other->GetComponent<SortingBox>();
  if (!box) {
    engine::Log::Warning("Object with tag 'Box' has no SortingBox script!");
    return;
  }
  // The flag stops a slot from counting twice: with a total of 4, a first matching box makes it 5
  // and a second entry leaves it at 5.
  if (box->boxID == correctBoxID && !isCorrectlyTriggered) {
    isCorrectlyTriggered = true;
    ++correctTriggerCount;
  }
  if (correctTriggerCount == totalRequiredCorrect) OnPuzzleComplete.Invoke();
}

void SortingPuzzleTriggerHandler::OnTriggerExit(engine::Collider* other) {
  if (!other || !other->CompareTag("Box")) return;
  auto* box = other->GetComponent<SortingBox>();
  // Only a slot that added to the total may take from it, so a wrong box leaving changes nothing.
  if (!box || box->boxID != correctBoxID || !isCorrectlyTriggered) return;
  isCorrectlyTriggered = false;
  --correctTriggerCount;
}

void SortingPuzzleTriggerHandler::Bind(engine::ClassBinder<SortingPuzzleTriggerHandler>& b) {
  using S = SortingPuzzleTriggerHandler;
  b.Field("correctBoxID", &S::correctBoxID)
      .Field("OnPuzzleComplete", &S::OnPuzzleComplete)
      .Field("isCorrectlyTriggered", &S::isCorrectlyTriggered)
      .Method("PuzzleCompleted", &S::PuzzleCompleted);
}

}  // namespace game
