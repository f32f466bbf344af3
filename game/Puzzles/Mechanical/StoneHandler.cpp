/*
 * Exposes a stone's pick-up trigger and its block number to the class binder, without behaviour.
 */
#include "game/Puzzles/Mechanical/StoneHandler.h"

#include "game/Puzzles/Mechanical/StonePickupTrigger.h"

namespace game {

void StoneHandler::Bind(engine::ClassBinder<StoneHandler>& b) {
  b.Field("pickupTrigger", &StoneHandler::pickupTrigger).Field("StoneIndex", &StoneHandler::StoneIndex);
}

}  // namespace game
