#pragma once
// On the push interaction's controls: their switch-on and switch-off mark the tutorial's grab step.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class PushableActionTutorial : public engine::Script {
 public:
  void OnEnable() override;
  void OnDisable() override;
  static void Bind(engine::ClassBinder<PushableActionTutorial>&) {}
};

}  // namespace game
