#pragma once
// SignMatchSpriteTriggerIdentifier: the kind of a sign sprite on the sprite panel.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

enum class TriggerType { Moon = 0, Sun = 1, Sunflower = 2 };

class SignMatchSpriteTriggerIdentifier : public engine::Script {
 public:
  TriggerType triggerType = TriggerType::Moon;

  static void Bind(engine::ClassBinder<SignMatchSpriteTriggerIdentifier>& b) {
    b.Field("triggerType", &SignMatchSpriteTriggerIdentifier::triggerType);
  }
};

}  // namespace game
