/*
 * Looks up a point's links and binds them, with its type stored by name.
 */
#include "game/Movement/Climbing/Point.h"

namespace game::Climbing {

// The first match wins. The result points into neighbours, so changing that list can invalidate
// it.
const Neighbour* Point::ReturnNeighbour(const Point* target) const {
  for (const Neighbour& n : neighbours)
    if (n.target.Get() == target) return &n;
  return nullptr;
}

void Point::Bind(engine::ClassBinder<Point>& b) {
  b.Field("neighbours", &Point::neighbours)
      .Field("type", &Point::type, engine::FieldOptions{engine::EnumAs::Name});
}

}  // namespace game::Climbing
