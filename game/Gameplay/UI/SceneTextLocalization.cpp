/*
 * Looks up the word id of each listed entry and writes the result to the Text on the same object.
 * An empty list, a null entry or a missing Text gives a warning, and one bad entry does not stop
 * the rest.
 */
#include "game/Gameplay/UI/SceneTextLocalization.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace game {

void SceneTextLocalization::RefreshTexts() {
  if (texts.empty()) {
    engine::Log::Warning("[SceneTextLocalization] No text components assigned.");
    return;
  }
  for (auto& entry : texts) {
    engine::LocalizedText* localized = entry.Get();
    if (!localized) {
      engine::Log::Warning("[SceneTextLocalization] Null entry found in texts array.");
      continue;
    }
    engine::Text* text = localized->GetComponent<engine::Text>();
    if (!text) {
      engine::Log::Warning("[SceneTextLocalization] {0} has no text component to write.", localized->gameObject()->name());
      continue;
    }
    // The id is read again on each refresh, so repeated calls are harmless.
    text->SetText(engine::Localization::GetText(localized->wordId()));
  }
}

void SceneTextLocalization::Bind(engine::ClassBinder<SceneTextLocalization>& b) {
  b.Field("texts", &SceneTextLocalization::texts).Method("RefreshTexts", &SceneTextLocalization::RefreshTexts);
}

}  // namespace game
