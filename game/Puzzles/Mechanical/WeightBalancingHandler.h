#pragma once
// WeightBalancingHandler: the judge of the weight plates. When every plate holds its own stone the
// stones are retired and a shot raises the base, shows the ladder, opens the doors and switches
// the level's exit on. Nothing latches: a further call while all plates are correct runs the
// shot again.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/tween/TweenClip.h"

namespace game {

class StoneHandler;
class StoneHolderDetector;

class WeightBalancingHandler : public engine::Script {
 public:
  bool IsPuzzleCompletion = false;
  engine::Ref<engine::TweenClip> puzzleBase;
  engine::Ref<engine::GameObject> doorLeft;
  engine::Ref<engine::GameObject> doorRight;
  engine::Ref<engine::GameObject> levelCompletionDoorCamera;
  engine::Ref<engine::GameObject> levelCompletionTrigger;
  engine::Ref<engine::GameObject> ladder;
  std::vector<engine::Ref<StoneHolderDetector>> stoneHolderDetector;
  std::vector<engine::Ref<StoneHandler>> stoneHandlder;

  void CheckCompletionPuzzle();
  engine::Routine OnPuzzleCompletion();
  void TriggerDoorAnimations();
  void FinalizePuzzleCompletion();

  static void Bind(engine::ClassBinder<WeightBalancingHandler>& b);

 private:
  void RetireStoneTriggers();
};

}  // namespace game
