#pragma once
// The level loader of a gameplay scene. Only the index that names the level in analytics texts
// lives here so far; loading and activating levels comes with the level controller.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class GameplayLevelsHandler : public engine::MonoBehaviour {
 public:
  int currentLevelIndex = 0;

  static void Bind(engine::ClassBinder<GameplayLevelsHandler>& b) {
    b.Field("currentLevelIndex", &GameplayLevelsHandler::currentLevelIndex);
  }
};

}  // namespace game
