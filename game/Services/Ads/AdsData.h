#pragma once
// Placement records: one per enabled remote placement entry, mapping a placement the game names
// to its format's one shared ad object. Built in the order of the remote array.
#include "engine/core/Ref.h"
#include "game/Services/Ads/AdPlacements.h"

namespace game {

class Banner;
class Interstitial;
class Rewarded;
struct BannerAdsConfig;

struct BannerAdsData {
  BannerPlacement placement = BannerPlacement::SmallBanner;
  BannerType bannerType = BannerType::Simple;
  BannerPosition bannerPosition = BannerPosition::TopLeft;  // set when the banner is loaded
  engine::Ref<Banner> maxBanner;

  // `simple` wins over `rect`; neither gives an adaptive banner.
  static BannerType GetBannerType(const BannerAdsConfig& entry);
};

struct InterstitialAdData {
  InterstitialPlacement placement = InterstitialPlacement::Splash;
  engine::Ref<Interstitial> maxInterstitial;
};

struct RewardedAdData {
  RewardedPlacement placement = RewardedPlacement::LevelFailRevive;
  engine::Ref<Rewarded> maxRewarded;
};

}  // namespace game
