#pragma once
// SortingBox: the number of a box of the sorting puzzle.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class SortingBox : public engine::Script {
 public:
  int boxID = 0;

  static void Bind(engine::ClassBinder<SortingBox>& b) { b.Field("boxID", &SortingBox::boxID); }
};

}  // namespace game
