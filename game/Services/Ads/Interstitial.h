#pragma once
// The interstitial format: one object for every interstitial placement. A show always waits 2 s
// of real time behind the interstitial loading panel (which holds the time scale at 0) and shows
// the ad only if that panel is still open then; a show with no ad ready loads one instead.
// Nothing reloads by itself after an ad was shown or failed.
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Services/Ads/SdkSubscriptions.h"

namespace game {

class AdLoadingPanel;

class Interstitial : public engine::Script {
 public:
  static constexpr float kShowDelaySeconds = 2;

  std::string adUnitId;
  bool isLoadingInterstitial = false;  // asked to load, neither loaded nor failed yet
  engine::Ref<game::AdLoadingPanel> AdLoadingPanel;

  // Registered when made rather than on the first frame: an answer can come in the very next
  // frame, before the first frame of an object made during a frame.
  void Awake() override { InitializeInterstitialAds(); }
  void OnDestroy() override { events_.Clear(); }

  void InitializeInterstitialAds();
  bool IsReady(const std::string& unit) const;
  void LoadInterstitial();
  void ShowInterstitial();

  static void Bind(engine::ClassBinder<Interstitial>& b);

 private:
  engine::Routine DelayedShow();
  SdkSubscriptions events_;
};

}  // namespace game
