/*
 * A static front for the quality fields of RenderState: it keeps nothing itself, so its values
 * start afresh with each run.
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/Log.h"

namespace engine {

const std::vector<std::string>& QualitySettings::names() { return RenderState::Get().qualityNames; }

int QualitySettings::count() { return static_cast<int>(names().size()); }

int QualitySettings::GetQualityLevel() { return RenderState::Get().qualityLevel; }

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
  RenderState& s = RenderState::Get();
  // A refused index leaves both the level and the expensive-changes flag as they were. With four
  // names, index 4 is refused and the warning gives the range 0..3.
  if (index < 0 || index >= count()) {
    Log::Warning("Quality level {0} is out of range (0..{1})", index, count() - 1);
    return;
  }
  s.qualityLevel = index;
  s.expensiveChangesApplied = applyExpensiveChanges;
}

bool QualitySettings::expensiveChangesApplied() { return RenderState::Get().expensiveChangesApplied; }

ShadowQuality QualitySettings::shadows() { return RenderState::Get().shadows; }

void QualitySettings::SetShadows(ShadowQuality q) { RenderState::Get().shadows = q; }

}  // namespace engine
