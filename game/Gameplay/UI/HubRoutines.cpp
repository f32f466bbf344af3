/*
 * Chooses which script hosts a coroutine; the fallback must be non-null whenever the hub is
 * missing or inactive in the hierarchy.
 */
#include "game/Gameplay/UI/HubRoutines.h"

#include "game/Gameplay/FiniteStateHandler.h"

namespace game {

engine::Coroutine HubRoutines::Start(engine::Script* fallback, engine::Routine routine) {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  engine::Script* host = hub && hub->gameObject()->activeInHierarchy() ? static_cast<engine::Script*>(hub) : fallback;
  return host->StartCoroutine(std::move(routine));
}

}  // namespace game
