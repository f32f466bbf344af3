/*
 * Runs the logo scene as a chain of coroutines. StartRoutine waits for the network, then starts
 * LoadInitializationScene directly or goes through DownloadPackFlow, whose success callback starts
 * it. That routine ends in LoadInitScene or in the restart panel, whose continue button calls
 * LoadInitScene. Two flags in the saved record, IsSeason1Downloaded and
 * IsFirstTimeRestartPanelShown, carry the outcome over to later runs.
 */
#include "game/Services/Startup/SplashLogoHandler.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/scene/SceneManager.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Services/Common/PAD/PackDownloadManager.h"

namespace game {

using engine::Log;

void SplashLogoHandler::Bind(engine::ClassBinder<SplashLogoHandler>& b) {
  b.Field("ContentMigrationCleaner", &SplashLogoHandler::ContentMigrationCleaner)
      .Field("logoPanel", &SplashLogoHandler::logoPanel)
      .Field("onDemandPackName", &SplashLogoHandler::onDemandPackName)
      .Field("season1Reference", &SplashLogoHandler::season1Reference)
      .Field("initializationSceneName", &SplashLogoHandler::initializationSceneName)
      .Field("restartRequiredPanel", &SplashLogoHandler::restartRequiredPanel)
      .Field("restartContinueButton", &SplashLogoHandler::restartContinueButton)
      .Field("restartQuitButton", &SplashLogoHandler::restartQuitButton);
}

void SplashLogoHandler::Awake() {
  Log::Info("[Splash] Awake called – disabling sleep timeout.");
  engine::Application::SetSleepTimeout(engine::Application::kNeverSleep);
  // This has to be sampled before StartRoutine waits for the network; read after that wait, an
  // offline start would no longer be noticed.
  startedOffline = engine::Application::internetReachability() == engine::NetworkReachability::NotReachable;
}

void SplashLogoHandler::Start() { StartCoroutine(StartRoutine()); }

namespace {
// WaitUntil polls this, and the manager is looked up afresh on each call, so it may appear late. A
// missing manager or checker counts as unreachable and the wait goes on.
bool Reachable() {
  PackDownloadManager* pads = PackDownloadManager::Instance.Get();
  return pads && pads->internetCheck && pads->internetCheck->IsInternetReachable();
}
}  // namespace

engine::Routine SplashLogoHandler::StartRoutine() {
  Log::Info("[Splash] Start() entered. Waiting for internet availability...");
  co_await engine::WaitUntil(Reachable);
  Log::Info("[Splash] Internet reachable confirmed.");
  Log::Info("[Splash] Running migration check...");
  // The migration check comes before the download manager is switched on and before this class
  // requests a pack.
  if (ContentMigrationCleaner) ContentMigrationCleaner->CheckMigration();
  if (PackDownloadManager* pads = PackDownloadManager::Instance.Get()) {
    Log::Info("[Splash] PackDownloadManager found. Enabling it.");
    pads->gameObject()->SetActive(true);
  }
  if (logoPanel) {
    Log::Info("[Splash] Showing logo panel.");
    logoPanel->SetActive(true);
  }
  JsonHandler* record = JsonHandler::instance.Get();
  // The download needs a record, a non-debug build and an unset flag. With no record, or in a
  // debug build, the pack is skipped and the scene chain goes on.
  if (record && !record->IsDebugBuild() && !record->_gameData.IsSeason1Downloaded) {
    co_await DownloadPackFlow();
    // The success callback starts LoadInitializationScene on this path, so falling through would
    // start it a second time.
    co_return;
  }
  StartCoroutine(LoadInitializationScene());
}

engine::Routine SplashLogoHandler::DownloadPackFlow() {
  co_await engine::WaitUntil(Reachable);
  Log::Info("[Splash] Beginning DownloadPackFlow for pack " + onDemandPackName + "...");
  engine::Ref<SplashLogoHandler> self(this);
  if (PackDownloadManager* pads = PackDownloadManager::Instance.Get()) {
    // The call is not awaited: its outcome arrives through the two callbacks, and the message
    // logged at the end of this routine does not mean that the pack has arrived.
    pads->StartDownload(
        onDemandPackName,
        [self] {
          if (!self) return;
          Log::Info("[Splash] Pack download succeeded.");
          self->StartCoroutine(self->LoadInitializationScene());
          if (JsonHandler* record = JsonHandler::instance.Get()) {
            // The coroutine started just above waits 2 s before it acts, so the flag is set before
            // the scene can change. Later runs then skip the download.
            record->_gameData.IsSeason1Downloaded = true;
            record->SaveJsonData();
          }
        },
        [](const std::string& reason) { Log::Error("[Splash] Pack download failed: " + reason); },
        season1Reference);
  }
  Log::Info("[Splash] DownloadPackFlow completed.");
}

engine::Routine SplashLogoHandler::LoadInitializationScene() {
  Log::Info("[Splash] Entered LoadInitializationScene.");
  if (logoPanel) Log::Info("[Splash] Showing logo panel.");
  co_await engine::WaitForSeconds(2.f);
  initializationSceneName = "InitializationScreen";
  Log::Info("[Splash] Initialization scene set to: " + initializationSceneName);
  JsonHandler* record = JsonHandler::instance.Get();
  const bool shownBefore = record && record->_gameData.IsFirstTimeRestartPanelShown;
  // The panel appears only when all three tests are false: an offline start, not yet shown by this
  // object, and not marked as shown in the record. Without a record, only the member flag
  // remembers it, and that lasts no longer than this object.
  if (!startedOffline || restartPanelShown || shownBefore) {
    LoadInitScene();
    co_await engine::NextFrame();
    co_return;
  }
  Log::Info("[Splash] App started offline. Showing restart required panel.");
  restartPanelShown = true;
  if (record) {
    // The flag is saved before the panel opens, so quitting from the panel still counts as having
    // seen it.
    record->_gameData.IsFirstTimeRestartPanelShown = true;
    record->SaveJsonData();
  }
  ShowRestartRequiredPanel();
}

void SplashLogoHandler::LoadInitScene() {
  Log::Info("[Splash] Loading Init Scene .");
  engine::SceneManager::LoadScene("InitializationScreen", engine::LoadSceneMode::Single);
}

void SplashLogoHandler::ShowRestartRequiredPanel() {
  Log::Info("[Splash] Displaying restart required panel.");
  if (restartRequiredPanel) restartRequiredPanel->SetActive(true);
  engine::Ref<SplashLogoHandler> self(this);
  if (restartContinueButton) {
    // Clearing first leaves one listener on the button even if the panel is set up again; a
    // doubled one would load the scene twice.
    restartContinueButton->onClick.RemoveAllListeners();
    restartContinueButton->onClick.AddListener([self] {
      if (!self) return;
      Log::Info("[Splash] Restart panel continue clicked. Loading init scene...");
      if (self->restartRequiredPanel) self->restartRequiredPanel->SetActive(false);
      self->LoadInitScene();
    });
  }
  if (restartQuitButton) {
    restartQuitButton->onClick.RemoveAllListeners();
    restartQuitButton->onClick.AddListener([] {
      Log::Info("[Splash] Restart panel quit clicked. Quitting app.");
      Log::Info("[Splash] RestartApp() called — quitting application.");
      engine::Application::Quit();
    });
  }
}

}  // namespace game
