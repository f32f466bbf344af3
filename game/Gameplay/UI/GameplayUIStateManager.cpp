/*
 * Switches the gameplay screen between its panels, with one current panel and one state name at a
 * time. Most switches hide the shared controls and call ChangeState, which hides the old panel,
 * shows the new one and usually records it as the last state. `lastplayerControl` is kept apart
 * from that record, and EnablePlayerUI uses it to get back from a pause, the book or a cutscene to
 * the character in control. Pausing stops game time, and EnablePlayerUI or the loading screen
 * starts it again.
 */
#include "game/Gameplay/UI/GameplayUIStateManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/PostEffectVolume.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/AppEventManager.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Gameplay/Utilities.h"
#include "game/MainMenu/LevelSelectionManager.h"
#include "game/MainMenu/SeasonSelectionPanel.h"
#include "game/Services/Analytics/FirebaseFunnel.h"
#include "game/Services/Startup/SceneLoader.h"

namespace game {

namespace {

AudioManager* Audio() { return AudioManager::Instance.Get(); }

void PlaySoundEffect(const char* name) {
  if (AudioManager* a = Audio()) a->PlaySound(name, AudioSourceType::Sound, false, 1.f, 1.f);
}

// These are the two states in which a character is steered; SaveState uses the test to bring the
// shared controls back.
bool IsControlState(GameplayUIEnum s) {
  return s == GameplayUIEnum::Player1Control || s == GameplayUIEnum::Player2Control;
}

}  // namespace

// The flag belongs to AppConstant, not to this object, so it would carry its value over from an
// earlier level if it were not cleared here.
void GameplayUIStateManager::Start() {
  AdjustSettingValues();
  AppConstant::IsLevelCompletorButton = false;
}

// The shared controls sit beside the current panel and are not a state of their own. ChangeState
// therefore never hides them, and each switch to a full screen has to do so itself.
void GameplayUIStateManager::HideGameplayPanel() {
  if (GamePlayPanel* p = gameplayUIPanel.Get()) p->Hide(true);
}

void GameplayUIStateManager::SwitchPausePanelUI() {
  HideGameplayPanel();
  ChangeState(PausePanel.Get(), GameplayUIEnum::PausePanel, false);
  // Only the pause switch stops time. Settings and the hint book leave the time scale alone, so
  // settings opened from the pause panel stay paused.
  engine::Time::SetTimeScale(0.f);
}

void GameplayUIStateManager::SwitchHintSystemUI() {
  HideGameplayPanel();
  ChangeState(HintSystemUIPanel.Get(), GameplayUIEnum::HintSystemUI, false);
}

void GameplayUIStateManager::SwitchSettingsUI() {
  HideGameplayPanel();
  ChangeState(settingPanel.Get(), GameplayUIEnum::SettingPanelUI, false);
}

void GameplayUIStateManager::SwitchCutSceneUI() {
  HideGameplayPanel();
  ChangeState(cutscenePanel.Get(), GameplayUIEnum::PlaycutSceneUI, false);
}

void GameplayUIStateManager::EnableTunnelUI() {
  HideGameplayPanel();
  ChangeState(tunnelUIPanel.Get(), GameplayUIEnum::TunnelPanelUI, false);
}

void GameplayUIStateManager::SwitchSignMatchUIPanel() {
  HideGameplayPanel();
  ChangeState(signMatchUIPanel.Get(), GameplayUIEnum::signMatchUIPanel, false);
}

void GameplayUIStateManager::SwitchWastedCutSceneUI() {
  HideGameplayPanel();
  ChangeState(wastedCutsceneUIPanel.Get(), GameplayUIEnum::WastedcutSceneUI, false);
}

void GameplayUIStateManager::SwitchLevelCompletionUI() {
  PlaySoundEffect(AppConstant::TaskDoneCorrectly);
  if (AudioManager* a = Audio()) a->FadeAudioSource(AudioSourceType::Music, 0.f);
  HideGameplayPanel();
  ChangeState(levelCompletionPanel.Get(), GameplayUIEnum::GameCompletionPanel, false);
  // The navigation markers have a canvas of their own, which hiding the controls does not touch.
  if (engine::Canvas* c = HudNavigationCanvas.Get()) c->SetEnabled(false);
}

void GameplayUIStateManager::SwitchLevelFailUI() {
  LevelFailPanel* panel = levelFailedPanel.Get();
  if (!panel) {
    engine::Log::Warning("No level-failed panel to show");
    return;
  }
  // A second failure while the panel is up is ignored. Otherwise the sound would play again and
  // the change without animation would hide and reshow the panel.
  if (panel->gameObject()->activeSelf()) return;
  PlaySoundEffect(AppConstant::LevelFail);
  if (AudioManager* a = Audio()) a->FadeAudioSource(AudioSourceType::Music, 0.f);
  HideGameplayPanel();
  ChangeState(panel, GameplayUIEnum::GameFailedPanel, false);
}

void GameplayUIStateManager::SwitchToLoadingScreen(const std::string& sceneName) {
  // Loading can be asked for from the pause panel, where the time scale is 0, so time is started
  // again first.
  engine::Time::SetTimeScale(1.f);
  HideGameplayPanel();
  std::string name = sceneName;
  // The general gameplay name is turned into the scene of the chosen season, counted from 0: index
  // 1 gives GameplayMainSeason2. Another index keeps the general name, and a different scene name
  // passes through unchanged.
  if (name == AppConstant::GameplayMain) {
    switch (SeasonSelectionPanel::CurrentSeasonIndex) {
      case 0: name = AppConstant::GameplayMainSeason1; break;
      case 1: name = AppConstant::GameplayMainSeason2; break;
      case 2: name = AppConstant::GameplayMainSeason3; break;
      default: break;
    }
  }
  // The target is recorded before the check for a panel, so it is set even when no loading panel
  // exists.
  AppEventManager::ScenetoLoad = name;
  if (SceneLoader* loader = SceneLoader::Instance.Get()) loader->sceneName = name;
  if (!loadingPanel) {
    engine::Log::Warning("No loading panel to show for {0}", name);
    return;
  }
  ChangeState(loadingPanel.Get(), GameplayUIEnum::loadingPanel, false);
}

// Goes by `lastplayerControl` and not by `lastState`, because by now `lastState` holds the pause,
// book or cutscene panel that is being left.
void GameplayUIStateManager::EnablePlayerUI() {
  if (GamePlayPanel* p = gameplayUIPanel.Get()) p->Show(true);
  if (lastplayerControl == GameplayUIEnum::Player2Control)
    ChangeState(player2_UIControl.Get(), GameplayUIEnum::Player2Control, true);
  else if (lastplayerControl == GameplayUIEnum::Player1Control)
    ChangeState(player1_UIControl.Get(), GameplayUIEnum::Player1Control, true);
  if (FiniteStateHandler* hub = FiniteStateHandler::instance.Get()) hub->CameraOffsetUpdate();
  // Undoes the 0 set by SwitchPausePanelUI; every return to the controls through this method
  // leaves time running at normal speed.
  engine::Time::SetTimeScale(1.f);
}

void GameplayUIStateManager::SwitchPlayerControl() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  PlayerStateManager* players = hub ? hub->playerStateManager.Get() : nullptr;
  // ChangeState sets `currentStateName` to Player2Control inside this branch, so the second test
  // must stay an else: as a plain `if` it would switch straight back to player 1.
  if (currentStateName == GameplayUIEnum::Player1Control) {
    ChangeState(player2_UIControl.Get(), GameplayUIEnum::Player2Control, false);
    SetActive(player1_HUDBasic, false);
    SetActive(player2_HUDBasic, true);
    SetActive(BoySpriteOnControlChnage, false);
    SetActive(GirlSpriteOnControlChnage, true);
    if (AvatarActiveAnimation* a = AvatarAnimation.Get()) a->OnActiveMaleAvatar();
    if (players) {
      if (ToggleScripts* t = players->player2Data.ToggleScripts.Get()) t->EnableAllScripts();
      if (ToggleScripts* t = players->player1Data.ToggleScripts.Get()) t->DisableAllScripts();
      // The new character's scripts are switched on and the old one's off, and then input is
      // frozen on the character left behind. A character without ToggleScripts skips only its own
      // toggle.
      Utilities::FreezInput(players->player1.Get());
    }
  } else if (currentStateName == GameplayUIEnum::Player2Control) {
    ChangeState(player1_UIControl.Get(), GameplayUIEnum::Player1Control, false);
    SetActive(player1_HUDBasic, true);
    SetActive(player2_HUDBasic, false);
    SetActive(GirlSpriteOnControlChnage, false);
    SetActive(BoySpriteOnControlChnage, true);
    if (AvatarActiveAnimation* a = AvatarAnimation.Get()) a->OnActiveFemaleAvatar();
    if (players) {
      if (ToggleScripts* t = players->player1Data.ToggleScripts.Get()) t->EnableAllScripts();
      if (ToggleScripts* t = players->player2Data.ToggleScripts.Get()) t->DisableAllScripts();
      Utilities::FreezInput(players->player2.Get());
    }
  }
  lastplayerControl = currentStateName;
}

