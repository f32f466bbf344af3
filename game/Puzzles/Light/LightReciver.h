#pragma once
// LightReciver: a receiver stone; the statue beam marks it while a segment touches it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class LightReflectionCountainer;

class LightReciver : public engine::Script {
 public:
  engine::Ref<LightReflectionCountainer> ReflectionCountainer;
  bool CanRecivedLight = false;

  static void Bind(engine::ClassBinder<LightReciver>& b);
};

}  // namespace game
