/*
 * Answers whether the canvas groups on an object and its ancestors let it be interacted with or
 * hit by the pointer. Both questions share one upward walk and differ only in the flag they test.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Walks the enabled groups from go up; stops when `pass` fails or a group ignores its parents.
template <class F>
bool AllGroups(const GameObject* go, F pass) {
  for (const GameObject* g = go; g; g = g->Parent()) {
    bool stop = false;
    for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      // Comes before the ignore flag, so a group that ignores its parents can still refuse for
      // itself.
      if (!pass(*group)) return false;
      stop = stop || group->ignoreParentGroups();
    }
    // Acts only after all groups on this object have been asked.
    if (stop) break;
  }
  // An object without enabled groups, or a null one, is allowed.
  return true;
}
}  // namespace

void CanvasGroup::SetAlpha(float a) { alpha_ = std::clamp(a, 0.f, 1.f); }

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
  return AllGroups(go, [](const CanvasGroup& g) { return g.interactable(); });
}

bool CanvasGroup::AllowsPointer(const GameObject* go) {
  return AllGroups(go, [](const CanvasGroup& g) { return g.blocksRaycasts(); });
}

void CanvasGroup::Bind(ClassBinder<CanvasGroup>& b) {
  b.Field("alpha", &CanvasGroup::alpha_);
  b.Field("interactable", &CanvasGroup::interactable_);
  b.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
  b.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}

}  // namespace engine
