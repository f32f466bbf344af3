#pragma once
// RemoteConfig: the component of "InitializationScreen" that starts the remote-configuration
// service, fetches three remote values on every launch (cache age zero), parses them into the
// records and applies them: update codes to the forced-update check, ad settings to the ad
// manager (which they start), level variants kept here for the gameplay scenes.
//
// Road: not started -> service started (`FirebaseInitialized`) -> fetched and activated ->
// applied (`ValuesFetched`). Nothing moves back; a failure leaves the state where it was and only
// the no-internet retry event (or a rewarded request for an unknown placement) starts the road
// again. Every continuation runs on the main thread and first checks that this component still
// exists: a fetch that completes after the scene was unloaded applies nothing.
//
// Records stay absent until the whole apply step succeeds: a text that does not parse applies
// none of the three values.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Services/RemoteConfig/ABTestData.h"
#include "game/Services/RemoteConfig/BuildConfig.h"
#include "game/Services/RemoteConfig/RemoteConfigData.h"
#include "game/Services/RemoteConfig/Root.h"
#include "game/Services/RemoteConfig/RootConfig.h"

namespace engine {
class ServiceOperation;
}

namespace game {

class ForceUpdate;

class RemoteConfig : public engine::Script {
 public:
  static constexpr const char* kAdsKey = "Ads_Handler_13_Jan_2025";
  static constexpr const char* kAdsTestKey = "Ads_Handler_Test";
  static constexpr const char* kInappKey = "innapp_panel_config_v1";
  static constexpr const char* kLevelsKey = "LevelABTesting_V1";

  engine::Ref<engine::GameObject> DebugConsole;
  engine::Ref<BuildConfig> config;
  engine::Ref<ForceUpdate> forceUpdate;  // the forced-update check of the same scene
  bool FirebaseInitialized = false;
  bool ValuesFetched = false;
  engine::Coroutine internetCheckRoutine;
  ABTestData levelsABConfig;                    // empty until the values are applied
  std::optional<RemoteConfigData> RemoteFlags;  // the update version codes

  // The first RemoteConfig that started; a later one takes its place only once it is gone.
  static engine::Ref<RemoteConfig> Instance;
  static bool IsSeason2Unlocked;  // nothing reads or writes it

  bool IsDebugBuild() const { return config && config->DebugBuild; }

  void Start() override;
  // The no-internet panel's retry reaches VerifyFetchingValues while this is enabled.
  void OnEnable() override;
  void OnDisable() override;

  // Step 2: start the service, then fetch.
  void InitializeFirebase();
  // Step 3: fetch with a cache age of zero. The result finishes once the fetch's main-thread
  // continuation has run (whatever its outcome).
  std::shared_ptr<engine::ServiceOperation> FetchRemoteConfigValues();
  // The no-internet retry: restart the road from where it stopped.
  void VerifyFetchingValues();
  engine::Routine ApplyConfigAsync(std::string adsJson, std::string inappJson, std::string levelsJson,
                                   std::string flagsJson);
  void FirebaseEvent(const std::string& statement);

  static void Bind(engine::ClassBinder<RemoteConfig>& b);

 private:
  engine::Routine StartRoutine();
  engine::Routine RetryRoutine();
  void OnFetched(const std::shared_ptr<engine::ServiceOperation>& fetch);
  void OnActivated();
  void ShowDebugConsole();
  int retryHandle_ = 0;
};

}  // namespace game
