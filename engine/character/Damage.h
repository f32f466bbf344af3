#pragma once
// What one hit does to a character: how much health it takes and who dealt it.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

struct Damage {
  float damageValue = 0.f;
  Ref<GameObject> sender;  // set when the damage is dealt, not saved with a scene

  Damage() = default;
  explicit Damage(float value, GameObject* from = nullptr) : damageValue(value), sender(from) {}

  static void Bind(ClassBinder<Damage>& b) { b.Field("damageValue", &Damage::damageValue); }
};

}  // namespace engine