// Sets the controlled character without showing its panel, then covers the screen with the
// cutscene. For Player_2 `currentStateName` goes from Player2Control to PlaycutSceneUI while
// `lastplayerControl` keeps Player2Control, so EnablePlayerUI after the cutscene opens the second
// player's controls.
void GameplayUIStateManager::OnStartLevel(PlayerControl playerControl) {
  if (playerControl == PlayerControl::Player_2) {
    _currentState = player2_UIControl.Get();
    currentStateName = GameplayUIEnum::Player2Control;
    if (AvatarActiveAnimation* a = AvatarAnimation.Get()) a->OnActiveMaleAvatar();
  } else {
    _currentState = player1_UIControl.Get();
    currentStateName = GameplayUIEnum::Player1Control;
    if (AvatarActiveAnimation* a = AvatarAnimation.Get()) a->OnActiveFemaleAvatar();
  }
  // Has to come before SwitchCutSceneUI, which replaces `currentStateName` with the cutscene
  // state.
  lastplayerControl = currentStateName;
  SwitchCutSceneUI();
  SetActive(player2_HUDBasic, false);
}

void GameplayUIStateManager::ChangeState(UIBaseState* panel, GameplayUIEnum state, bool animate,
                                         UIBaseState::Callback callback) {
  // The fail and wasted screens are not saved, so `lastState` still names the screen that came
  // before them. The save happens even when the early return below leaves the panel as it is.
  if (state != GameplayUIEnum::GameFailedPanel && state != GameplayUIEnum::WastedcutSceneUI) SaveState(panel, state);
  currentStateName = state;
  UIBaseState* current = _currentState.Get();
  // An animated change to the panel that is already current and shown leaves it shown (see the
  // note at the top); without animation it is hidden and shown again.
  if (animate && current && current == panel && panel->Showing() &&
      panel->CurrentShowState() != ShowState::HideAnimation)
    return;
  // Hiding comes before showing, because both may be the same panel: the other order would leave
  // it hidden. `callback` is handed to both calls. With a null `panel` the old one is still
  // hidden, the state name still changes and no panel is current.
  if (current) current->Hide(animate, callback);
  _currentState = panel;
  if (panel) panel->Show(animate, callback);
}

