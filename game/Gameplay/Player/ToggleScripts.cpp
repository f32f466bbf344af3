/*
 * Two lists work together here: disabling fills the saved list from the toggle list, and enabling
 * uses it up. The calls are therefore meant to alternate.
 */
#include "game/Gameplay/Player/ToggleScripts.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {

void ToggleScripts::DisableAllScripts() {
  // A second call in a row finds the scripts already off and saves nothing, so the next
  // EnableAllScripts would turn none of them on.
  previouslyEnabledScripts.clear();
  for (auto& s : scriptsToToggle) {
    engine::Behaviour* b = s.Get();
    if (!b || !b->enabled()) continue;
    previouslyEnabledScripts.push_back(s);
    b->SetEnabled(false);
  }
  engine::Log::Info("Currently enabled scripts have been disabled and their state saved.");
}

void ToggleScripts::EnableAllScripts() {
  for (auto& s : scriptsToToggle) {
    engine::Behaviour* b = s.Get();
    if (!b) continue;
    // Matching is by object identity. A saved script that has since left scriptsToToggle is not
    // turned back on.
    bool saved = std::any_of(previouslyEnabledScripts.begin(), previouslyEnabledScripts.end(),
                             [b](const engine::Ref<engine::Behaviour>& p) { return p.Get() == b; });
    if (saved) b->SetEnabled(true);
  }
  previouslyEnabledScripts.clear();
  engine::Log::Info("Previously enabled scripts have been re-enabled.");
}

void ToggleScripts::Bind(engine::ClassBinder<ToggleScripts>& b) {
  b.Field("scriptsToToggle", &ToggleScripts::scriptsToToggle)
      .Method("DisableAllScripts", &ToggleScripts::DisableAllScripts)
      .Method("EnableAllScripts", &ToggleScripts::EnableAllScripts);
}

}  // namespace game
