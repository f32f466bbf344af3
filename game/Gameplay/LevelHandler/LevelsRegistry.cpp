/*
 * Claims the static instance on waking and binds the level list.
 */
#include "game/Gameplay/LevelHandler/LevelsRegistry.h"

#include "engine/core/GameObject.h"
#include "game/Gameplay/LevelHandler/LevelHandler.h"

namespace game {

engine::Ref<LevelsRegistry> LevelsRegistry::Instance;

void LevelsRegistry::Awake() {
  if (Instance && Instance.Get() != this) {
    // Destroys the whole object, so other components on a duplicate go with it.
    engine::Object::Destroy(gameObject());
    return;
  }
  Instance = this;
}

void LevelsRegistry::Bind(engine::ClassBinder<LevelsRegistry>& b) { b.Field("levels", &LevelsRegistry::levels); }

}  // namespace game
