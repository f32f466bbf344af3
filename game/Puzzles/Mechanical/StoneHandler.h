#pragma once
// StoneHandler: a numbered stone of the weight-plate puzzle, with its pick-up trigger.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/Mechanical/Blocks.h"

namespace game {

class StonePickupTrigger;

class StoneHandler : public engine::Script {
 public:
  engine::Ref<StonePickupTrigger> pickupTrigger;
  Blocks StoneIndex = Blocks::Block_1;

  static void Bind(engine::ClassBinder<StoneHandler>& b);
};

}  // namespace game
