#pragma once
// RotatingLightRecieverHandler: a receiver swept by the rotating light; its ray shows what it got.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class RotatingLightRecieverHandler : public engine::Script {
 public:
  engine::Ref<engine::GameObject> ray;

  static void Bind(engine::ClassBinder<RotatingLightRecieverHandler>& b) {
    b.Field("ray", &RotatingLightRecieverHandler::ray);
  }
};

}  // namespace game
