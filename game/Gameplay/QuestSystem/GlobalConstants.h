#pragma once
// A constant of the task-list family; nothing in the game reads it.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class GlobalConstants : public engine::Script {
 public:
  static constexpr int experienceToLevelUp = 100;
  static void Bind(engine::ClassBinder<GlobalConstants>&) {}
};

}  // namespace game
