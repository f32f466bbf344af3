#pragma once
// PickupDropBase: the carry interaction shared by every carried object: lift it into the
// character's hands, walk with it, put it down at a drop point. A subclass gives the lift's
// animation and hold point (`PerformPickup`) and the put-down (`PerformDrop`).
//
// The component sits on a child of the carried item. The drop runs on the hub, so it completes
// when the item is switched off meanwhile; when the item (and this component with it) is destroyed
// mid-drop, the drop still ends: the switch button comes back and jumping is given back.
// The carry is always recorded on player 1's record: the carried objects are player 1's.
#include "engine/anim/Animator.h"
#include "engine/anim/BodyIK.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Movement/CandleDetectorHandler.h"

namespace game {

class PickupDropBase : public engine::Script {
 public:
  static constexpr float kWalkOnSeconds = 0.5f;
  static constexpr float kDropTweenSeconds = 0.5f;
  static constexpr float kSettleSeconds = 0.5f;
  static constexpr int kFreezeAll = 2 | 4 | 8 | 16 | 32 | 64;

  engine::Ref<engine::GameObject> IndicatorObject;
  engine::Ref<engine::Transform> pickupPoint;
  float positionWeight = 1.f, rotationWeight = 1.f, bendGoalWeight = 1.f;
  engine::Ref<engine::Transform> leftIK, leftElbow, rightIK, rightElbow;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::BoxCollider> boxCollider;
  engine::Ref<engine::Rigidbody> rigid;
  engine::Ref<engine::Transform> overrideDropTarget;
  engine::Ref<engine::Transform> _targetPoint;
  engine::Ref<CandleDetectorHandler> currentDetector;

  void Start() override;
  virtual engine::Routine PerformPickup(engine::Ref<engine::GameObject> player) = 0;
  virtual engine::Routine PerformDrop(engine::Ref<engine::GameObject> player, engine::Ref<engine::BodyIK> playerIK) = 0;

  engine::Routine PickupRoutine(engine::Ref<engine::GameObject> player);
  engine::Routine DropRoutine(engine::GameObject* player);
  void Drop(engine::GameObject* player);
  static void FreezeJumpWhileHolding(engine::GameObject* character, bool isFrozen);
  void SetDropTarget(engine::Ref<engine::Transform> dropTarget, engine::Ref<CandleDetectorHandler> detector);
  void ClearDropTarget();

  // The carried item: this component's parent (none at the root).
  engine::Transform* Item() const { return transform()->parent(); }

  template <class T>
  static void BindBase(engine::ClassBinder<T>& b);

 protected:
  static engine::BodyIK* IKOf(engine::GameObject* character);
};

template <class T>
void PickupDropBase::BindBase(engine::ClassBinder<T>& b) {
  b.Field("IndicatorObject", &T::IndicatorObject)
      .Field("pickupPoint", &T::pickupPoint)
      .Field("positionWeight", &T::positionWeight)
      .Field("rotationWeight", &T::rotationWeight)
      .Field("bendGoalWeight", &T::bendGoalWeight)
      .Field("leftIK", &T::leftIK)
      .Field("leftElbow", &T::leftElbow)
      .Field("rightIK", &T::rightIK)
      .Field("rightElbow", &T::rightElbow)
      .Field("animator", &T::animator)
      .Field("boxCollider", &T::boxCollider)
      .Field("rigid", &T::rigid)
      .Field("overrideDropTarget", &T::overrideDropTarget)
      .Field("_targetPoint", &T::_targetPoint)
      .Field("currentDetector", &T::currentDetector)
      .Method("DropRoutine", &T::DropRoutine)
      .Method("Drop", &T::Drop);
}

}  // namespace game
