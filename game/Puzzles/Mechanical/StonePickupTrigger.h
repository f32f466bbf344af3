#pragma once
// StonePickupTrigger: the carry of a numbered stone by player 1, the block carry with these
// differences: the stone keeps its rigid body (frozen while carried, rotation-frozen when let
// go), no settings are saved, its own volume stays on, and a drop over a plate puts the stone on
// the plate's drop point and lets the plate judge it.
//
// A drop over a plate that already holds a stone is refused: the stone stays in the hands and
// the carry goes on (ending the carry there would leave the stone hanging from the hand for good).
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class StoneHolderDetector;

class StonePickupTrigger : public PuzzleComponent {
 public:
  static constexpr float kMoveSeconds = 0.5f;
  static constexpr float kLiftSeconds = 0.8f;
  static constexpr float kStepSeconds = 0.5f;
  static constexpr int kFreezeAll = 126;
  static constexpr int kPositionFree = ~14;  // every rotation axis stays frozen

  engine::Ref<engine::Transform> pickupPoint;
  float positionWeight = 1.f;
  float rotationWeight = 1.f;
  float bendGoalWeight = 1.f;
  engine::Ref<engine::Transform> StoneDropPoint;
  engine::Ref<engine::Transform> leftIK;
  engine::Ref<engine::Transform> leftElbow;
  engine::Ref<engine::Transform> rightIK;
  engine::Ref<engine::Transform> rightElbow;
  engine::Vector3 transformRotation{0.f, 0.f, 0.f};
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::BoxCollider> boxCollider;
  engine::Ref<engine::Rigidbody> rigid;
  bool IsStoneDroppedOnPlate = false;
  engine::Ref<StoneHolderDetector> HolderDetector;
  int StoneIndex = 0;

  void Start() override;
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  void DropStone(engine::GameObject* player);
  static void FreezeJumpWhileHoldingStone(engine::GameObject* character, bool on);

  engine::Routine PickUp(engine::Ref<engine::GameObject> player);
  static engine::Routine Drop(engine::Ref<StonePickupTrigger> self, engine::Ref<engine::GameObject> player);

  static void Bind(engine::ClassBinder<StonePickupTrigger>& b);

 private:
  engine::GameObject* Stone() const;
  bool OverHoldingPlate() const;
};

}  // namespace game