void GameplayUIStateManager::SaveState(UIBaseState* stateToSave, GameplayUIEnum stateNameToSave) {
  lastState = stateToSave;
  lastStateName = stateNameToSave;
  // Saving a control state also shows the shared controls, which is why SwitchPlayerControl does
  // not show them itself.
  if (IsControlState(stateNameToSave))
    if (GamePlayPanel* p = gameplayUIPanel.Get()) p->Show(true);
}

void GameplayUIStateManager::DisableGameplayUI() { HideGameplayPanel(); }

void GameplayUIStateManager::EnableGameplayUI() {
  if (GamePlayPanel* p = gameplayUIPanel.Get()) p->Show(true);
}

// The two button sets exclude each other: TaplixsButton shows the one, and every other value shows
// the tutorial buttons.
void GameplayUIStateManager::EnableGameplayUI(EnableUI enableUI) {
  bool taplixs = enableUI == EnableUI::TaplixsButton;
  for (auto& b : TutorialBtn) SetActive(b, !taplixs);
  for (auto& b : TaplixsBtn) SetActive(b, taplixs);
}

// The inventory opens beside the state machine, not through ChangeState. `currentStateName` and
// the current panel stay as they were, so closing it only has to reverse these two calls.
void GameplayUIStateManager::OnClickInventoryOpen() {
  HideGameplayPanel();
  if (InventoryUI* p = inventoryCloseUIPanel.Get()) p->Show(true);
}

