#pragma once
// Switches a character's control components off while the other character is controlled, and
// back on: exactly those it switched off, so a component that was already off stays off.
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class ToggleScripts : public engine::Script {
 public:
  std::vector<engine::Ref<engine::Behaviour>> scriptsToToggle;
  std::vector<engine::Ref<engine::Behaviour>> previouslyEnabledScripts;

  void DisableAllScripts();
  void EnableAllScripts();

  static void Bind(engine::ClassBinder<ToggleScripts>& b);
};

}  // namespace game
