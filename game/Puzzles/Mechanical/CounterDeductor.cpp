/*
 * Filters what enters the reading point and passes a marker's number on to the grave puzzle.
 */
#include "game/Puzzles/Mechanical/CounterDeductor.h"

#include "engine/physics/Collider.h"
#include "game/Puzzles/Mechanical/CountIndex.h"
#include "game/Puzzles/Mechanical/GravePuzzleHandler.h"

namespace game {

void CounterDeductor::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->CompareTag("Counter") || !GravePuzzleHandler) return;
  // The tag alone is not enough: a "Counter" object without a CountIndex makes no click and is not
  // counted.
  auto* marker = other->GetComponent<CountIndex>();
  if (!marker) return;
  GravePuzzleHandler->HandleAudio();
  GravePuzzleHandler->ActiveRollerCountDeduction(marker->CountNumber);
}

void CounterDeductor::Bind(engine::ClassBinder<CounterDeductor>& b) {
  b.Field("GravePuzzleHandler", &CounterDeductor::GravePuzzleHandler);
}

}  // namespace game