void GameplayUIStateManager::OnClickInventoryClose() {
  if (InventoryUI* p = inventoryCloseUIPanel.Get()) p->Hide(true);
  if (GamePlayPanel* p = gameplayUIPanel.Get()) p->Show(true);
}

void GameplayUIStateManager::FadeInOutEffect(float duration, ImageFadeEffect effect) {
  engine::GameObject* panel = fadeInOutPanel.Get();
  // A missing panel, or one without an ImageFader, means no fade and no warning.
  ImageFader* fader = panel ? panel->GetComponent<ImageFader>() : nullptr;
  if (fader) fader->StartFade(duration, effect);
}

void GameplayUIStateManager::OnClickHintSystem() {
  if (!Utilities::CanProcessInput()) return;
  PlaySoundEffect(AppConstant::BookButton);
  SwitchHintSystemUI();
  // The index starts at 0 and the event counts from 1, so the first level is sent as Level_1.
  FirebaseFunnel::Ui_Interaction("Hint_Button_Click_Level_" + std::to_string(LevelSelectionManager::currentLevelIndex + 1));
  if (engine::GameObject* g = OnBoardingPanel.Get(); g && g->activeSelf()) g->SetActive(false);
}

void GameplayUIStateManager::OnCloseHintBook() {
  if (!Utilities::CanProcessInput()) return;
  StartCoroutine(OnDisbaleBook());
}

// Both pages play their outro while the book is still the current panel; only after the wait does
// EnablePlayerUI replace it. The wait is in real time, so the book also closes while the time
// scale is 0.
engine::Routine GameplayUIStateManager::OnDisbaleBook() {
  PlaySoundEffect(AppConstant::UI_Click_1);
  if (HintSystemUI* book = HintSystemUIPanel.Get()) {
    if (engine::UiAnimation* p = book->LeftPage.Get()) p->PlayOutro();
    if (engine::UiAnimation* p = book->RightPage.Get()) p->PlayOutro();
  }
  co_await engine::WaitForSecondsRealtime(0.5f);
  EnablePlayerUI();
}

// The panel appears 1 s after the call and goes away 4 s later, at 5 s, both in real time and so
// unaffected by a pause.
void GameplayUIStateManager::GyroTutorialEnable() { StartCoroutine(ShowGyroPanelWithDelay(1.f, 4.f)); }

engine::Routine GameplayUIStateManager::ShowGyroPanelWithDelay(float delay, float duration) {
  co_await engine::WaitForSecondsRealtime(delay);
  SetActive(GyroPanel, true);
  co_await engine::WaitForSecondsRealtime(duration);
  SetActive(GyroPanel, false);
}

