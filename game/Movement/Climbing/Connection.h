#pragma once
// An undirected link between two grab points, as the connection drawer lists them.
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace game::Climbing {

class Point;

struct Connection {
  engine::Ref<Point> target1;
  engine::Ref<Point> target2;

  static void Bind(engine::ClassBinder<Connection>& b);
};

}  // namespace game::Climbing
