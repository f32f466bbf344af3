/*
 * Makes the services' classes known to the engine by name and tells it how to clear the static
 * state that some of them keep. One call does both: ad placement names first, then the types, then
 * one reset per class with statics.
 */
#include "game/Services/ServicesTypes.h"

#include "engine/core/Statics.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Services/Ads/AdLoadingPanel.h"
#include "game/Services/Ads/AdManager.h"
#include "game/Services/Ads/AdPlacements.h"
#include "game/Services/Ads/Banner.h"
#include "game/Services/Ads/Interstitial.h"
#include "game/Services/Ads/Rewarded.h"
#include "game/Services/Ads/RewardedRetryPanel.h"
#include "game/Services/Ads/WelcomeBackPanel.h"
#include "game/Services/Analytics/AnalyticsStartup.h"
#include "game/Services/RemoteConfig/BuildConfig.h"
#include "game/Services/RemoteConfig/EditorMono.h"
#include "game/Services/RemoteConfig/RemoteConfig.h"

namespace game {

void RegisterServicesTypes() {
  using engine::TypeRegistry;
  RegisterAdPlacementNames();

  // The string is the name the type is registered under, so it must stay equal to whatever name
  // stored data uses.
  TypeRegistry::Register<BuildConfig>("BuildConfig");
  TypeRegistry::Register<EditorMono>("EditorMono");
  TypeRegistry::Register<RemoteConfig>("RemoteConfig");
  TypeRegistry::Register<AnalyticsStartup>("AnalyticsStartup");
  TypeRegistry::Register<AdManager>("AdManager");
  TypeRegistry::Register<Banner>("Banner");
  TypeRegistry::Register<Interstitial>("Interstitial");
  TypeRegistry::Register<Rewarded>("Rewarded");
  TypeRegistry::Register<AdLoadingPanel>("AdLoadingPanel");
  TypeRegistry::Register<RewardedRetryPanel>("RewardedRetryPanel");
  TypeRegistry::Register<WelcomeBackPanel>("WelcomeBackPanel");

  // Class statics outlive any single object, so the instance reference and its flag are cleared
  // together; a flag left true would describe an instance that is gone.
  engine::Statics::Register("RemoteConfig", [] {
    RemoteConfig::Instance.Reset();
    RemoteConfig::IsSeason2Unlocked = false;
  });
  engine::Statics::Register("AdManager", [] {
    AdManager::instance.Reset();
    AdManager::IsAdsInit = false;
  });
}

}  // namespace game
