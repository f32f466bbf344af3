/*
 * Fills the level cards from the saved record and takes the player from the Play button to the
 * loading screen. Enabling the panel turns on the menu camera and the scroller of the season
 * chosen in SeasonSelectionPanel; Start then writes the card texts and reports the screen.
 * OnLevelPlay hands ProceedToGame to the menu manager, which saves, switches panels and later asks
 * for an interstitial. The health methods work on the same saved record and write it back through
 * JsonHandler.
 */
#include "game/MainMenu/LevelSelectionPanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/UI/UiLook.h"
#include "game/MainMenu/MainMenuStateManager.h"
#include "game/MainMenu/SeasonSelectionPanel.h"
#include "game/Services/Ads/AdManager.h"
#include "game/Services/Analytics/FirebaseFunnel.h"

namespace game {

namespace {

// MainMenuPanel turns on this same camera object, so the title and level panels share one view;
// without a menu manager nothing happens.
void SetMenuCamera(bool on) {
  if (MainMenuStateManager* menu = MainMenuStateManager::instance.Get()) UiLook::SetActive(menu->MainMenuVirtualCamera, on);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

void LevelSelectionPanel::OnEnable() {
  UIBaseState::OnEnable();
  SetMenuCamera(true);
  ActivateSelectedSeason();
}

void LevelSelectionPanel::OnDisable() {
  UIBaseState::OnDisable();
  SetMenuCamera(false);
}

void LevelSelectionPanel::Start() {
  CheckLevelsStatus();
  StartCoroutine(DelayedFirebaseEvent("Screen_LevelSelection"));
}

void LevelSelectionPanel::ActivateSelectedSeason() {
  // At most one scroller ends up active. If the season index has no entry in the list, they are
  // all switched off.
  for (int k = 0; k < static_cast<int>(SeasonScroller.size()); ++k)
    UiLook::SetActive(SeasonScroller[static_cast<size_t>(k)], k == SeasonSelectionPanel::CurrentSeasonIndex);
}

void LevelSelectionPanel::CheckLevelsStatus() {
  JsonHandler* record = JsonHandler::instance.Get();
  if (!record) {
    engine::Log::Warning("No saved record: the level cards stay as they are");
    return;
  }
  const int n = record->_gameData.totalUnlockLevel;
  for (int i = 0; i < static_cast<int>(SelectedLevelData.size()); ++i) {
    LevelData& level = SelectedLevelData[static_cast<size_t>(i)];
    // The saved number is itself an open index: with n = 4, cards 0 to 4 get their number and
    // description, and card 5 onwards gets "?" and the asterisks.
    level._isLevelUnlock = i <= n;
    if (!level._isLevelUnlock) {
      SetText(level.levelNumberText, "?");
      SetText(level.levelDescriptionText, LockedDescription);
      continue;
    }
    SetText(level.levelNumberText, level.levelNumber);
    engine::Text* description = level.levelDescriptionText.Get();
    if (!description) continue;
    auto* words = description->GetComponent<engine::LocalizedText>();
    // The text is fetched again through the word id because an earlier pass may have overwritten
    // it with the asterisks. An open card without a LocalizedText shows the asterisks as well.
    description->SetText(words ? engine::Localization::GetText(words->wordId()) : LockedDescription);
  }
}

void LevelSelectionPanel::OnLevelPlay() {
  // Run on the menu manager: this panel is switched off on the way.
  if (MainMenuStateManager* menu = MainMenuStateManager::instance.Get()) menu->StartCoroutine(ProceedToGame());
}

// Although a member of the panel, this runs on the menu manager and outlasts the panel's
// switch-off. It touches no panel fields, and code added after the wait should keep to that.
engine::Routine LevelSelectionPanel::ProceedToGame() {
  // Progress is saved before the screen changes; with no record the game still proceeds.
  if (JsonHandler* record = JsonHandler::instance.Get()) {
    record->SaveLevelSystemData();
    record->SaveJsonData();
  }
  if (MainMenuStateManager* menu = MainMenuStateManager::instance.Get()) menu->SwitchToLoadingScreen();
  FirebaseFunnel::Ui_Interaction("Button_Play");
  // The loading screen gets half a second before the ad is requested. The manager's Start loads an
  // ad for this same placement in advance.
  co_await engine::WaitForSeconds(0.5f);
  if (AdManager* ads = AdManager::instance.Get()) ads->ShowInterstitialAd(InterstitialPlacement::LevelStartPlayButton);
}

void LevelSelectionPanel::SendFirebaseEventSafe(const std::string& eventName) {
  StartCoroutine(DelayedFirebaseEvent(eventName));
}

// The name is taken by value so that the coroutine keeps its own copy. A reference could dangle by
// the next frame, since SendFirebaseEventSafe only borrows its caller's string.
engine::Routine LevelSelectionPanel::DelayedFirebaseEvent(std::string eventName) {
  co_await engine::NextFrame();
  FirebaseFunnel::Ui_Interaction(eventName);
}

void LevelSelectionPanel::StartLevel() {
  JsonHandler* record = JsonHandler::instance.Get();
  if (!record) return;
  const Currency* health = record->_gameData.GetInventory(Currency::currencyType::Health);
  // The record is written only when at least one Health is left; the count itself is not changed
  // here.
  if (health && health->Count() > 0) record->SaveJsonData();
}

void LevelSelectionPanel::RefilHealth() {
  JsonHandler* record = JsonHandler::instance.Get();
  Currency* health = record ? record->_gameData.GetInventory(Currency::currencyType::Health) : nullptr;
  // Returning here leaves the refill panel open, as it is closed only after a refill has been
  // saved.
  if (!health) {
    engine::Log::Warning("No Health currency in the saved record to refill");
    return;
  }
  // Five is added to what is there, so a count of 2 asks for 7.
  health->SetCount(health->Count() + 5);
  record->SaveJsonData();
  CloseRefilHealthPanel();
}

void LevelSelectionPanel::CloseRefilHealthPanel() { UiLook::SetActive(_refilHealthPanel, false); }

void LevelSelectionPanel::PlaySound(const std::string& sound) { UiLook::PlayClick(sound); }

void LevelData::Bind(engine::ClassBinder<LevelData>& b) {
  b.Field("levelNumber", &LevelData::levelNumber)
      .Field("levelTitleName", &LevelData::levelTitleName)
      .Field("levelNumberText", &LevelData::levelNumberText)
      .Field("levelDescriptionText", &LevelData::levelDescriptionText)
      .Field("totalEnergyCount", &LevelData::totalEnergyCount)
      .Field("levelRenderingSprite", &LevelData::levelRenderingSprite)
      .Field("virtualCamera", &LevelData::virtualCamera)
      .Field("_isLevelUnlock", &LevelData::_isLevelUnlock);
}

void LevelSelectionPanel::Bind(engine::ClassBinder<LevelSelectionPanel>& b) {
  using P = LevelSelectionPanel;
  // Base brings in the bindings of UIBaseState, so the fields below are just the panel's own.
  b.Base<UIBaseState>()
      .Field("_refilHealthPanel", &P::_refilHealthPanel)
      .Field("SeasonScroller", &P::SeasonScroller)
      .Field("SelectedLevelData", &P::SelectedLevelData)
      .Method("OnLevelPlay", &P::OnLevelPlay)
      .Method("CheckLevelsStatus", &P::CheckLevelsStatus)
      .Method("ActivateSelectedSeason", &P::ActivateSelectedSeason)
      .Method("SendFirebaseEventSafe", &P::SendFirebaseEventSafe)
      .Method("StartLevel", &P::StartLevel)
      .Method("RefilHealth", &P::RefilHealth)
      .Method("CloseRefilHealthPanel", &P::CloseRefilHealthPanel)
      .Method("ShowRewardedAd", &P::ShowRewardedAd)
      .Method("PlaySound", &P::PlaySound);
}

}  // namespace game
