/*
 * Enters the component in the navigation world's walkable list when enabled and takes it out when
 * disabled, if that world exists.
 */
#include "engine/nav/NavWalkable.h"

#include "engine/core/Engine.h"
#include "engine/nav/NavWorld.h"

namespace engine {

void NavWalkable::Bind(ClassBinder<NavWalkable>&) {}

void NavWalkable::EngineEnabled() { NavWorld::Current().AddWalkable(this); }

void NavWalkable::EngineDisabled() {
  if (Engine* e = Engine::TryCurrent())
    if (auto* world = e->FindSystem<NavWorld>()) world->RemoveWalkable(this);
}

}  // namespace engine
