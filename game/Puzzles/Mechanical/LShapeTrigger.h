#pragma once
// LShapeTrigger: an empty marker the L-shaped pieces carry; it does nothing.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class LShapeTrigger : public engine::Script {
 public:
  static void Bind(engine::ClassBinder<LShapeTrigger>&) {}
};

}  // namespace game
