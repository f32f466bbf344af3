/*
 * Passes RollerIndex to the grave puzzle when a collider tagged "Handle" enters; other tags are
 * ignored, as is an entry while the puzzle reference is empty.
 */
#include "game/Puzzles/Mechanical/RollerSelector.h"

#include "engine/physics/Collider.h"
#include "game/Puzzles/Mechanical/GravePuzzleHandler.h"

namespace game {

void RollerSelector::OnTriggerEnter(engine::Collider* other) {
  if (other && other->CompareTag("Handle") && GravePuzzleHandler) GravePuzzleHandler->ActiveRoller(RollerIndex);
}

void RollerSelector::Bind(engine::ClassBinder<RollerSelector>& b) {
  b.Field("GravePuzzleHandler", &RollerSelector::GravePuzzleHandler).Field("RollerIndex", &RollerSelector::RollerIndex);
}

}  // namespace game
