#pragma once
// ShadowFollower: a scene marker with a duration and a target; it has no behaviour of its own.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class ShadowFollower : public engine::Script {
 public:
  float duration = 0.f;
  engine::Ref<engine::GameObject> targetObject;

  static void Bind(engine::ClassBinder<ShadowFollower>& b) {
    b.Field("duration", &ShadowFollower::duration).Field("targetObject", &ShadowFollower::targetObject);
  }
};

}  // namespace game
