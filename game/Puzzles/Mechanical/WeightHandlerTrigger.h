#pragma once
// WeightHandlerTrigger: a platform hanging from a pulley. It counts at most one character and one
// block and drives the pulley by that count 0.5 s after each change ("BoxOpen" for one,
// "PlayerOpen" for two, "Close" for none), showing a crouch volume while exactly one is counted.
// What it counts rides along as its child; whatever leaves is set back at the root, upright. A
// block carried onto it is put down 0.5 s after it arrives and becomes part of the platform 2 s
// later, no longer to be lifted.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class WeightHandlerTrigger : public engine::Script {
 public:
  static constexpr float kAnimationDelay = 0.5f;
  static constexpr float kDropDelay = 0.5f;
  static constexpr float kTakeOverDelay = 2.f;

  engine::Ref<engine::GameObject> Blocker;
  engine::Ref<engine::Animator> _pulleyAnimator;
  int _objectCount = 0;
  int _maxObjects = 2;
  engine::Ref<engine::GameObject> _crouchTrigger;
  engine::Vector3 _singleColliderSize{1.f, 1.f, 1.f};
  engine::Vector3 _singleColliderCenter{0.f, 0.f, 0.f};
  engine::Vector3 _doubleColliderSize{1.f, 1.f, 1.f};
  engine::Vector3 _doubleColliderCenter{0.f, 0.f, 0.f};
  engine::Ref<engine::BoxCollider> _boxcollider;
  std::vector<engine::Ref<engine::BoxCollider>> _boxTriggerHandler;
  std::vector<engine::Ref<engine::GameObject>> activeTriggerObjects;
  bool playerAlreadyPresent = false;
  bool oneBoxStillInside = false;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void UpdateColliderSize(bool isDouble);
  void UpdatePulleyAnimation();
  engine::Routine DelayBoxWork(engine::Ref<engine::GameObject> block);

  static void Bind(engine::ClassBinder<WeightHandlerTrigger>& b);

 private:
  bool AnyTagged(const char* tag) const;
};

}  // namespace game
