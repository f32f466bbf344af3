#pragma once
// A world with a started-up ad manager: the manager with its four panels (each panel component on
// its own `panel` object with an image, its dialog `bg` a child with a canvas group), ad settings
// built in code, and helpers to read the ad service stand-in.
#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/Time.h"
#include "engine/device/AdMediation.h"
#include "engine/device/Device.h"
#include "engine/reflect/JsonRecord.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/Services/Ads/AdLoadingPanel.h"
#include "game/Services/Ads/AdManager.h"
#include "game/Services/Ads/RewardedRetryPanel.h"
#include "game/Services/Ads/WelcomeBackPanel.h"
#include "tests/support/SimWorld.h"

namespace services_test {

using Json = nlohmann::ordered_json;

inline constexpr const char* kBannerUnit = "banner-unit";
inline constexpr const char* kInterstitialUnit = "interstitial-unit";
inline constexpr const char* kRewardedUnit = "rewarded-unit";

// Ad settings with every format on and the placements the game uses.
inline Json AdSettings() {
  Json placements = Json::array();
  for (const char* p : {"Splash", "LevelStartPlayButton", "PausePanelButtons", "LevelCompletePanelButtons",
                        "LevelFailPanelButtons", "Welcome_Back_Resume", "InGameAd"})
    placements.push_back({{"placement", p}, {"enabled", true}});
  return Json{{"monetization",
               {{"splashLoadingTimer", 3},
                {"adsEnablingControl", {{"maxMediation", true}, {"admobMediation", false}, {"showInterstitialAdsFromLevel", 0}}},
                {"ads",
                 {{"bannerAds",
                   {{"enabled", true},
                    {"adUnitId", kBannerUnit},
                    {"bannerAdsConfig", Json::array({{{"placement", "SmallBanner"}, {"simple", true}}})}}},
                  {"interstitialAds",
                   {{"enabled", true},
                    {"inGameAd", true},
                    {"inGameAdTimer", 30.5},
                    {"adUnitId", kInterstitialUnit},
                    {"interstitialAdsConfig", placements}}},
                  {"rewardedAds",
                   {{"enabled", true},
                    {"adUnitId", kRewardedUnit},
                    {"rewardedAdsConfig",
                     Json::array({{{"placement", "LevelFailRevive"}, {"enabled", true}},
                                  {{"placement", "GamePlayHintUnlock"}, {"enabled", true}},
                                  {{"placement", "PremiumLevelsUnlock"}, {"enabled", false}}})}}}}}}},
              {"playstore_update_config", {{"hard_update_bundle_code", 40}, {"soft_update_bundle_code", 45}}}};
}

template <class Panel>
Panel* MakePanel(const std::string& name, engine::Transform* parent) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->AddComponent<engine::Image>();
  engine::GameObject* dialog = engine::GameObject::Create(name + "Dialog", go->transform());
  dialog->AddComponent<engine::CanvasGroup>();
  Panel* p = go->AddComponent<Panel>();
  p->panel = go;
  p->bg = dialog;
  go->SetActive(false);
  return p;
}

class AdsWorld : public testing_support::SimWorld {
 protected:
  AdsWorld() {
    // Answers a little apart so each step of a road can be watched.
    auto& ads = engine::Device::profile().ads;
    ads.initDelay = 0.5;
    ads.interstitial.loadDelay = 1;
    ads.rewarded.loadDelay = 1;
    ads.interstitial.showSeconds = 3;
    ads.rewarded.showSeconds = 3;
    engine::GameObject* go = Create("AdManager");
    manager = go->AddComponent<game::AdManager>();
    interstitialPanel = MakePanel<game::AdLoadingPanel>("InterstitialLoading", go->transform());
    rewardedPanel = MakePanel<game::AdLoadingPanel>("RewardedLoading", go->transform());
    retryPanel = MakePanel<game::RewardedRetryPanel>("RewardedRetry", go->transform());
    welcomeBack = MakePanel<game::WelcomeBackPanel>("WelcomeBack", go->transform());
    manager->interstitialLoadingPanel = interstitialPanel;
    manager->rewardedLoadingPanel = rewardedPanel;
    manager->rewardedRetryPanel = retryPanel;
    manager->welcomeBackPanel = welcomeBack;
    manager->levelPreferenceKey = "adsLevel";
    Step();  // the manager's first frame sets the time scale to 1
  }

  static game::RootConfig Parse(const Json& settings) { return *engine::FromJson<game::RootConfig>(settings.dump()); }

  // Starts the manager with `settings` and runs until every format exists and the SDK started.
  void StartAds(const Json& settings = AdSettings()) {
    manager->Init(Parse(settings), std::nullopt);
    RunFor(2.5);
  }

  // Runs until the interstitial the manager loaded at start-up is ready.
  void StartAdsWithInterstitialReady() {
    StartAds();
    ASSERT_TRUE(RunUntil([] { return InterstitialReady(); }, 5));
  }

  static bool InterstitialReady() { return engine::AdMediation::IsInterstitialReady(kInterstitialUnit); }
  static bool RewardedReady() { return engine::AdMediation::IsRewardedReady(kRewardedUnit); }
  static int Impressions(engine::AdFormat f) {
    int n = 0;
    for (auto& i : engine::AdMediation::impressions()) n += i.format == f;
    return n;
  }
  static float TimeScale() { return engine::Time::timeScale(); }

  game::AdManager* manager = nullptr;
  game::AdLoadingPanel* interstitialPanel = nullptr;
  game::AdLoadingPanel* rewardedPanel = nullptr;
  game::RewardedRetryPanel* retryPanel = nullptr;
  game::WelcomeBackPanel* welcomeBack = nullptr;
};

}  // namespace services_test
