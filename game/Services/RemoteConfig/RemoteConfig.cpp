/*
 * Launch and retry both lead into the same chain: service start, fetch, activation, then a routine
 * that parses the texts and hands them out. The two flags record how far the chain got, and
 * RetryRoutine reads them to choose where to enter it again. Service callbacks capture a Ref to
 * this component and test it before use, since the component may be destroyed while an operation
 * is pending.
 */
#include "game/Services/RemoteConfig/RemoteConfig.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/device/Analytics.h"
#include "engine/device/RemoteConfigService.h"
#include "engine/reflect/JsonRecord.h"
#include "game/Services/Ads/AdManager.h"
#include "game/Services/ForcedUpdate/ForceUpdate.h"
#include "game/Services/InternetCheck/NoInternetPanel.h"
#include "game/Services/Startup/InitScreenTxtManager.h"

namespace game {

using engine::Log;
using engine::RemoteConfigService;

engine::Ref<RemoteConfig> RemoteConfig::Instance;
bool RemoteConfig::IsSeason2Unlocked = false;

void RemoteConfig::Bind(engine::ClassBinder<RemoteConfig>& b) {
  b.Field("DebugConsole", &RemoteConfig::DebugConsole)
      .Field("config", &RemoteConfig::config)
      .Field("forceUpdate", &RemoteConfig::forceUpdate)
      .Method("VerifyFetchingValues", &RemoteConfig::VerifyFetchingValues);
}

void RemoteConfig::Start() {
  if (!Instance) Instance = this;
  StartCoroutine(StartRoutine());
}

void RemoteConfig::OnEnable() {
  engine::Ref<RemoteConfig> self(this);
  retryHandle_ = NoInternetPanel::OnClickInterentRetryBtn.Subscribe([self] {
    if (self) self->VerifyFetchingValues();
  });
}

void RemoteConfig::OnDisable() { NoInternetPanel::OnClickInterentRetryBtn.Unsubscribe(retryHandle_); }

engine::Routine RemoteConfig::StartRoutine() {
  // The one-second wait runs on scaled time, so a time scale of 0, as under the no-internet panel,
  // holds this start back.
  co_await engine::NextFrame();
  co_await engine::WaitForSeconds(1);
  InitializeFirebase();
}

void RemoteConfig::InitializeFirebase() {
  engine::Ref<RemoteConfig> self(this);
  engine::Analytics::CheckDependencies([self](const std::string& error) {
    if (!self) return;
    if (!error.empty()) {
      Log::Warning("Firebase Initialization Failed: {0}", error);
      return;
    }
    engine::Analytics::SetCollectionEnabled(true);
    Log::Info("Firebase Initialized");
    // Set before the fetch, so that if the fetch fails a retry only fetches again and does not
    // start the service a second time.
    self->FirebaseInitialized = true;
    self->FetchRemoteConfigValues();
  });
}

std::shared_ptr<engine::ServiceOperation> RemoteConfig::FetchRemoteConfigValues() {
  Log::Info("Fetching data...");
  InitScreenTxtManager::Show(InitScreenTxtManager::Fetch_Txt_ID);
  // A separate operation stands for "the fetch has been handled". It finishes even if this
  // component is gone, so a waiter is not left hanging, but activation and parsing may still be
  // pending then: read ValuesFetched to know that the values are applied.
  auto continued = std::make_shared<engine::ServiceOperation>("remote configuration values");
  auto fetch = RemoteConfigService::Fetch(0);
  engine::Ref<RemoteConfig> self(this);
  // Weak: the operation holds this continuation, which must not keep the operation alive.
  std::weak_ptr<engine::ServiceOperation> weakFetch = fetch;
  fetch->Then([self, weakFetch, continued] {
    auto done = weakFetch.lock();
    if (self && done) self->OnFetched(done);
    continued->Finish();
  });
  return continued;
}

void RemoteConfig::OnFetched(const std::shared_ptr<engine::ServiceOperation>& fetch) {
  if (!fetch->isDone()) {
    Log::Error("Retrieval hasn't finished.");
    return;
  }
  // A finished operation may still have failed; the outcome is read from the service's last fetch
  // status.
  engine::FetchStatus status = RemoteConfigService::lastFetchStatus();
  if (status != engine::FetchStatus::Success) {
    Log::Error("{0} was unsuccessful\n{1}: {2}", "FetchComplete", "LastFetchStatus", RemoteConfigService::NameOf(status));
    return;
  }
  engine::Ref<RemoteConfig> self(this);
  // The activation's own result is not examined.
  RemoteConfigService::Activate()->Then([self] {
    if (self) self->OnActivated();
  });
}

void RemoteConfig::OnActivated() {
  Log::Info("Remote data loaded and ready for use. Last fetch time {0}.", RemoteConfigService::lastFetchTime());
  std::string ads = RemoteConfigService::GetString(IsDebugBuild() ? kAdsTestKey : kAdsKey);
  std::string inapp = RemoteConfigService::GetString(kInappKey);
  std::string levels = RemoteConfigService::GetString(kLevelsKey);
  ShowDebugConsole();
  Log::Info("\xF0\x9F\xA7\xA9 Release Management JSON:\n" + ads);
  // The ad text goes in twice, because the update codes are read from the same JSON as the ad
  // settings.
  StartCoroutine(ApplyConfigAsync(ads, inapp, levels, ads));
}

void RemoteConfig::ShowDebugConsole() {
  if (DebugConsole) DebugConsole->SetActive(IsDebugBuild());
}

// The texts are taken by value because the routine suspends before parsing, when the caller's
// local strings are already gone.
engine::Routine RemoteConfig::ApplyConfigAsync(std::string adsJson, std::string inappJson, std::string levelsJson,
                                               std::string flagsJson) {
  co_await engine::NextFrame();
  // Parsing fills locals first. If the fourth text throws, the three already parsed are dropped
  // and the members keep their earlier values.
  std::optional<RootConfig> ads;
  std::optional<Root> inapp;
  std::optional<ABTestData> levels;
  std::optional<RemoteConfigData> flags;
  try {
    ads = engine::FromJson<RootConfig>(adsJson, "RootConfig");
    inapp = engine::FromJson<Root>(inappJson, "Root");
    levels = engine::FromJson<ABTestData>(levelsJson, "ABTestData");
    flags = engine::FromJson<RemoteConfigData>(flagsJson, "RemoteConfigData");
  } catch (const std::exception& e) {
    Log::Error("JSON Parsing Error: {0}", e.what());
    co_return;
  }
  RemoteFlags = flags;
  Log::Info("Remote Flags  = {0}", RemoteFlags ? "RemoteConfigData" : "");
  levelsABConfig = levels.value_or(ABTestData{});
  ShowDebugConsole();
  // Runs ahead of the ad checks, so incomplete ad settings or an absent ad manager do not hold
  // back the update check.
  if (forceUpdate) forceUpdate->CheckForUpdate(RemoteFlags);
  if (!ads || !ads->IsComplete()) {
    Log::Error("Ad settings missing or incomplete (monetization, adsEnablingControl, ads): ads not started");
    co_return;
  }
  AdManager* manager = AdManager::instance.Get();
  if (!manager) {
    Log::Error("No AdManager to start with the ad settings");
    co_return;
  }
  manager->Init(*ads, inapp);
  // Reached only after the ad manager was given its settings. The early returns above leave it
  // false, so the next retry fetches everything again; once true, a retry does nothing.
  ValuesFetched = true;
}

void RemoteConfig::VerifyFetchingValues() {
  // Repeated presses leave one pending retry. Only the routine is stopped; a fetch already under
  // way goes on.
  if (internetCheckRoutine.IsRunning()) StopCoroutine(internetCheckRoutine);
  internetCheckRoutine = StartCoroutine(RetryRoutine());
}

engine::Routine RemoteConfig::RetryRoutine() {
  co_await engine::NextFrame();
  if (!FirebaseInitialized) InitializeFirebase();
  else if (!ValuesFetched) FetchRemoteConfigValues();
}

void RemoteConfig::FirebaseEvent(const std::string& statement) {
  engine::Analytics::LogEvent(statement);
  Log::Info(statement);
}

}  // namespace game
