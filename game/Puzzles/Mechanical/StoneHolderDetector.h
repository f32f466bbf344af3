#pragma once
// StoneHolderDetector: a weight plate. What the carriers use of it: whether it holds a stone, the
// stone last seen on it, its judge, and the check that runs when a stone is put on it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class WeightBalancingHandler;

class StoneHolderDetector : public engine::Script {
 public:
  engine::Ref<WeightBalancingHandler> weightBalancingHandler;
  int DropPointIndex = 0;
  engine::Ref<engine::Transform> StoneDropPoint;
  engine::Ref<engine::GameObject> particle;
  bool CanHoldStone = false;
  bool IsCorrectStone = false;
  engine::Ref<engine::GameObject> stoneHandler;

  // Waits until no carry is under way, then takes `stone` as the plate's stone.
  engine::Routine DoActionOnTriggerEnter(engine::GameObject* stone);
  void ReEvaluateCurrentStone();

  static void Bind(engine::ClassBinder<StoneHolderDetector>& b);
};

}  // namespace game
