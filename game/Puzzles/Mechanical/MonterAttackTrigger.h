#pragma once
// MonterAttackTrigger: the monster level's kill zone. The player who enters dies in place and the
// level fails 2 s later; a statue shot waiting in a zone the player stands in loses its statue.
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class MonterAttackTrigger : public PuzzleComponent {
 public:
  static constexpr float kFailDelaySeconds = 2.f;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}

  static void Bind(engine::ClassBinder<MonterAttackTrigger>& b);

 private:
  engine::Routine Die(engine::Ref<engine::GameObject> player);
};

}  // namespace game
