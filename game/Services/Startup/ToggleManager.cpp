/*
 * On start, each pair that has both a button and a target gets a click listener, which flips the
 * target's own active flag while manager and target exist.
 */
#include "game/Services/Startup/ToggleManager.h"

namespace game {

void ToggleManager::Start() {
  engine::Ref<ToggleManager> self(this);
  for (const TogglePair& pair : togglePairs) {
    if (!pair.button || !pair.target) continue;
    engine::Ref<engine::GameObject> target = pair.target;
    pair.button->onClick.AddListener([self, target] {
      if (self && target) self->ToggleObject(target.Get());
    });
  }
}

void ToggleManager::ToggleObject(engine::GameObject* target) {
  if (target) target->SetActive(!target->activeSelf());
}

}  // namespace game
