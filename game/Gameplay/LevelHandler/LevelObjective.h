#pragma once
// One line of a level's objective text. Nothing reads it yet; levels carry it as data.
#include <string>

#include "engine/reflect/ClassBinder.h"

namespace game {

class LevelObjective {
 public:
  std::string objective = "Dummy Text";

  static void Bind(engine::ClassBinder<LevelObjective>& b);
};

}  // namespace game