// Looks at the character being steered now, through `currentStateName` and not
// `lastplayerControl`. While the pause panel, the book or a cutscene is current the answer is
// false, so an update of the ability buttons made then hides them.
bool GameplayUIStateManager::ControlledHasAbility(bool smash) const {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  PlayerStateManager* players = hub ? hub->playerStateManager.Get() : nullptr;
  if (!players) return false;
  const PlayerData* data = nullptr;
  if (currentStateName == GameplayUIEnum::Player1Control) data = &players->player1Data;
  else if (currentStateName == GameplayUIEnum::Player2Control) data = &players->player2Data;
  if (!data) return false;
  return smash ? data->hasSmashAbility : data->hasFreezeAbility;
}

void GameplayUIStateManager::UpdateFreezeUI() { SetFreezeAbilityButtonVisible(ControlledHasAbility(false)); }

void GameplayUIStateManager::UpdateSmashUI() { SetSmashAbilityButtonVisible(ControlledHasAbility(true)); }

void GameplayUIStateManager::SetFreezeAbilityButtonVisible(bool isVisible) {
  if (engine::Button* b = FreezeAbilityButton.Get()) b->gameObject()->SetActive(isVisible);
}

// The hammer button belongs to the first player's panel, unlike the freeze button, which this
// class refers to directly. Without that panel nothing changes.
void GameplayUIStateManager::SetSmashAbilityButtonVisible(bool isVisible) {
  Player1UI* ui = player1_UIControl.Get();
  if (ui) SetActive(ui->HammerButton, isVisible);
}

void GameplayUIStateManager::AdjustSettingValues() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  JsonHandler* record = JsonHandler::instance.Get();
  if (!hub || !record) {
    engine::Log::Warning("Saved settings not applied: no gameplay hub or saved record");
    return;
  }
  // The hub takes over the audio manager's mixer before the volumes are written, so they reach the
  // mixer that plays the sound. With no audio manager the hub keeps the mixer it has.
  if (AudioManager* a = Audio()) hub->audioMixer = a->audioMixer.Get();
  const GameData& data = record->_gameData;
  if (engine::AudioMixer* mixer = hub->audioMixer.Get()) {
    mixer->SetFloat("master", data.masterVolume);
    mixer->SetFloat("sound", data.soundVolume);
    mixer->SetFloat("music", data.musicVolume);
    mixer->SetFloat("voice", data.subtitleVolume);
  }
  if (engine::PostEffectVolume* volume = hub->globalVolume.Get()) {
    int index = data.postProcessing;
    // The index comes from the saved record and may not fit this scene's list. With three profiles
    // 0 to 2 are accepted, while -1 or 3 leaves the current profile and logs a warning.
    if (index >= 0 && index < static_cast<int>(hub->postProcessingProfile.size()))
      volume->SetProfile(hub->postProcessingProfile[index].Get());
    else
      engine::Log::Warning("No post-processing profile {0}", index);
  }
  if (engine::Light* light = hub->directionLight.Get())
    light->SetShadows(data.isShadows ? engine::LightShadows::Soft : engine::LightShadows::None);
}

// Makes player 1 the controlled character without going through ChangeState, so no panel is shown
// or hidden and `lastState` is not written.
void GameplayUIStateManager::OnStart() {
  _currentState = player1_UIControl.Get();
  currentStateName = GameplayUIEnum::Player1Control;
  lastplayerControl = GameplayUIEnum::Player1Control;
  SetActive(player2_HUDBasic, false);
}

