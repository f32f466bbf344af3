/*
 * Hides or shows a group of on-screen controls by changing their alpha alone; no object is
 * switched off. A click on the main button flips isHidden, and ToggleVisibility then passes one
 * alpha to the buttons, the texts and both looks of the joysticks and touch buttons.
 */
#include "game/Gameplay/UI/ToggleUIButtonVisibility.h"

namespace game {

namespace {

void SetLookAlpha(engine::ControlSprite& look, float alpha) {
  if (look.isSet()) look.color.a = alpha;
}

template <class G>
void SetGraphicAlpha(const std::vector<engine::Ref<G>>& graphics, float alpha) {
  for (const auto& ref : graphics) {
    if (G* g = ref.Get()) {
      // The colour is read, changed and written back whole, so the tint survives the toggle.
      engine::Color c = g->color();
      c.a = alpha;
      g->SetColor(c);
    }
  }
}

}  // namespace

void ToggleUIButtonVisibility::Start() {
  if (engine::Button* button = mainToggleButton.Get()) button->onClick.AddListener([this] { ToggleVisibility(); });
}

void ToggleUIButtonVisibility::ToggleVisibility() {
  // The flip comes first, so the alpha follows the new state: turning isHidden true gives 0.
  isHidden = !isHidden;
  const float alpha = isHidden ? 0.f : 1.f;
  SetGraphicAlpha(uiButtons, alpha);
  SetGraphicAlpha(uiText, alpha);
  // Joysticks and touch buttons both keep their two looks in `neutral` and `pressed`.
  for (const auto& list : {&joystickSprites, &touchButtonSprites}) {
    for (const auto& ref : *list) {
      // Empty list entries are skipped.
      if (engine::ControlSpriteAnimator* look = ref.Get()) {
        SetLookAlpha(look->neutral, alpha);
        SetLookAlpha(look->pressed, alpha);
      }
    }
  }
}

void ToggleUIButtonVisibility::Bind(engine::ClassBinder<ToggleUIButtonVisibility>& b) {
  using T = ToggleUIButtonVisibility;
  b.Field("mainToggleButton", &T::mainToggleButton)
      .Field("uiButtons", &T::uiButtons)
      .Field("uiText", &T::uiText)
      .Field("joystickSprites", &T::joystickSprites)
      .Field("touchButtonSprites", &T::touchButtonSprites)
      .Method("ToggleVisibility", &T::ToggleVisibility);
}

}  // namespace game
