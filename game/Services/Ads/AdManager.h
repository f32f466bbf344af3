#pragma once
// The one place through which the game shows ads: a persistent singleton started by the remote
// ad settings. It starts the ad service and makes one ad object per format (rewarded in the frame
// of the set-up, banner one frame later, interstitial two frames later) and, per format, a list
// of placement records that map the placements the game names to that object. A placement the
// remote settings do not list (or list as disabled) has no record, so every request for it does
// nothing: the operator switches placements remotely.
//
// Also: the interstitial level gate (`LevelCheck`), rewarded requests with their stored reward,
// and the welcome-back panel when the application goes to the background.
//
// The remote configuration lives in the initialization scene only, so it is read through its
// liveness-checked instance; once it is gone the debug flag comes from the build configuration
// and a rewarded request for an unknown placement starts no fetch.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Services/Ads/AdPlacements.h"
#include "game/Services/Ads/AdsData.h"
#include "game/Services/Ads/SdkSubscriptions.h"
#include "game/Services/RemoteConfig/Root.h"
#include "game/Services/RemoteConfig/RootConfig.h"

namespace game {

class AdLoadingPanel;
class RewardedRetryPanel;
class WelcomeBackPanel;

class AdManager : public engine::Script {
 public:
  std::vector<BannerAdsData> bannerAdsDataList;
  std::vector<InterstitialAdData> interstitialAdDataList;
  std::vector<RewardedAdData> rewardedAdDataList;
  engine::Ref<AdLoadingPanel> interstitialLoadingPanel;
  engine::Ref<AdLoadingPanel> rewardedLoadingPanel;
  engine::Ref<RewardedRetryPanel> rewardedRetryPanel;
  engine::Ref<WelcomeBackPanel> welcomeBackPanel;
  // The init scene's loading screen; only whether it still exists is read.
  engine::Ref<engine::GameObject> splash;
  bool IsSplashScreen = true;  // nothing reads it
  std::string levelPreferenceKey;
  std::optional<AdsEnablingControl> adsEnableControl;
  std::optional<RootConfig> adsConfigData;
  std::optional<Root> inappConfigData;
  // A full-screen ad was just shown: the next application pause is that ad's, not the user's.
  bool IsAdShowing = false;
  std::function<void()> rewardCallBack;
  game::RewardedPlacement RewardedPlacement = game::RewardedPlacement::LevelFailRevive;

  static engine::Ref<AdManager> instance;
  // Set once the banner and interstitial formats have started being made in this run. (The
  // game-wide flag `AppConstant.IsAdsInit`.)
  static bool IsAdsInit;

  void Awake() override;
  void Start() override;
  void OnDestroy() override { sdkEvents_.Clear(); }
  void OnApplicationPause(bool paused) override;

  bool IsSplash() const { return static_cast<bool>(splash); }
  // The interstitial level gate: true while interstitials are neither loaded nor shown.
  bool LevelCheck() const;
  // The debug flag of the build settings: the remote configuration's while it exists, then the
  // saved-record owner's; none means not a debug build.
  static bool IsDebugBuild();

  void Init(const RootConfig& config, const std::optional<Root>& inapp);
  void LoadInterstitialAd(InterstitialPlacement placement);
  void ShowInterstitialAd(InterstitialPlacement placement);
  void LoadRewardedAd(game::RewardedPlacement placement, std::function<void()> callback);
  void LoadBanner(BannerPlacement placement, BannerPosition position);
  void ShowBanner(BannerPlacement placement);
  void HideBanner(BannerPlacement placement);
  void DestroyBanner(BannerPlacement placement);
  // No component calls it.
  void OpenMediationDebugger();
  void LoadPlayBtn() {}

  static void Bind(engine::ClassBinder<AdManager>& b);

 private:
  engine::Routine StartAds();
  engine::Routine StartSdk();
  engine::Routine CreateBannersAndInterstitials();
  void SetUpFormats();
  void ContinueWithAds();
  void CreateRewarded();
  bool CreateBanners();
  void CreateInterstitials();
  void OnSdkInitialized();
  BannerAdsData* FindBanner(BannerPlacement placement);
  InterstitialAdData* FindInterstitial(InterstitialPlacement placement);
  RewardedAdData* FindRewarded(game::RewardedPlacement placement);

  SdkSubscriptions sdkEvents_;
  engine::Ref<Rewarded> rewarded_;
};

}  // namespace game
