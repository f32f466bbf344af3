/*
 * Runs the pause panel's buttons, passing sounds, banner and outro to LevelPanelSupport and screen
 * changes to the GameplayUIStateManager returned by Screen(). Enabling the panel puts the small
 * banner up and disabling it takes it down, so a handler that wants the banner to outlast the
 * panel asks for it again as its last step.
 */
#include "game/Gameplay/UI/PausePanel.h"

#include "engine/core/Time.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/AppEventManager.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Gameplay/UI/LevelPanelSupport.h"
#include "game/Services/Analytics/FirebaseFunnel.h"
#include "game/Services/Ads/AdManager.h"

namespace game {

void PausePanel::OnEnable() {
  UIBaseState::OnEnable();
  LevelPanelSupport::SetSmallBanner(true);
  if (AdManager* ads = AdManager::instance.Get()) ads->ShowInterstitialAd(InterstitialPlacement::PausePanelButtons);
}

void PausePanel::OnDisable() {
  UIBaseState::OnDisable();
  LevelPanelSupport::SetSmallBanner(false);
}

void PausePanel::PlaySound(const std::string& str) { LevelPanelSupport::PlaySound(str); }

void PausePanel::OpenSettingsTab(int tab) {
  PlaySound(AppConstant::UI_Click_2);
  GameplayUIStateManager* ui = Screen();
  if (ui) {
    ui->SwitchSettingsUI();
    // The tab is chosen after the switch because SettingsPanel::OnEnable selects tab 0; in the
    // other order a request for tab 2 would be lost when the panel comes on.
    if (SettingsPanel* settings = ui->settingPanel.Get()) settings->SetSettingToggleItem(tab);
  }
  AppEventManager::SetWaterFreezeState(false);
}

void PausePanel::OnSettingButtonClick() {
  OpenSettingsTab(0);
  // Comes last so that a hide from OnDisable during the screen switch does not win.
  LevelPanelSupport::SetSmallBanner(true);
}

void PausePanel::OnSettingHelpButtonClick() { OpenSettingsTab(2); }

void PausePanel::OnRestartButtonClicked() {
  PlaySound(AppConstant::UI_Click_2);
  // The pause left the clock stopped; it has to run again before the loading screen takes over.
  engine::Time::SetTimeScale(1.f);
  if (GameplayUIStateManager* ui = Screen()) ui->SwitchToLoadingScreen(AppConstant::GameplayMain);
  LevelPanelSupport::PlayOutro(this);
  FirebaseFunnel::Level_Restart(LevelPanelSupport::LevelNumber(), LevelPanelSupport::Variant());
  AppEventManager::SetWaterFreezeState(false);
}

void PausePanel::OnExitButtonClicked() {
  PlaySound(AppConstant::UI_Click_2);
  engine::Time::SetTimeScale(1.f);
  LevelPanelSupport::PlayOutro(this);
  if (GameplayUIStateManager* ui = Screen()) ui->SwitchToLoadingScreen(AppConstant::MainMenu);
  AppEventManager::SetWaterFreezeState(false);
  LevelPanelSupport::SetSmallBanner(true);
}

// Unlike restart and exit, this leaves the time scale alone here and gives control back through
// the hub.
void PausePanel::ClosePausePanel() {
  LevelPanelSupport::PlayOutro(this);
  PlaySound(AppConstant::UI_Click_1);
  if (FiniteStateHandler* hub = FiniteStateHandler::instance.Get()) hub->OnClickPlayerControlEnable();
}

void PausePanel::Bind(engine::ClassBinder<PausePanel>& b) {
  b.Base<UIBaseState>()
      .Method("OnSettingButtonClick", &PausePanel::OnSettingButtonClick)
      .Method("OnSettingHelpButtonClick", &PausePanel::OnSettingHelpButtonClick)
      .Method("OnRestartButtonClicked", &PausePanel::OnRestartButtonClicked)
      .Method("OnExitButtonClicked", &PausePanel::OnExitButtonClicked)
      .Method("ClosePausePanel", &PausePanel::ClosePausePanel)
      .Method("PlaySound", &PausePanel::PlaySound);
}

}  // namespace game
