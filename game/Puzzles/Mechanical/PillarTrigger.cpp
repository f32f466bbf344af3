/*
 * Passes each use of the trigger to the handler, which moves all its statues; with no handler
 * assigned, the routine just waits a frame and ends.
 */
#include "game/Puzzles/Mechanical/PillarTrigger.h"

#include "game/Puzzles/Mechanical/PillarOfTheAncientHandler.h"

namespace game {

void PillarTrigger::PerformAction(engine::GameObject*) { StartCoroutine(MoveStatues()); }

engine::Routine PillarTrigger::MoveStatues() {
  if (ancientHandler) ancientHandler->PlayAllStatueAnimations();
  co_await engine::NextFrame();
}

void PillarTrigger::Bind(engine::ClassBinder<PillarTrigger>& b) {
  BindInteractive(b);
  b.Field("ancientHandler", &PillarTrigger::ancientHandler);
}

}  // namespace game
