#pragma once
// BlockButtonTrigger: a block button; the least the light tower reads of it: whether the block
// on it is the one it accepts.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class BlockButtonTrigger : public engine::Script {
 public:
  bool canBlockMatch = false;

  static void Bind(engine::ClassBinder<BlockButtonTrigger>& b) {
    b.Field("canBlockMatch", &BlockButtonTrigger::canBlockMatch);
  }
};

}  // namespace game
