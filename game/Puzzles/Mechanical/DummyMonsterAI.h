#pragma once
// DummyMonsterAI: the monster's copy in the attack shot. It runs at its target (the statue),
// shows the roll button when 12 away and, at 5, stops and slows the world for the roll.
#include "engine/anim/Animator.h"
#include "engine/character/NavAgent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class DummyMonsterAI : public engine::Script {
 public:
  static constexpr float kAttackDistance = 5.f;
  static constexpr float kShowDistance = 12.f;
  static constexpr float kSlowMotion = 0.3f;

  engine::Ref<engine::Transform> target;
  engine::Ref<engine::NavAgent> agent;
  engine::Ref<engine::Animator> animator;
  bool _canRun = false, _canAttack = false, _canShow = false;

  void OnEnable() override;
  void LateUpdate() override;

  static void Bind(engine::ClassBinder<DummyMonsterAI>& b);
};

}  // namespace game
