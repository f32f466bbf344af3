#pragma once
// TickerText: writes its message into a text element when switched on, marking the writing with
// TextCompletionText for one frame; CompleteTextInstantly ends that at once.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Text.h"

namespace game {

class TickerText : public engine::Script {
 public:
  engine::Ref<engine::Text> uiText;
  std::string message;
  float delay = 0.1f;  // not read
  engine::Ref<engine::GameObject> TextCompletionText;
  bool isTyping = false;
  engine::Coroutine typingCoroutine;

  void OnEnable() override;
  void StartTicker();
  void CompleteTextInstantly();
  engine::Routine DisplayText();

  static void Bind(engine::ClassBinder<TickerText>& b);

 private:
  void Finish();
};

}  // namespace game
