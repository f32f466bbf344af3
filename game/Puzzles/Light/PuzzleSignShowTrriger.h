#pragma once
// PuzzleSignShowTrriger: the clue page. Setting it off locks the player (switch button and that
// player's joystick), shows the page through its own camera and, after a second, lets the player
// leave with the action button. It can be viewed any number of times.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class PuzzleSignShowTrriger : public PuzzleComponent {
 public:
  engine::Ref<engine::GameObject> _signMatchPageCamera;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}

  static void Bind(engine::ClassBinder<PuzzleSignShowTrriger>& b);

 private:
  engine::Routine View(engine::Ref<engine::GameObject> player);
  void Lock(engine::GameObject* player, bool locked);
};

}  // namespace game
