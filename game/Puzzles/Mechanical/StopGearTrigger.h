#pragma once
// StopGearTrigger: a volume that stops a path-following "Stone" in the direction it was going when
// it came in, until a "Pole" passes through or the stone leaves. Other colliders are ignored.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class GearMovementController;

class StopGearTrigger : public engine::Script {
 public:
  bool ShouldTrigger = false;
  bool pathEnable = false;
  engine::Ref<GearMovementController> controller;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  static void Bind(engine::ClassBinder<StopGearTrigger>& b);
};

}  // namespace game
