/*
 * Turns physics contacts into a flag that SignMatchTrigger reads for each ring, raising an event
 * at each change.
 */
#include "game/Puzzles/Light/SignPuzzleTriggerHandler.h"

#include "engine/physics/Collider.h"

namespace game {

void SignPuzzleTriggerHandler::OnTriggerEnter(engine::Collider* other) {
  if (_isTrigger || !other || !other->CompareTag(kTargetTag)) return;
  // The event runs before the flag changes, here and on exit, so a listener that reads _isTrigger
  // still sees the old value.
  OnTriggerEnterEvent.Invoke();
  _isTrigger = true;
}

void SignPuzzleTriggerHandler::OnTriggerExit(engine::Collider* other) {
  if (!_isTrigger || !other || !other->CompareTag(kTargetTag)) return;
  OnTriggerExitEvent.Invoke();
  _isTrigger = false;
}

void SignPuzzleTriggerHandler::Bind(engine::ClassBinder<SignPuzzleTriggerHandler>& b) {
  using H = SignPuzzleTriggerHandler;
  b.Field("_isTrigger", &H::_isTrigger)
      .Field("OnTriggerEnterEvent", &H::OnTriggerEnterEvent)
      .Field("OnTriggerExitEvent", &H::OnTriggerExitEvent);
}

}  // namespace game
