#pragma once
// SpearTriggerHandler: one spear. Fired, it rises to its height; a player it touches carries it
// stuck in the spine for 2 s; a reset drops it back at once.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/tween/Tween.h"

namespace game {

class SpearTriggerHandler : public engine::Script {
 public:
  static constexpr float kStuckSeconds = 2.f;

  float _moveTo = 23.5f;
  float _time = 0.5f;
  float _timeStop = 0.01f;
  engine::Ref<engine::Transform> _spearParent;
  engine::Tween tween;
  engine::Vector3 spearInjectValue{0.5f, 0.f, 0.f};

  void launchSpear();
  void ResetSpear();
  void OnTriggerEnter(engine::Collider* other) override;

  static void Bind(engine::ClassBinder<SpearTriggerHandler>& b);

 private:
  engine::Routine Impale(engine::Ref<engine::GameObject> player);
};

}  // namespace game
