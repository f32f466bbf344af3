/*
 * Tracks a pole's presence in isTrigger and asks the completion object to check on entry; leaving
 * only clears the flag.
 */
#include "game/Puzzles/Mechanical/TimedObjectTriggerCheck.h"

#include "engine/physics/Collider.h"
#include "game/Puzzles/Mechanical/GearPuzzleCompletionEvent.h"

namespace game {

void TimedObjectTriggerCheck::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->CompareTag("Pole")) return;
  // Set before the call, so a completion check that reads this volume already sees the pole.
  isTrigger = true;
  if (GearPuzzleCompletion) GearPuzzleCompletion->OnCheckPuzzleCompletion();
}

void TimedObjectTriggerCheck::OnTriggerExit(engine::Collider* other) {
  if (other && other->CompareTag("Pole")) isTrigger = false;
}

void TimedObjectTriggerCheck::Bind(engine::ClassBinder<TimedObjectTriggerCheck>& b) {
  b.Field("isTrigger", &TimedObjectTriggerCheck::isTrigger)
      .Field("GearPuzzleCompletion", &TimedObjectTriggerCheck::GearPuzzleCompletion);
}

}  // namespace game
