#include "game/Puzzles/Light/RotatingLightDetectorTrigger.h"

#include "engine/physics/Collider.h"
#include "game/Puzzles/Light/RotatingLightPuzzleHandler.h"
#include "game/Puzzles/Light/RotatingLightRecieverHandler.h"

namespace game {

void RotatingLightDetectorTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->CompareTag(_tagName)) return;
  auto* receiver = other->GetComponent<RotatingLightRecieverHandler>();
  if (!receiver) return;
  engine::GameObject* key = receiver->gameObject();
  auto found = _objectToggleStates.find(key);
  bool on = true;
  if (found != _objectToggleStates.end()) {
    found->second = !found->second;
    on = found->second;
  } else {
    _objectToggleStates[key] = true;
  }
  if (receiver->ray) receiver->ray->SetActive(on);
  // A ray switched back on may be the last one missing: check then too, or the puzzle could stay
  // unsolved with every light on.
  if (on && puzzleHandler) puzzleHandler->CheckPuzzleCompletion();
}

void RotatingLightDetectorTrigger::Bind(engine::ClassBinder<RotatingLightDetectorTrigger>& b) {
  b.Field("_tagName", &RotatingLightDetectorTrigger::_tagName, {.names = engine::ContentName::Tag})
      .Field("puzzleHandler", &RotatingLightDetectorTrigger::puzzleHandler);
}

}  // namespace game
