#pragma once
// WeightBalancingHandler: the judge of the weight plates: solved when every plate holds its own
// stone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"

namespace game {

class StoneHolderDetector;

class WeightBalancingHandler : public engine::Script {
 public:
  bool IsPuzzleCompletion = false;
  std::vector<engine::Ref<StoneHolderDetector>> stoneHolderDetector;

  void CheckCompletionPuzzle();

  static void Bind(engine::ClassBinder<WeightBalancingHandler>& b);
};

}  // namespace game
