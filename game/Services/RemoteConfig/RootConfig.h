#pragma once
// The ad settings, parsed from the remote value "Ads_Handler_13_Jan_2025" ("Ads_Handler_Test" in a
// debug build). Field names are the JSON keys; keys no field names are ignored.
//
// Nothing here has a default of its own: an absent key leaves its field empty (false, 0, no text,
// no entries). The three sections whose absence leaves the ad manager unstarted (`monetization`,
// and `adsEnablingControl` and `ads` under it) are optional, so "absent" stays visible; an absent
// format section under `ads` reads as a disabled format without placements.
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/ClassBinder.h"

namespace game {

// One interstitial or rewarded placement entry; `placement` is a placement member name.
struct Config {
  std::string placement;
  bool enabled = false;

  static void Bind(engine::ClassBinder<Config>& b) { b.Field("placement", &Config::placement).Field("enabled", &Config::enabled); }
};

struct BannerAdsConfig {
  std::string placement;  // a `BannerPlacement` member name
  bool isPriorityMax = false;
  bool simple = false;
  bool adaptive = false;  // not read: adaptive is what neither `simple` nor `rect` gives
  bool rect = false;
  std::string maxId;
  std::string admobId;

  static void Bind(engine::ClassBinder<BannerAdsConfig>& b) {
    b.Field("placement", &BannerAdsConfig::placement)
        .Field("isPriorityMax", &BannerAdsConfig::isPriorityMax)
        .Field("simple", &BannerAdsConfig::simple)
        .Field("adaptive", &BannerAdsConfig::adaptive)
        .Field("rect", &BannerAdsConfig::rect)
        .Field("maxId", &BannerAdsConfig::maxId)
        .Field("admobId", &BannerAdsConfig::admobId);
  }
};

struct BannerAds {
  bool enabled = false;
  std::string adUnitId;  // shared by every banner placement
  std::vector<BannerAdsConfig> bannerAdsConfig;

  static void Bind(engine::ClassBinder<BannerAds>& b) {
    b.Field("enabled", &BannerAds::enabled)
        .Field("adUnitId", &BannerAds::adUnitId)
        .Field("bannerAdsConfig", &BannerAds::bannerAdsConfig);
  }
};

struct InterstitialAds {
  bool enabled = false;
  bool inGameAd = false;       // levels may arm their in-level ad object
  float inGameAdTimer = 0;     // scaled seconds before the in-level ad object is (re-)armed
  std::string adUnitId;        // shared by every interstitial placement
  std::vector<Config> interstitialAdsConfig;

  static void Bind(engine::ClassBinder<InterstitialAds>& b) {
    b.Field("enabled", &InterstitialAds::enabled)
        .Field("inGameAd", &InterstitialAds::inGameAd)
        .Field("inGameAdTimer", &InterstitialAds::inGameAdTimer)
        .Field("adUnitId", &InterstitialAds::adUnitId)
        .Field("interstitialAdsConfig", &InterstitialAds::interstitialAdsConfig);
  }
};

struct RewardedAds {
  bool enabled = false;
  std::string adUnitId;
  std::vector<Config> rewardedAdsConfig;

  static void Bind(engine::ClassBinder<RewardedAds>& b) {
    b.Field("enabled", &RewardedAds::enabled)
        .Field("adUnitId", &RewardedAds::adUnitId)
        .Field("rewardedAdsConfig", &RewardedAds::rewardedAdsConfig);
  }
};

struct Ads {
  BannerAds bannerAds;
  InterstitialAds interstitialAds;
  RewardedAds rewardedAds;

  static void Bind(engine::ClassBinder<Ads>& b) {
    b.Field("bannerAds", &Ads::bannerAds)
        .Field("interstitialAds", &Ads::interstitialAds)
        .Field("rewardedAds", &Ads::rewardedAds);
  }
};

struct AdsEnablingControl {
  bool maxMediation = false;   // carried, not read
  bool admobMediation = false; // carried, not read
  int showInterstitialAdsFromLevel = 0;  // the interstitial level gate; 0 or less: no gate

  static void Bind(engine::ClassBinder<AdsEnablingControl>& b) {
    b.Field("maxMediation", &AdsEnablingControl::maxMediation)
        .Field("admobMediation", &AdsEnablingControl::admobMediation)
        .Field("showInterstitialAdsFromLevel", &AdsEnablingControl::showInterstitialAdsFromLevel);
  }
};

struct Monetization {
  int splashLoadingTimer = 0;  // no behaviour reads it
  std::optional<AdsEnablingControl> adsEnablingControl;
  std::optional<Ads> ads;

  static void Bind(engine::ClassBinder<Monetization>& b) {
    b.Field("splashLoadingTimer", &Monetization::splashLoadingTimer)
        .Field("adsEnablingControl", &Monetization::adsEnablingControl)
        .Field("ads", &Monetization::ads);
  }
};

struct RootConfig {
  std::optional<Monetization> monetization;

  // The ad manager can start only with `monetization` and both of its sections present.
  bool IsComplete() const { return monetization && monetization->adsEnablingControl && monetization->ads; }

  static void Bind(engine::ClassBinder<RootConfig>& b) { b.Field("monetization", &RootConfig::monetization); }
};

}  // namespace game
