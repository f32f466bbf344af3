#pragma once
// One statue of the pillar row: its model (with the animator), the deadly volume under its arm
// and the pose it stands in (0 "Reverse", 1 "Hand Up", 2 "Hand Down").
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

struct StatueData {
  std::string StatueName;
  engine::Ref<engine::GameObject> StatueModel;
  engine::Ref<engine::GameObject> DeathCollider;
  int StatueAnimationIndex = 0;
  engine::Coroutine deathRoutine;  // the pending arm of "Hand Down"; not saved

  static void Bind(engine::ClassBinder<StatueData>& b);
};

}  // namespace game
