#pragma once
// CandleDetectorHandler: a place that offers a carried object inside its volume a better drop
// point. A drop onto it switches its box off until the object is lifted again.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class PickupDropBase;

class CandleDetectorHandler : public engine::Script {
 public:
  engine::Ref<engine::Transform> _targetPoint;
  engine::Ref<engine::GameObject> _particleEffect;
  engine::Ref<PickupDropBase> _currentPickup;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void ShowEffect(bool active);
  void DisableDetector(PickupDropBase* placedPickup);
  void EnableDetector();

  static void Bind(engine::ClassBinder<CandleDetectorHandler>& b);
};

}  // namespace game
