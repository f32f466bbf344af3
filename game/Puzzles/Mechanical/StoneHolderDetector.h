#pragma once
// StoneHolderDetector: a weight plate. A stone coming into its volume while the plate is free is
// linked to it (the stone's drop point becomes the plate's) and judged once no carry runs: its
// own stone makes the plate correct and glows 0.75 s later; a wrong one changes nothing. The
// plate holds a stone (`CanHoldStone`) only once a carrier has put one down on it.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/Mechanical/Blocks.h"

namespace game {

class StoneHandler;
class WeightBalancingHandler;

class StoneHolderDetector : public engine::Script {
 public:
  static constexpr float kGlowSeconds = 0.75f;

  engine::Ref<WeightBalancingHandler> weightBalancingHandler;
  Blocks DropPointIndex = Blocks::Block_1;
  engine::Ref<engine::Transform> StoneDropPoint;
  engine::Ref<engine::GameObject> particle;
  bool CanHoldStone = false;
  bool IsCorrectStone = false;
  engine::Ref<StoneHandler> stoneHandler;
  engine::Coroutine checkRoutine;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  // The check of a stone; also started by name by the other stone carrier.
  engine::Routine DoActionOnTriggerEnter(StoneHandler* stone);
  void ReEvaluateCurrentStone();

  static void Bind(engine::ClassBinder<StoneHolderDetector>& b);
};

}  // namespace game
