/*
 * Passes one launch or reset to each listed spear, skipping empty slots and objects without a
 * SpearTriggerHandler, so a gap does not hold up the rest.
 */
#include "game/Puzzles/Mechanical/SpearHandler.h"

#include "game/Puzzles/Mechanical/SpearTriggerHandler.h"

namespace game {

void SpearHandler::LaunchAll() {
  for (const auto& spear : _spears)
    if (auto* s = spear ? spear->GetComponent<SpearTriggerHandler>() : nullptr) s->launchSpear();
}

void SpearHandler::ResetAll() {
  for (const auto& spear : _spears)
    if (auto* s = spear ? spear->GetComponent<SpearTriggerHandler>() : nullptr) s->ResetSpear();
}

void SpearHandler::Bind(engine::ClassBinder<SpearHandler>& b) { b.Field("_spears", &SpearHandler::_spears); }

}  // namespace game
