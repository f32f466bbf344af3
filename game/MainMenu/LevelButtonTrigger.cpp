/*
 * Turns the card under the scroller's centre trigger into the chosen level. The two physics
 * callbacks filter by tag and pass the card's object to HandleTriggerEnter or HandleTriggerExit,
 * which share SetButtonVisuals and SetTextTransparency for the look. The choice leaves this class
 * through the static LevelSelectionManager::currentLevelIndex.
 */
#include "game/MainMenu/LevelButtonTrigger.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/UI/UiLook.h"
#include "game/MainMenu/LevelButtonClickable.h"
#include "game/MainMenu/LevelSelectionManager.h"

namespace game {

namespace {
constexpr float kScaleSeconds = 0.15f;
}

void LevelButtonTrigger::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other && other->gameObject()->CompareTag(CardTag)) HandleTriggerEnter(other->gameObject());
}

void LevelButtonTrigger::OnTriggerExit2D(engine::Collider2D* other) {
  if (other && other->gameObject()->CompareTag(CardTag)) HandleTriggerExit(other->gameObject());
}

void LevelButtonTrigger::HandleTriggerEnter(engine::GameObject* box) {
  UiLook::PlayClick(AppConstant::LevelSlider);
  engine::TransformTweens::Scale(box->transform(), 1.f, kScaleSeconds);
  auto* card = box->GetComponent<LevelButtonClickable>();
  if (!card) {
    // The click and the growth have already happened here; without the component there is no level
    // to choose, so the index and the Play button keep their state.
    engine::Log::Warning("{0} is tagged as a level card but has no card component", box->name());
    return;
  }
  SetButtonVisuals(card, true);
  // The limit itself is playable: with _totalLevelsToShow = 9, card 9 shows the button and card 10
  // hides it. The index below is set in both cases.
  UiLook::SetActive(_playButton, card->LevelCount <= _totalLevelsToShow);
  LevelSelectionManager::currentLevelIndex = card->LevelCount;
  SetTextTransparency(box, 1.f);
}

void LevelButtonTrigger::HandleTriggerExit(engine::GameObject* box) {
  engine::TransformTweens::Scale(box->transform(), 0.75f, kScaleSeconds);
  if (auto* card = box->GetComponent<LevelButtonClickable>()) SetButtonVisuals(card, false);
  // Only the button goes; currentLevelIndex keeps the card that left until another one enters.
  UiLook::SetActive(_playButton, false);
  SetTextTransparency(box, 0.25f);
}

void LevelButtonTrigger::SetButtonVisuals(LevelButtonClickable* buttonHandler, bool isActive) {
  if (!buttonHandler) return;
  const engine::Color lit{1.f, 1.f, 1.f, 1.f};
  // An inactive glow vanishes entirely, while the ornaments and the base card stay faintly visible
  // at 0.35.
  UiLook::SetColor(buttonHandler->CardGlow.Get(), isActive ? lit : engine::Color{1.f, 1.f, 1.f, 0.f});
  const engine::Color card = isActive ? lit : engine::Color{1.f, 1.f, 1.f, 0.35f};
  UiLook::SetColor(buttonHandler->CardOrnaments.Get(), card);
  UiLook::SetColor(buttonHandler->BaseCard.Get(), card);
  // Passing null takes the shiner material off again when the card leaves.
  if (engine::Image* ornaments = buttonHandler->CardOrnaments.Get())
    ornaments->SetMaterial(isActive ? _shinerMaterial.Get() : nullptr);
}

void LevelButtonTrigger::SetTextTransparency(engine::GameObject* box, float alpha) {
  for (engine::Text* text : box->GetComponentsInChildren<engine::Text>()) UiLook::SetAlpha(text, alpha);
}

void LevelButtonTrigger::Bind(engine::ClassBinder<LevelButtonTrigger>& b) {
  b.Field("_playButton", &LevelButtonTrigger::_playButton)
      .Field("_totalLevelsToShow", &LevelButtonTrigger::_totalLevelsToShow)
      .Field("_shinerMaterial", &LevelButtonTrigger::_shinerMaterial);
}

}  // namespace game
