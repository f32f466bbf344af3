#pragma once
// CountIndex: the number a roller's marker stands for.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class CountIndex : public engine::Script {
 public:
  int CountNumber = 0;

  static void Bind(engine::ClassBinder<CountIndex>& b) { b.Field("CountNumber", &CountIndex::CountNumber); }
};

}  // namespace game
