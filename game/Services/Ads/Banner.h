#pragma once
// The banner format: one object for every banner placement, wrapping the ad service's banner
// and medium rectangle of one ad unit. Paid impressions go to the revenue report.
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Services/Ads/AdPlacements.h"
#include "game/Services/Ads/SdkSubscriptions.h"

namespace game {

class Banner : public engine::Script {
 public:
  std::string adUnitId;

  // Registered when made rather than on the first frame: an answer can come in the very next
  // frame, before the first frame of an object made during a frame.
  void Awake() override { InitializeBannerAds(); }
  void OnDestroy() override { events_.Clear(); }

  void InitializeBannerAds();
  // `position` is an ad-view position (0 to 8).
  void LoadSimpleBanner(int position);
  void LoadAdaptiveBanner(int position);
  void LoadMRect(int position);
  void ShowBanner();
  void HideBanner();
  void DestroyBanner(BannerPlacement placement);
  void ShowMRect();
  void HideMRect();
  void DestroyMRect(BannerPlacement placement);

  static void Bind(engine::ClassBinder<Banner>& b) { b.Field("adUnitId", &Banner::adUnitId); }

 private:
  void LoadBanner(int position, bool adaptive);
  SdkSubscriptions events_;
};

}  // namespace game
