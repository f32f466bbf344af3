/*
 * Binds both parts of a link by name, so direction and target travel together.
 */
#include "game/Movement/Climbing/Neighbour.h"

#include "game/Movement/Climbing/Point.h"

namespace game::Climbing {

void Neighbour::Bind(engine::ClassBinder<Neighbour>& b) {
  b.Field("direction", &Neighbour::direction).Field("target", &Neighbour::target);
}

}  // namespace game::Climbing
