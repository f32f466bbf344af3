#pragma once
// SpikeTrigger: raises a row of spikes for a second, with smoke and sounds. Every action starts a
// cycle of its own, so quick actions overlap.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class SpikeTrigger : public PuzzleComponent {
 public:
  static constexpr float kSmokeSeconds = 1.f;
  static constexpr float kRaisedSeconds = 1.f;

  engine::Ref<engine::GameObject> _spikes;
  engine::Ref<engine::GameObject> _smokesParticle;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  engine::Routine SpikeCycle();

  static void Bind(engine::ClassBinder<SpikeTrigger>& b);
};

}  // namespace game
