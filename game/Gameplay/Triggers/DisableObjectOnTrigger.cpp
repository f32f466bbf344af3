/*
 * Switches the referenced object off when the trigger is performed, whichever player set it off.
 */
#include "game/Gameplay/Triggers/DisableObjectOnTrigger.h"

#include "engine/core/Log.h"

namespace game {

void DisableObjectOnTrigger::PerformAction(engine::GameObject*) {
  // An unset reference is logged with this object's name, so the scene object to correct can be
  // found.
  if (!objectToDisable) {
    engine::Log::Warning("DisableObjectOnTrigger: no object to disable on {0}", name());
    return;
  }
  objectToDisable->SetActive(false);
}

void DisableObjectOnTrigger::Bind(engine::ClassBinder<DisableObjectOnTrigger>& b) {
  b.Field("inputAction", &DisableObjectOnTrigger::inputAction)
      .Field("playerSelection", &DisableObjectOnTrigger::playerSelection)
      .Field("objectToDisable", &DisableObjectOnTrigger::objectToDisable);
}

}  // namespace game
