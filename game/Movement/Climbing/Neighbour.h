#pragma once
// One outgoing link of a grab point: the graph direction it lies in (in the source point's local
// axes) and the point it leads to. Saved with the scene.
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace game::Climbing {

class Point;

struct Neighbour {
  engine::Vector3 direction{0.f, 0.f, 0.f};
  engine::Ref<Point> target;

  static void Bind(engine::ClassBinder<Neighbour>& b);
};

}  // namespace game::Climbing
