#pragma once
// LightEmissionBoxHandler: a prism box on the grid; it keeps the neighbour cells of its cell.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/Light/DirectionTransform.h"

namespace game {

class LightEmissionBoxHandler : public engine::Script {
 public:
  DirectionTransform directionTransform;

  static void Bind(engine::ClassBinder<LightEmissionBoxHandler>& b) {
    b.Field("directionTransform", &LightEmissionBoxHandler::directionTransform);
  }
};

}  // namespace game
