#pragma once
// RiddleTrigger: opens the lock-pick mini-game in place of the player's camera.
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class RiddleTrigger : public PuzzleComponent {
 public:
  engine::Ref<engine::GameObject> riddle;
  engine::Ref<engine::GameObject> playerCam;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}

  static void Bind(engine::ClassBinder<RiddleTrigger>& b);
};

}  // namespace game
