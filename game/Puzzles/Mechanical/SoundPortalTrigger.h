#pragma once
// SoundPortalTrigger: rings the bell, and lets it ring out before it can be rung again.
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class SoundPortalTrigger : public PuzzleComponent {
 public:
  static constexpr const char* kBell = "PortalBellFull";

  bool isSoundPlaying = false;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  engine::Routine Ring();

  static void Bind(engine::ClassBinder<SoundPortalTrigger>& b);
};

}  // namespace game
