#pragma once
// BlockHandler: a block that player 1 can carry, on the block object beside its solid box, its
// rigid body and its renderer. It knows its number, its pick-up triggers (children of the block)
// and how it glows; block buttons and containers match and retire it through it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/Mechanical/Blocks.h"

namespace game {

class BlockHandler : public engine::Script {
 public:
  Blocks blockIndex = Blocks::Block_1;
  engine::Ref<engine::BoxCollider> blockCollider;
  std::vector<engine::Ref<engine::GameObject>> blockPickupTrigger;
  engine::Color beforeMatchBlock{1, 1, 1, 1};
  engine::Color afterMatchBlock{1, 1, 1, 1};
  bool CanCollideWithButton = false;
  engine::Ref<engine::GameObject> IndicatorObject;
  engine::Ref<engine::GameObject> ShapeCompletorParticle;

  void Awake() override;
  void Start() override;
  // Hands the block's current rigid body to each of its pick-up triggers.
  void AssignRigidbody();
  void ChangeBlockEmissionColor(const engine::Color& colour, float duration);
  void CanTriggersEnable(bool enable);

  static void Bind(engine::ClassBinder<BlockHandler>& b);
};

}  // namespace game
