#pragma once
// Writes the localized text of its word id into the text element on its object: when it becomes
// live, when the word id is set, and whenever the language changes while it is live.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class LocalizedText : public Behaviour {
 public:
  int wordId() const { return wordId_; }
  // Sets the word id and refreshes at once.
  void SetWordId(int id);
  void Refresh();

  static void Bind(ClassBinder<LocalizedText>& b);

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;
  void EngineDestroyed() override { EngineDisabled(); }

 private:
  int wordId_ = 0;
  EventHandle subscription_ = 0;
};

}  // namespace engine