void GameplayUIStateManager::Bind(engine::ClassBinder<GameplayUIStateManager>& b) {
  using M = GameplayUIStateManager;
  // The strings follow the members' spelling, odd ones such as BoySpriteOnControlChnage included.
  // Whatever refers to a member by name depends on them, so renaming a member should not change
  // its string unnoticed.
  b.Field("LoadingScreenCustomization", &M::LoadingScreenCustomization)
      .Field("LevelCompleteTxt", &M::LevelCompleteTxt)
      .Field("GamePlayCanvas", &M::GamePlayCanvas)
      .Field("currentStateName", &M::currentStateName)
      .Field("lastplayerControl", &M::lastplayerControl)
      .Field("lastState", &M::lastState)
      .Field("lastStateName", &M::lastStateName)
      .Field("triggerActionButton", &M::triggerActionButton)
      .Field("HintSystemBackButton", &M::HintSystemBackButton)
      .Field("HintSystemPreviousButton", &M::HintSystemPreviousButton)
      .Field("HintSystemNextButton", &M::HintSystemNextButton)
      .Field("PauseButton", &M::PauseButton)
      .Field("crouchButton", &M::crouchButton)
      .Field("craneControllerDisableBtn", &M::craneControllerDisableBtn)
      .Field("SkipCutsceneButton", &M::SkipCutsceneButton)
      .Field("FreezeAbilityButton", &M::FreezeAbilityButton)
      .Field("AvatarAnimation", &M::AvatarAnimation)
      .Field("loadingPanel", &M::loadingPanel)
      .Field("playerRollingPanel", &M::playerRollingPanel)
      .Field("fadeInOutPanel", &M::fadeInOutPanel)
      .Field("OnBoardingPanel", &M::OnBoardingPanel)
      .Field("GyroPanel", &M::GyroPanel)
      .Field("mainCanvas", &M::mainCanvas)
      .Field("gameplayUIPanel", &M::gameplayUIPanel)
      .Field("cutscenePanel", &M::cutscenePanel)
      .Field("HintSystemUIPanel", &M::HintSystemUIPanel)
      .Field("tunnelUIPanel", &M::tunnelUIPanel)
      .Field("inventoryCloseUIPanel", &M::inventoryCloseUIPanel)
      .Field("levelCompletionPanel", &M::levelCompletionPanel)
      .Field("levelFailedPanel", &M::levelFailedPanel)
      .Field("settingPanel", &M::settingPanel)
      .Field("TutorialManager", &M::TutorialManager)
      .Field("PausePanel", &M::PausePanel)
      .Field("signMatchUIPanel", &M::signMatchUIPanel)
      .Field("popupPanel", &M::popupPanel)
      .Field("wastedCutsceneUIPanel", &M::wastedCutsceneUIPanel)
      .Field("HudNavigationCanvas", &M::HudNavigationCanvas)
      .Field("BoySpriteOnControlChnage", &M::BoySpriteOnControlChnage)
      .Field("GirlSpriteOnControlChnage", &M::GirlSpriteOnControlChnage)
      .Field("player1_UIControl", &M::player1_UIControl)
      .Field("player2_UIControl", &M::player2_UIControl)
      .Field("player1_HUDBasic", &M::player1_HUDBasic)
      .Field("player2_HUDBasic", &M::player2_HUDBasic)
      .Field("TutorialBtn", &M::TutorialBtn)
      .Field("TaplixsBtn", &M::TaplixsBtn)
      .Field("FemaleFreezeTutorialBtn", &M::FemaleFreezeTutorialBtn)
      .Field("FemaleSmashTutorialBtn", &M::FemaleSmashTutorialBtn)
      .Method("SwitchPausePanelUI", &M::SwitchPausePanelUI)
      .Method("SwitchHintSystemUI", &M::SwitchHintSystemUI)
      .Method("SwitchSettingsUI", &M::SwitchSettingsUI)
      .Method("SwitchCutSceneUI", &M::SwitchCutSceneUI)
      .Method("EnableTunnelUI", &M::EnableTunnelUI)
      .Method("SwitchSignMatchUIPanel", &M::SwitchSignMatchUIPanel)
      .Method("EnablePlayerUI", &M::EnablePlayerUI)
      .Method("DisableGameplayUI", &M::DisableGameplayUI)
      .Method("OnClickInventoryOpen", &M::OnClickInventoryOpen)
      .Method("OnClickInventoryClose", &M::OnClickInventoryClose)
      .Method("OnClickHintSystem", &M::OnClickHintSystem)
      .Method("OnCloseHintBook", &M::OnCloseHintBook)
      .Method("GyroTutorialEnable", &M::GyroTutorialEnable)
      .Method("OnStart", &M::OnStart);
}

}  // namespace game
