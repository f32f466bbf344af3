/*
 * Copies the current text of a word id into the text element on the same object. While live it
 * holds one language subscription, whose callback refreshes the text.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizedText::SetWordId(int id) {
  wordId_ = id;
  Refresh();
}

void LocalizedText::Refresh() {
  Text* text = GetComponent<Text>();
  if (!text) {
    Log::Warning("[LocalizedText] {0} has no text element", name());
    return;
  }
  text->SetText(Localization::GetText(wordId_));
}

void LocalizedText::EngineEnabled() {
  // A handle of 0 means not subscribed, so enabling twice adds no second listener.
  if (!subscription_) subscription_ = Localization::languageChanged().Subscribe([this](const std::string&) { Refresh(); });
  Refresh();
}

// The callback captures this, so it must be removed before the object goes. Destruction calls this
// too, and the zeroed handle makes a repeat do nothing.
void LocalizedText::EngineDisabled() {
  if (!subscription_) return;
  Localization::StopListening(subscription_);
  subscription_ = 0;
}

void LocalizedText::Bind(ClassBinder<LocalizedText>& b) {
  b.Field("wordId", &LocalizedText::wordId_, {.names = ContentName::Word});
  b.Method("Refresh", &LocalizedText::Refresh);
}

}  // namespace engine
