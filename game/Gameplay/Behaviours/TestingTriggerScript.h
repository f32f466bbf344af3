#pragma once
// TestingTriggerScript: a diagnostic volume that logs "A" or "B" when an entering collider's box
// overlaps the box of collider `a` or `b` (touching counts).
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class TestingTriggerScript : public engine::Script {
 public:
  engine::Ref<engine::Collider> a;
  engine::Ref<engine::Collider> b;

  void OnTriggerEnter(engine::Collider* other) override;

  static void Bind(engine::ClassBinder<TestingTriggerScript>& binder) {
    binder.Field("a", &TestingTriggerScript::a).Field("b", &TestingTriggerScript::b);
  }
};

}  // namespace game
