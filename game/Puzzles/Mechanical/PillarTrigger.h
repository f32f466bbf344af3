#pragma once
// PillarTrigger: the pressure point that moves every pillar statue on by one pose.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class PillarOfTheAncientHandler;

class PillarTrigger : public PuzzleComponent {
 public:
  engine::Ref<PillarOfTheAncientHandler> ancientHandler;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}

  static void Bind(engine::ClassBinder<PillarTrigger>& b);

 private:
  engine::Routine MoveStatues();
};

}  // namespace game
