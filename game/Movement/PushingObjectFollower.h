#pragma once
// PushingObjectFollower: what the two followers of a push interaction share. Once subscribed
// (OnSubscribeEvent, called from a scene event when an interaction has started), each event of
// the running pushing object turns or moves the follower's two records, the first before the
// second. A follower keeps following every pushing object it subscribed to; when destroyed it
// takes its handlers off all of them.
//
// The derived classes say how they differ: doubled subscriptions, the positive-turn block, the
// clamped euler turn, frozen water, whose input a move reads and the step-start log.
#include <vector>

#include "engine/character/CharacterInput.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Movement/PushingObject.h"
#include "game/Movement/TransformObjectProperties.h"

namespace game {

class PushingObjectFollower : public engine::Script {
 public:
  TransformObjectProperties firstTransformObject;
  TransformObjectProperties secondTransformObject;
  std::vector<engine::Ref<PushingObject>> pushingObjects;
  engine::Ref<PushingObject> currentPushingObject;

  void OnSubscribeEvent();
  // The first running pushing object of the list, made current; none (current kept) otherwise.
  PushingObject* GetPushingObject();

  void HandleObjectRotated(float rotationAmount);
  void HandleObjectMoved(engine::Vector3 movement);
  void RotateTransforms(float amount);
  void MoveTransforms(engine::Vector3 movement);
  void RotateTransform(TransformObjectProperties& record, float amount);
  engine::Routine RotateSmoothly(TransformObjectProperties* record, float input);
  void MoveTransform(TransformObjectProperties& record, engine::Vector3 movement);

  void OnDestroy() override;

  // The handlers currently added to pushing objects (doubles counted).
  int SubscriptionCount() const { return static_cast<int>(subscriptions_.size()); }

 protected:
  virtual bool SubscribesOnce() const = 0;
  virtual bool BlocksPositiveTurns() const = 0;
  virtual bool UsesClampedEuler() const = 0;
  virtual bool FrozenWaterHolds() const = 0;
  // The vertical axis a move reads.
  virtual engine::CharacterInput* MoveInput() const = 0;
  virtual void OnStepStart(const engine::Quaternion& end) = 0;

  template <class T>
  static void BindFollower(engine::ClassBinder<T>& b) {
    using F = PushingObjectFollower;
    b.Field("firstTransformObject", static_cast<TransformObjectProperties T::*>(&F::firstTransformObject))
        .Field("secondTransformObject", static_cast<TransformObjectProperties T::*>(&F::secondTransformObject))
        .Field("pushingObjects", static_cast<std::vector<engine::Ref<PushingObject>> T::*>(&F::pushingObjects))
        .Field("currentPushingObject", static_cast<engine::Ref<PushingObject> T::*>(&F::currentPushingObject))
        .Method("OnSubscribeEvent", static_cast<void (T::*)()>(&F::OnSubscribeEvent));
  }

 private:
  struct Subscription {
    engine::Ref<PushingObject> source;
    engine::EventHandle rotated = 0;
    engine::EventHandle moved = 0;
  };
  void Unsubscribe(const Subscription& s);

  std::vector<Subscription> subscriptions_;
};

}  // namespace game
