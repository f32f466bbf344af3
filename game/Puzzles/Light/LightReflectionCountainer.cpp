/*
 * Reduces the receivers' flags to one group state and switches the effects only when that state
 * changes. hasCompleted holds the last result, so the check can be repeated every frame without
 * restarting the mover.
 */
#include "game/Puzzles/Light/LightReflectionCountainer.h"

#include "game/Puzzles/Light/LightReflectionPuzzleHandler.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

bool LightReflectionCountainer::CheckPuzzleCompletion() {
  bool lit = false;
  for (const auto& r : lightRecivers)
    if (r && r->CanRecivedLight) lit = true;
  if (lit) {
    if (!hasCompleted) {
      // Set before the puzzle handler is told, because the handler reads this flag on its
      // containers and would otherwise count this group as dark.
      hasCompleted = true;
      PuzzleSteps::SetActive(lightEmitter, true);
      PuzzleSteps::SetActive(GlowParticles, true);
      if (projectileMover) projectileMover->StartMovement();
      if (lightReflectionPuzzleHandler) lightReflectionPuzzleHandler->CheckPuzzleCompletion();
    }
    return true;
  }
  // With two receivers lit, losing one keeps the group on; losing the second comes here once, and
  // further dark checks change nothing.
  if (hasCompleted) {
    hasCompleted = false;
    PuzzleSteps::SetActive(GlowParticles, false);
    PuzzleSteps::SetActive(lightEmitter, false);
    if (projectileMover) projectileMover->StopMovement();
  }
  return false;
}

void LightReflectionCountainer::Bind(engine::ClassBinder<LightReflectionCountainer>& b) {
  using L = LightReflectionCountainer;
  b.Field("lightReflectionPuzzleHandler", &L::lightReflectionPuzzleHandler)
      .Field("lightRecivers", &L::lightRecivers)
      .Field("GlowParticles", &L::GlowParticles)
      .Field("hasCompleted", &L::hasCompleted)
      .Field("lightEmitter", &L::lightEmitter)
      .Field("projectileMover", &L::projectileMover);
}

}  // namespace game
