/*
 * Runs the main menu as a small state machine whose states are UI panels. Start shows the title
 * panel, Update forwards each frame to the current one, and the SwitchTo methods for panels go
 * through ChangeState, which hides the old panel before showing the new. Other menu classes reach
 * the manager through the static instance, for the shared camera, for panel changes and to run
 * coroutines that must outlive a panel. Customization is no panel: its scene is loaded on top of
 * the menu, whose own objects are switched off once it is there.
 */
#include "game/MainMenu/MainMenuStateManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/Analytics.h"
#include "engine/device/Network.h"
#include "engine/device/RemoteContent.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/AppEventManager.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/UI/SettingsPanel.h"
#include "game/Gameplay/UI/UiLook.h"
#include "game/MainMenu/LevelSelectionPanel.h"
#include "game/MainMenu/MainMenuPanel.h"
#include "game/MainMenu/SeasonSelectionPanel.h"
#include "game/Services/Ads/AdManager.h"
#include "game/Services/Analytics/FirebaseFunnel.h"
#include "game/Services/RemoteConfig/RemoteConfig.h"
#include "game/Services/Startup/Splash.h"

namespace game {

engine::Ref<MainMenuStateManager> MainMenuStateManager::instance;

namespace {

// The text form of a panel: its object's name and its type.
std::string TextForm(const UIBaseState* state) {
  // ChangeState accepts null, so the name shown for "no panel" has to exist as well.
  if (!state) return "Null";
  return state->gameObject()->name() + " (" + engine::TypeRegistry::NameOf(state) + ")";
}

void Click3() { UiLook::PlayClick(AppConstant::UI_Click_3); }

}  // namespace

void MainMenuStateManager::Awake() {
  // The first manager to wake keeps the slot; a later one doesn't replace it while the reference
  // is still valid.
  if (!instance) instance = this;
}

void MainMenuStateManager::Start() {
  AppEventManager::ScenetoLoad = AppConstant::GameplayMain;
  // Time scale is global and waits such as the title button's run on scaled time, so the menu sets
  // it back to normal speed.
  engine::Time::SetTimeScale(1.f);
  // The first panel is set directly, as there is no earlier one to hide. From here on
  // _currentState should change through ChangeState, which keeps it and currentStateName in step.
  _currentState = mainMenuPanel.Get();
  currentStateName = TextForm(_currentState.Get());
  if (UIBaseState* title = _currentState.Get()) title->Show(true);
  engine::GameObject* settings = settingPanel.Get();
  if (SettingsPanel* panel = settings ? settings->GetComponent<SettingsPanel>() : nullptr) panel->SetSettingsData();
  // Invoke finds its method by text, so renaming SoundsEnable or OnGetEnergyCurrency means
  // changing these strings and the entries in Bind too.
  Invoke("SoundsEnable", 1.f);
  Invoke("OnGetEnergyCurrency", 0.5f);
  if (AdManager* ads = AdManager::instance.Get()) {
    ads->ShowBanner(BannerPlacement::SmallBanner);
    // Loaded early so that it can be ready when LevelSelectionPanel::ProceedToGame shows this
    // placement.
    ads->LoadInterstitialAd(InterstitialPlacement::LevelStartPlayButton);
  }
}

void MainMenuStateManager::Update() {
  if (UIBaseState* s = _currentState.Get()) s->UpdateState();
}

void MainMenuStateManager::SwitchToMainMenu() {
  ChangeState(mainMenuPanel.Get());
  Click3();
  FirebaseFunnel::Ui_Interaction("Button_ChapterSelectionBack");
}

// The flag affects only the reported event: true for arriving from the title, false for coming
// back from the levels. The panel change is the same.
void MainMenuStateManager::SwitchToSeasonSelection(bool isPlayButton) {
  UiLook::SetActive(Customization_Button, true);
  ChangeState(SeasonSelectionPanel.Get());
  Click3();
  FirebaseFunnel::Ui_Interaction(isPlayButton ? "Button_TapToPLay" : "Button_LevelSelectionBack");
}

void MainMenuStateManager::SwitchToLevelSelection() {
  UiLook::SetActive(Customization_Button, false);
  ChangeState(levelSelectionPanel.Get());
  Click3();
}

// No event is reported here because ProceedToGame sends "Button_Play" itself.
void MainMenuStateManager::SwitchToLoadingScreen() {
  ChangeState(loadingPanel.Get());
  Click3();
}

void MainMenuStateManager::ChangeState(UIBaseState* _newState) {
  // Hiding comes first because panels share objects. Going from the levels to the title, the old
  // panel's OnDisable turns the menu camera off and the new one's OnEnable turns it on; the
  // reverse order could leave it off.
  if (UIBaseState* current = _currentState.Get()) current->Hide(true);
  currentStateName = TextForm(_newState);
  // The new state is stored before Show, so code that runs while the panel appears already finds
  // it as the current one.
  _currentState = _newState;
  if (_newState) _newState->Show(true);
}

void MainMenuStateManager::ChangeStateByObject(engine::Object* newState) {
  // An object of another type casts to null, and ChangeState then hides the current panel and
  // leaves none.
  ChangeState(dynamic_cast<UIBaseState*>(newState));
}

void MainMenuStateManager::OnClickSettingButton() {
  UiLook::SetActive(settingPanel, true);
  UiLook::PlayClick(AppConstant::UI_Click_2);
  FirebaseFunnel::Ui_Interaction("Button_Settings");
}

void MainMenuStateManager::OnGetEnergyCurrency() {
  JsonHandler* record = JsonHandler::instance.Get();
  if (!record) {
    engine::Log::Error("JsonHandler instance or _gameData is null");
    return;
  }
  engine::Text* text = TotalEnergyText.Get();
  if (!text) {
    engine::Log::Warning("Total Energy Text is Null");
    return;
  }
  // The lookup can come back empty, and the counter then keeps its old text rather than showing a
  // made-up zero.
  const Currency* health = record->_gameData.GetInventory(Currency::currencyType::Health);
  if (!health) {
    engine::Log::Warning("The saved record has no Health currency: the energy counter stays as it is");
    return;
  }
  const int c = health->Count();
  // Pads to two digits: 5 of 30 reads "05/30", 12 of 30 reads "12/30".
  text->SetText((c < 10 ? "0" : "") + std::to_string(c) + "/" + std::to_string(health->MaxCount));
}

void MainMenuStateManager::SoundsEnable() {
  if (AudioManager* audio = AudioManager::Instance.Get())
    audio->PlayBGSound(AppConstant::MainMenuMusic, AudioSourceType::Music, true, 0.5f, 1.f);
}

void MainMenuStateManager::SendFirebaseEvent(const std::string& str) {
  RemoteConfig* config = RemoteConfig::Instance.Get();
  // Events sent before Firebase is initialized are dropped, not queued.
  if (config && config->FirebaseInitialized) engine::Analytics::LogEvent(str);
}

void MainMenuStateManager::OpenDiscordLink() { engine::Network::OpenURL(AppConstant::CommunityChatLink); }

void MainMenuStateManager::SetCustomizationButtonInteractable(bool on) {
  engine::GameObject* g = Customization_Button.Get();
  if (engine::Button* b = g ? g->GetComponent<engine::Button>() : nullptr) b->SetInteractable(on);
}

void MainMenuStateManager::SwitchToCustomization() { StartCoroutine(LoadCustomizationScene()); }

// Loads the customization scene beside the menu and hides the menu only on success. Each early
// exit therefore has to undo the two steps taken at the start, the loading screen and the disabled
// button.
engine::Routine MainMenuStateManager::LoadCustomizationScene() {
  Click3();
  UiLook::SetActive(LoadingScreenCustomization, true);
  // Disabled before the first wait, so a second press can't start another load while this one
  // runs.
  SetCustomizationButtonInteractable(false);
  const std::string name = AppConstant::CustomizationUI;
  if (engine::SceneManager::GetSceneByName(name)) {
    engine::Log::Info(name + " is already loaded, skipping...");
    // Nothing is loading, so nothing would ever give the menu back its button.
    UiLook::SetActive(LoadingScreenCustomization, false);
    SetCustomizationButtonInteractable(true);
    co_return;
  }
  std::shared_ptr<engine::SceneLoadOperation> load =
      engine::RemoteContent::LoadScene(name, engine::LoadSceneMode::Additive, true, 100);
  // Capturing the shared pointer by value keeps the load operation alive for as long as the wait
  // condition is in use.
  auto done = [load] { return load->isDone(); };
  co_await engine::WaitUntil(done);
  engine::Scene* scene = load->scene();
  // A finished load may still have failed, so both the result and the scene pointer are checked
  // before the scene is used.
  if (!load->succeeded() || !scene) {
    engine::Log::Error("❌ Failed to load Addressable scene: " + name);
    UiLook::SetActive(LoadingScreenCustomization, false);
    SetCustomizationButtonInteractable(true);
    co_return;
  }
  engine::Log::Info("Loaded " + scene->name() + ": switching the menu environment and canvas off");
  // From here the menu gives way to the new scene. The customization button is not made
  // interactable again on this path.
  UiLook::SetActive(MainmenuEnviornment, false);
  UiLook::SetActive(MainMenuCanvas, false);
  UiLook::SetActive(LoadingScreenCustomization, false);
  UiLook::SetActive(CameraParent, false);
  engine::SceneManager::SetActiveScene(scene);
  engine::Log::Info("🎯 Active scene set to: " + scene->name());
  FirebaseFunnel::Ui_Interaction("Button_Customization_Screen");
}

// The name "ChangeState" is bound to ChangeStateByObject, so callers by name pass a plain engine
// object and go through its cast.
void MainMenuStateManager::Bind(engine::ClassBinder<MainMenuStateManager>& b) {
  using M = MainMenuStateManager;
  b.Field("currentStateName", &M::currentStateName)
      .Field("mainMenuPanel", &M::mainMenuPanel)
      .Field("SeasonSelectionPanel", &M::SeasonSelectionPanel)
      .Field("levelSelectionPanel", &M::levelSelectionPanel)
      .Field("loadingPanel", &M::loadingPanel)
      .Field("settingPanel", &M::settingPanel)
      .Field("HeaderPanel", &M::HeaderPanel)
      .Field("TotalEnergyText", &M::TotalEnergyText)
      .Field("Customization_Button", &M::Customization_Button)
      .Field("LoadingScreenCustomization", &M::LoadingScreenCustomization)
      .Field("MainmenuEnviornment", &M::MainmenuEnviornment)
      .Field("MainMenuCanvas", &M::MainMenuCanvas)
      .Field("CameraParent", &M::CameraParent)
      .Field("MainMenuVirtualCamera", &M::MainMenuVirtualCamera)
      .Field("SeasonSelectionVirtualCamera", &M::SeasonSelectionVirtualCamera)
      .Method("SwitchToMainMenu", &M::SwitchToMainMenu)
      .Method("SwitchToSeasonSelection", &M::SwitchToSeasonSelection)
      .Method("SwitchToLevelSelection", &M::SwitchToLevelSelection)
      .Method("SwitchToLoadingScreen", &M::SwitchToLoadingScreen)
      .Method("ChangeState", &M::ChangeStateByObject)
      .Method("OnClickSettingButton", &M::OnClickSettingButton)
      .Method("OnGetEnergyCurrency", &M::OnGetEnergyCurrency)
      .Method("SoundsEnable", &M::SoundsEnable)
      .Method("SendFirebaseEvent", &M::SendFirebaseEvent)
      .Method("OpenDiscordLink", &M::OpenDiscordLink)
      .Method("SwitchToCustomization", &M::SwitchToCustomization);
}

}  // namespace game
