#pragma once
// BlockHandler: a carried block. So far it holds what the fence button reads of it: the child
// objects carrying its pick-up triggers. The carry itself comes with the block puzzles.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class BlockHandler : public engine::Script {
 public:
  std::vector<engine::Ref<engine::GameObject>> blockPickupTrigger;

  static void Bind(engine::ClassBinder<BlockHandler>& b) { b.Field("blockPickupTrigger", &BlockHandler::blockPickupTrigger); }
};

}  // namespace game
