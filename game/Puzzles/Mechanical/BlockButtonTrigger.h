#pragma once
// BlockButtonTrigger: a floor plate of a light tower that accepts one block. The block must be
// put down in the plate's volume: a block passing over it in the hands is matched only once it
// is set down there (matching a carried block would retire its triggers mid-carry, so the carry
// could never end). A match glows plate and block, locks the block after 1 s, retires its
// pick-up triggers and asks the tower whether every plate now holds its block.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/Material.h"
#include "game/Puzzles/Mechanical/Blocks.h"

namespace game {

class BlockHandler;
class LightTowerHandler;

class BlockButtonTrigger : public engine::Script {
 public:
  static constexpr float kLockSeconds = 1.f;
  static constexpr float kEffectSeconds = 1.5f;

  engine::Ref<LightTowerHandler> lightTowerHandler;
  Blocks blockIndex = Blocks::Block_1;
  bool canBlockMatch = false;
  engine::Color beforeMatchBlock{1, 1, 1, 1};
  engine::Color afterMatchBlock{1, 1, 1, 1};
  engine::Ref<engine::Material> material;
  engine::Ref<engine::GameObject> ShapeCompletorParticle;

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  void ChangeEmissionColor(const engine::Color& colour, float duration);
  engine::Routine DisableBoxMovement(engine::Ref<BlockHandler> block);
  engine::Routine ShapeCompletorEffect(engine::Ref<BlockHandler> block);
  static void FreezJumpWhileBoxinHand(engine::GameObject* character, bool on);

  static void Bind(engine::ClassBinder<BlockButtonTrigger>& b);

 private:
  BlockHandler* Matching(engine::Collider* other) const;
  void Match(BlockHandler* block);
  // Blocks of this plate's number that came in still carried.
  std::vector<engine::Ref<BlockHandler>> waiting_;
};

}  // namespace game
