#pragma once
// BridgePuzzleTriggerHandler: the bridge plate of the bridge levels (all of it is BridgePlate).
#include "game/Puzzles/Mechanical/BridgePlate.h"

namespace game {

class BridgePuzzleTriggerHandler : public BridgePlate {
 public:
  static void Bind(engine::ClassBinder<BridgePuzzleTriggerHandler>& b) { BindPlate(b); }
};

}  // namespace game
