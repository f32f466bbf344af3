/*
 * Takes a scene from its name to activation, with a pack check, a download popup and a retry popup
 * on the way. Callers set sceneName, and packName if there is one, then call StartLoading or
 * LoadScene. StartLoading goes through CheckPackRoutine to LoadCached or ShowDownloadPanel;
 * LoadScene goes straight to SafeLoad, where all successful roads meet. Failures go to Failed,
 * which stores the step that RetryLoad will run. The names are cleared only after success, so a
 * retry can still read them.
 */
#include "game/Services/Startup/SceneLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/AssetPacks.h"
#include "engine/device/DesignAnalytics.h"
#include "engine/device/RemoteContent.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/MainMenu/SeasonSelectionPanel.h"
#include "game/Services/Startup/DownloadPanel.h"

namespace game {

using engine::Log;

engine::Ref<SceneLoader> SceneLoader::Instance;

void SceneLoader::Bind(engine::ClassBinder<SceneLoader>& b) {
  b.Field("sceneName", &SceneLoader::sceneName)
      .Field("packName", &SceneLoader::packName)
      .Field("downloadPanelTemplate", &SceneLoader::downloadPanelTemplate)
      .Field("loadFailPopUp", &SceneLoader::loadFailPopUp)
      .Field("loadFailText", &SceneLoader::loadFailText)
      .Field("loadRetryButton", &SceneLoader::loadRetryButton)
      .Method("StartLoading", &SceneLoader::StartLoading)
      .Method("RestartGame", &SceneLoader::RestartGame)
      .Method("RetryLoad", &SceneLoader::RetryLoad);
}

void SceneLoader::Awake() {
  if (Instance && Instance.Get() != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::Object::DontDestroyOnLoad(gameObject());
  if (loadFailPopUp) loadFailPopUp->SetActive(false);
  // The listener holds a checked reference, not a bare this, so a press after the loader is
  // destroyed does nothing.
  engine::Ref<SceneLoader> self(this);
  if (loadRetryButton) loadRetryButton->onClick.AddListener([self] {
    if (self) self->RetryLoad();
  });
}

bool SceneLoader::IsMissingBundleError(const std::string& message) {
  std::string lower = message;
  // The unsigned char parameter matters: tolower is undefined for negative char values, which
  // non-ASCII bytes can be.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // Plain substring tests, so "HTTP 404" and "Unable to load Asset Bundle" both match, as does any
  // message that contains 404 elsewhere.
  return lower.find("404") != std::string::npos || lower.find("unable to load asset bundle") != std::string::npos;
}

void SceneLoader::StartLoading() { StartCoroutine(StartLoadingRoutine()); }

void SceneLoader::LoadScene(Progress onProgress) { StartCoroutine(SafeLoad(std::move(onProgress))); }

void SceneLoader::RestartGame() { engine::Application::Quit(); }

void SceneLoader::RetryLoad() {
  if (loadFailPopUp) loadFailPopUp->SetActive(false);
  // Taken out before the call so that one failure gives one retry and a second press finds
  // nothing. The explicit clear is needed because a moved-from std::function has an unspecified
  // value.
  auto retry = std::move(retry_);
  retry_ = {};
  if (retry) retry();
}

// Holds a single retry: a later failure replaces the earlier one along with its text.
void SceneLoader::Failed(const std::string& reason, std::function<void()> retry) {
  retry_ = std::move(retry);
  if (loadFailText) loadFailText->SetText(reason);
  if (loadFailPopUp) loadFailPopUp->SetActive(true);
}

engine::Routine SceneLoader::StartLoadingRoutine() {
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  co_await CheckPackRoutine();
}

engine::Routine SceneLoader::CheckPackRoutine() {
  co_await engine::NextFrame();
  // Without a pack name there is nothing to query, so the scene counts as cached.
  if (packName.empty()) {
    LoadCached();
    co_return;
  }
  // Copied so the query and its log entries name the same pack even if packName changes during the
  // wait.
  const std::string pack = packName;
  auto state = engine::AssetPacks::GetPackStates({pack});
  auto answered = [state] { return state->isDone(); };
  co_await engine::WaitUntil(answered);
  if (state->isDone() && !state->result().empty()) {
    const engine::AssetPackState& first = state->result().front();
    const std::string status = engine::NameOf(first.status);
    Log::Info("[PAD] Play Asset Pack '{0}' Status: {1}", pack, status);
    LogPADStatus(pack, status);
    if (first.status == engine::AssetPackStatus::Completed) {
      LoadCached();
      co_return;
    }
  } else {
    Log::Warning("[PAD] Failed to get asset pack state.");
  }
  // Reached both when the state is unknown and when the pack is not completed; either way the
  // player is offered the download.
  ShowDownloadPanel();
}

void SceneLoader::LoadCached() {
  Log::Info("[SceneLoader] Scene '" + sceneName + "' is already cached. Loading now.");
  LogSceneDelivery(sceneName, "Cached");
  // The empty Progress means nobody is told the progress; SafeLoad tests it before each call.
  StartCoroutine(SafeLoad({}));
}

void SceneLoader::ShowDownloadPanel() {
  Log::Info("[SceneLoader] Scene '" + sceneName + "' requires download. Showing download panel.");
  LogSceneDelivery(sceneName, "NotCached");
  engine::Ref<SceneLoader> self(this);
  if (!downloadPanelTemplate) {
    Log::Error("[SceneLoader] No download panel template to show.");
    // With no popup to show, the failure popup takes its place, and its retry repeats the pack
    // check.
    Failed("The download could not be shown.", [self] {
      if (self) self->StartLoading();
    });
    return;
  }
  // The scene name doubles as the download label, the same one SafeLoad uses for dependencies.
  // Continue goes directly to SafeLoad, while a retry after Cancel starts again from the pack
  // check.
  downloadPanelTemplate->Spawn(
      sceneName, packName,
      [self] {
        if (self) self->StartCoroutine(self->SafeLoad({}));
      },
      [self] {
        // A cancelled download leaves the loading screen waiting: offer the road again.
        if (self) self->Failed("The download was cancelled.", [self] {
          if (self) self->StartLoading();
        });
      });
}

engine::Routine SceneLoader::SafeLoad(Progress onProgress) {
  co_await engine::NextFrame();
  // A local copy keeps the load, its messages and its timing on one scene, whatever happens to the
  // member during the waits.
  const std::string scene = sceneName;
  engine::Ref<SceneLoader> self(this);
  // Keeps the caller's progress callback, so a retried load reports to the same place. It goes
  // through LoadScene and therefore skips the pack check.
  auto again = [self, onProgress] {
    if (self) self->LoadScene(onProgress);
  };
  const double started = engine::Time::realtimeSinceStartup();
  Log::Info("[SceneLoader] Preloading dependencies for scene '" + scene + "'...");
  auto deps = engine::RemoteContent::DownloadDependencies(scene);
  auto depsDone = [deps] { return deps->isDone(); };
  co_await engine::WaitUntil(depsDone);
  // The outcome and error text are copied out before Release gives the operation back.
  const bool depsOk = deps->succeeded();
  const std::string depsError = deps->error();
  engine::RemoteContent::Release(deps);
  if (!depsOk) {
    Log::Error("[SceneLoader] Failed to preload dependencies for scene '" + scene + "'");
    Failed("The scene's content could not be downloaded: " + depsError, again);
    co_return;
  }
  Log::Info("[SceneLoader] Dependencies for '" + scene + "' downloaded successfully.");

  std::shared_ptr<engine::SceneLoadOperation> load;
  // The try covers only the start of the load; failures that appear later are read from the
  // operation below.
  try {
    load = engine::RemoteContent::LoadScene(scene, engine::LoadSceneMode::Single, false, 100);
  } catch (const std::exception& e) {
    Log::Error("[SceneLoader] Exception while starting LoadSceneAsync: {0}", e.what());
    Failed("The scene could not be loaded.", again);
    co_return;
  }
  // Started beside this load and not awaited, so the loop below does not wait for it.
  if (SeasonSelectionPanel::CurrentSeasonIndex == 2 && scene != AppConstant::MainMenu)
    StartCoroutine(Utilities::LoadScenesRoutine());

  while (!load->isDone()) {
    if (onProgress) onProgress(std::clamp(load->progress(), 0.f, 1.f));
    co_await engine::NextFrame();
  }
  // The message is replaced when empty, so the popup and log never end in a blank reason.
  if (!load->IsValid() || !load->succeeded()) {
    const std::string message = load->error().empty() ? "Unknown error" : load->error();
    Log::Error("[SceneLoader] Addressable Scene Load Failed: " + message);
    if (IsMissingBundleError(message)) {
      RestartGame();
      co_return;
    }
    Failed("The scene could not be loaded: " + message, again);
    co_return;
  }

  // The load was started with activation off, so the scene stays inactive through this hold until
  // ActivateAsync.
  co_await engine::WaitForSecondsRealtime(0.2f);
  Log::Info("Scene preloading finished. Activating scene...");
  auto activation = load->ActivateAsync();
  while (!activation->isDone()) {
    // Activation fills the last tenth of the bar: its progress of 0.5 is reported as 0.95.
    if (onProgress) onProgress(0.9f + 0.1f * activation->progress());
    co_await engine::NextFrame();
  }
  if (onProgress) onProgress(1.f);
  Log::Info("Scene activation complete!");
  // The duration runs from before the dependency download to the end of activation, so it includes
  // the 0.2 second hold.
  LogSceneLoadTime(scene, engine::Time::realtimeSinceStartup() - started);
  sceneName.clear();
  // With packName empty, a later StartLoading takes the cached road unless a caller names a pack
  // again.
  packName.clear();
}

// The colons separate the parts of the event name, as in PAD_Status:pack:Completed.
void SceneLoader::LogPADStatus(const std::string& pack, const std::string& status) {
  const std::string name = fmt::format("PAD_Status:{0}:{1}", pack, status);
  engine::DesignAnalytics::AddDesignEvent(name);
  Log::Info("[Analytics] " + name);
}

void SceneLoader::LogSceneDelivery(const std::string& scene, const std::string& deliveryStatus) {
  const std::string name = "SceneDelivery:" + scene + ":" + deliveryStatus;
  engine::DesignAnalytics::AddDesignEvent(name);
  Log::Info("[Analytics] " + name);
}

void SceneLoader::LogSceneLoadTime(const std::string& scene, double duration) {
  const std::string name = "SceneLoadTime:" + scene;
  // The seconds travel as the event's value and not in its name, so loads of one scene share one
  // event name.
  engine::DesignAnalytics::AddDesignEvent(name, duration);
  Log::Info("[Analytics] {0} Duration: {1:.2f}s", name, duration);
}

}  // namespace game
