#pragma once
// BlockPickUpTrigger: one side of a block from which player 1 lifts it. The carry runs in two
// routines:
//
//   lift (on this trigger, about 1.8 s): switch button off, carry latch (`AppConstant::IsTriggered`)
//   set, player 1's interaction recorded with the drop as its exit, the block's physics settings
//   saved, walk onto `target`, hand IK, "BlockPick", the block parented to the hold point, walk
//   only and no jump, then the block's rigid body removed: it moves as a child of the hand.
//   drop (on the hub, so it ends even when this trigger is switched off, 1.8 s): a rigid body
//   back with the saved settings, the latch cleared, the block let go, 0.8 s of free physics,
//   then frozen in place; jump and switch button back.
//
// A trigger whose body was unset at the lift has no saved settings: the drop keeps the new
// body's own and says so, and still finishes, so the latch and the switch button never stick.
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/ParticleSystem.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class BlockPickUpTrigger : public PuzzleComponent {
 public:
  static constexpr float moveDuration = 0.5f;
  static constexpr float pickupAnimationDelay = 0.8f;
  static constexpr float particleDelay = 0.5f;
  static constexpr int kFreezeAll = 126;

  // The physics settings a carried block had before it was lifted.
  struct RigidbodyState {
    float mass = 1.f;
    float drag = 0.f;
    float angularDrag = 0.05f;
    engine::RigidbodyInterpolation interpolation = engine::RigidbodyInterpolation::None;
    engine::CollisionDetectionMode collisionDetection = engine::CollisionDetectionMode::Discrete;
    int constraints = 0;
    bool useGravity = true;

    explicit RigidbodyState(const engine::Rigidbody& body);
    void ApplyTo(engine::Rigidbody& body) const;
  };

  engine::Ref<engine::Transform> target;
  float positionWeight = 1.f;
  float rotationWeight = 1.f;
  float bendGoalWeight = 1.f;
  engine::Ref<engine::Transform> leftIK;
  engine::Ref<engine::Transform> leftElbow;
  engine::Ref<engine::Transform> rightIK;
  engine::Ref<engine::Transform> rightElbow;
  engine::Vector3 transformRotation{0.f, 0.f, 0.f};
  engine::Ref<engine::Animator> _anim;
  engine::Ref<engine::BoxCollider> _boxCollider;
  engine::Ref<engine::Rigidbody> _rigidbody;
  engine::Ref<engine::ParticleSystem> _blockDropParticleSystem;
  bool _hasParentNull = false;
  std::optional<RigidbodyState> rigid;

  void Start() override;
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  void DropBlock(engine::GameObject* player);
  static void FreezJumpWhileBoxinHand(engine::GameObject* character, bool on);

  engine::Routine PickUp(engine::Ref<engine::GameObject> player);
  static engine::Routine Drop(engine::Ref<BlockPickUpTrigger> self, engine::Ref<engine::GameObject> player);

  static void Bind(engine::ClassBinder<BlockPickUpTrigger>& b);

 private:
  engine::GameObject* Block() const;
};

}  // namespace game
