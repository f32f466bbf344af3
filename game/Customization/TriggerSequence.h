#pragma once
// A two-step animator sequence run each time its object is switched on: after `WalkTime` the
// "canWalk" trigger, `IdleTime` later "canIdle" (scaled seconds).
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class TriggerSequence : public engine::Script {
 public:
  engine::Ref<engine::Animator> animator;
  float WalkTime = 0;
  float IdleTime = 0;

  void OnEnable() override { StartCoroutine(Sequence()); }
  engine::Routine Sequence();

  static void Bind(engine::ClassBinder<TriggerSequence>& b) {
    b.Field("animator", &TriggerSequence::animator)
        .Field("WalkTime", &TriggerSequence::WalkTime)
        .Field("IdleTime", &TriggerSequence::IdleTime);
  }
};

}  // namespace game
