#pragma once
// SeasonManager: a component the season scenes carry; it does nothing on its first frame or after.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class SeasonManager : public engine::Script {
 public:
  static void Bind(engine::ClassBinder<SeasonManager>&) {}
};

}  // namespace game
