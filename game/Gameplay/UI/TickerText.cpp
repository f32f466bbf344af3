/*
 * Sets the whole message in one go and holds isTyping and the mark on until the next frame, when
 * the coroutine clears both. StartTicker begins that run, and CompleteTextInstantly cuts it short
 * and reaches the same end state through Finish.
 */
#include "game/Gameplay/UI/TickerText.h"

namespace game {

void TickerText::OnEnable() {
  if (uiText) StartTicker();
}

void TickerText::StartTicker() {
  // Stopping the earlier run first keeps its clean-up from hiding the mark of the new one.
  if (typingCoroutine) StopCoroutine(typingCoroutine);
  typingCoroutine = StartCoroutine(DisplayText());
}

engine::Routine TickerText::DisplayText() {
  if (engine::GameObject* mark = TextCompletionText.Get()) mark->SetActive(true);
  isTyping = true;
  if (engine::Text* text = uiText.Get()) text->SetText(message);
  co_await engine::NextFrame();
  isTyping = false;
  if (engine::GameObject* mark = TextCompletionText.Get()) mark->SetActive(false);
}

void TickerText::Finish() {
  if (engine::Text* text = uiText.Get()) text->SetText(message);
  isTyping = false;
  if (engine::GameObject* mark = TextCompletionText.Get()) mark->SetActive(false);
}

void TickerText::CompleteTextInstantly() {
  if (!isTyping) return;
  // A stopped coroutine never reaches the lines after its wait, so Finish has to clear the flag
  // and the mark.
  if (typingCoroutine) StopCoroutine(typingCoroutine);
  typingCoroutine = {};
  Finish();
}

void TickerText::Bind(engine::ClassBinder<TickerText>& b) {
  b.Field("uiText", &TickerText::uiText)
      .Field("message", &TickerText::message)
      .Field("delay", &TickerText::delay)
      .Field("TextCompletionText", &TickerText::TextCompletionText)
      .Method("StartTicker", &TickerText::StartTicker)
      .Method("CompleteTextInstantly", &TickerText::CompleteTextInstantly)
      .Method("DisplayText", &TickerText::DisplayText);
}

}  // namespace game
