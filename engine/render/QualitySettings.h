#pragma once
// Quality levels by index (names from the project), the current level, and the shadow setting.
#include <string>
#include <vector>

#include "engine/render/RenderState.h"

namespace engine {

class QualitySettings {
 public:
  static const std::vector<std::string>& names();
  static int count();
  static int GetQualityLevel();
  // An index outside the list is refused with a warning.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
  // Whether the change that set the current level applied the expensive changes.
  static bool expensiveChangesApplied();

  static ShadowQuality shadows();
  static void SetShadows(ShadowQuality q);
};

}  // namespace engine
