/*
 * Keeps the language buttons, the selection mark and the localization's current language in step,
 * then hands over to the loading screen. Enabling the panel only places the mark on the language
 * in use, while a press also changes the language and refreshes the scene's texts. Both go through
 * the same index check. Confirming stores the language, swaps the panels and, on a first launch,
 * sets the static scene name and season index that other screens share.
 */
#include "game/Gameplay/UI/LanguageSelectionPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/ui/Localization.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/AppEventManager.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/UI/UiLook.h"
#include "game/MainMenu/SeasonSelectionPanel.h"

namespace game {

namespace {
constexpr const char* kName = "LanguageSelectionPanel";
}

engine::GameObject* LanguageSelectionPanel::ButtonOrWarn(int index) const {
  // An index outside the list and an empty slot inside it end the same way: a warning and a null
  // that callers must test.
  engine::GameObject* button =
      index >= 0 && index < static_cast<int>(_languageBtn.size()) ? _languageBtn[static_cast<size_t>(index)].Get() : nullptr;
  if (!button) engine::Log::Warning("[{0}] Invalid language index: {1}", kName, index);
  return button;
}

void LanguageSelectionPanel::MarkButton(engine::GameObject* button) {
  // A single mark object moves from button to button, so the previous one needs no clearing. The
  // button must not be null.
  if (engine::GameObject* mark = _selectedSprite.Get()) mark->transform()->SetParent(button->transform(), false);
}

void LanguageSelectionPanel::OnEnable() {
  const int index = engine::Localization::currentLanguageIndex();
  engine::GameObject* button = ButtonOrWarn(index);
  if (!button) return;
  MarkButton(button);
  engine::Log::Info("[{0}] Current Language: {1}, Index: {2}", kName, engine::Localization::currentLanguage(), index);
}

void LanguageSelectionPanel::SelectLanguage(int _languageIndex) {
  // A bad index stops here, before the mark, the language or the sound is touched.
  engine::GameObject* button = ButtonOrWarn(_languageIndex);
  if (!button) return;
  MarkButton(button);
  // The language has to change before the refresh, so that the texts are rebuilt in the new one.
  engine::Localization::SetLanguageByIndex(_languageIndex);
  if (SceneTextLocalization* texts = sceneTextLocalization.Get()) texts->RefreshTexts();
  PlayClickSound();
}

// Confirming without a pick stores the language already in use.
void LanguageSelectionPanel::SaveLanguage() { engine::Localization::SetLanguage(engine::Localization::currentLanguage()); }

void LanguageSelectionPanel::OnCloseLanguageSelectioPanelOnSplash() {
  SaveLanguage();
  if (engine::GameObject* g = _languageSelectionPanel.Get()) g->SetActive(false);
  if (engine::GameObject* g = _loadingScreen.Get()) g->SetActive(true);
  JsonHandler* record = JsonHandler::instance.Get();
  // On later launches, or with no record, the scene name and season index keep the values they
  // already had.
  if (record && record->_gameData.IsFirstLaunch) {
    engine::Log::Info("[LanguageSelectionPanel] First Launch: Directly loading Gameplay via LoadingScreen");
    AppEventManager::ScenetoLoad = AppConstant::GameplayMain;
    engine::Log::Info("SSSSSSSSSSSSSSS={0}", AppEventManager::ScenetoLoad);
    SeasonSelectionPanel::CurrentSeasonIndex = 0;
  }
  // Only the click sound depends on the sound manager; the language and the panel swap are done by
  // this point.
  if (!AudioManager::Instance) {
    engine::Log::Warning("AudioManager instance is null. Cannot play click sound.");
    return;
  }
  PlayClickSound();
}

void LanguageSelectionPanel::EnableCursor() {
  engine::Cursor::SetLockState(engine::CursorLockMode::None);
  engine::Cursor::SetVisible(true);
}

void LanguageSelectionPanel::PlayClickSound() { UiLook::PlayClick(AppConstant::UI_Click_1); }

void LanguageSelectionPanel::Bind(engine::ClassBinder<LanguageSelectionPanel>& b) {
  using P = LanguageSelectionPanel;
  b.Field("sceneTextLocalization", &P::sceneTextLocalization)
      .Field("_loadingScreen", &P::_loadingScreen)
      .Field("_languageBtn", &P::_languageBtn)
      .Field("_selectedSprite", &P::_selectedSprite)
      .Field("_languageSelectionPanel", &P::_languageSelectionPanel)
      .Method("SelectLanguage", &P::SelectLanguage)
      .Method("OnCloseLanguageSelectioPanelOnSplash", &P::OnCloseLanguageSelectioPanelOnSplash)
      .Method("SaveLanguage", &P::SaveLanguage)
      .Method("EnableCursor", &P::EnableCursor);
}

}  // namespace game
