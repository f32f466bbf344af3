#pragma once
// StatuePuzzleTriggerHandlerL29: the same bridge plate under the name another level knows it by.
#include "game/Puzzles/Mechanical/BridgePlate.h"

namespace game {

class StatuePuzzleTriggerHandlerL29 : public BridgePlate {
 public:
  static void Bind(engine::ClassBinder<StatuePuzzleTriggerHandlerL29>& b) { BindPlate(b); }
};

}  // namespace game
