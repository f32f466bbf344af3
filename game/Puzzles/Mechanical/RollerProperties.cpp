/*
 * Ties the members of a plain data struct to string names and holds no other logic; a member added
 * to the struct needs its own entry here to be bound.
 */
#include "game/Puzzles/Mechanical/RollerProperties.h"

namespace game {

void RollerProperties::Bind(engine::ClassBinder<RollerProperties>& b) {
  using R = RollerProperties;
  b.Field("RollerObject", &R::RollerObject)
      .Field("Highlighter", &R::Highlighter)
      .Field("CountingObject", &R::CountingObject)
      .Field("CountingObjectPartical", &R::CountingObjectPartical)
      .Field("valueToMatch", &R::valueToMatch)
      .Field("CanNumberMatch", &R::CanNumberMatch)
      .Field("SmokeParticle", &R::SmokeParticle)
      .Field("animator", &R::animator);
}

}  // namespace game
