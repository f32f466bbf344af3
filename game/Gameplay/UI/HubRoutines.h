#pragma once
// Routines of a panel that must outlive the panel being switched off run on the hub. With no hub
// (or one switched off) they run on the panel itself rather than being dropped.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class HubRoutines {
 public:
  static engine::Coroutine Start(engine::Script* fallback, engine::Routine routine);
};

}  // namespace game
