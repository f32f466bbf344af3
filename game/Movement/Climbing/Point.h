#pragma once
// A grab point: what it is and where it links to. Its parent is its group (`HandlePoints`) and its
// grandparent the ledge, pole or landing object that carries the group.
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Movement/Climbing/Neighbour.h"
#include "game/Movement/Climbing/PointType.h"

namespace game::Climbing {

class Point : public engine::Script {
 public:
  std::vector<Neighbour> neighbours;
  PointType type = PointType::Ledge;

  // The first link to `target`, or none.
  const Neighbour* ReturnNeighbour(const Point* target) const;

  static void Bind(engine::ClassBinder<Point>& b);
};

}  // namespace game::Climbing
