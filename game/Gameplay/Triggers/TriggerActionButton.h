#pragma once
// A marker on the action button's object; it has no fields and does nothing.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class TriggerActionButton : public engine::Script {
 public:
  static void Bind(engine::ClassBinder<TriggerActionButton>&) {}
};

}  // namespace game
