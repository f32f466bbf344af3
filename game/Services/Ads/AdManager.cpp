/*
 * Starts the ad SDK from the remote settings and routes ad requests by placement. Init stores the
 * settings and runs StartAds, which initializes the SDK and then builds one ad object per enabled
 * format, with a list of records linking placements to it. Load, show, hide and destroy calls look
 * up a record and pass the work to its ad object; a placement without a record is ignored, except
 * that a rewarded request may fetch the remote configuration. Interstitial requests also pass a
 * level gate, and OnApplicationPause decides when the welcome-back panel appears.
 */
#include "game/Services/Ads/AdManager.h"

#include "engine/core/Time.h"
#include "engine/device/AdMediation.h"
#include "engine/device/Application.h"
#include "engine/device/Prefs.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Services/Ads/AdLoadingPanel.h"
#include "game/Services/Ads/AdLog.h"
#include "game/Services/Ads/Banner.h"
#include "game/Services/Ads/Helper.h"
#include "game/Services/Ads/Interstitial.h"
#include "game/Services/Ads/Rewarded.h"
#include "game/Services/Ads/RewardedRetryPanel.h"
#include "game/Services/Ads/WelcomeBackPanel.h"
#include "game/Services/RemoteConfig/RemoteConfig.h"
#include "game/Services/Startup/InitScreenTxtManager.h"

namespace game {

engine::Ref<AdManager> AdManager::instance;
bool AdManager::IsAdsInit = false;

BannerType BannerAdsData::GetBannerType(const BannerAdsConfig& entry) {
  // Simple wins if both flags are set, and an entry with neither flag is adaptive.
  if (entry.simple) return BannerType::Simple;
  if (entry.rect) return BannerType::Rect;
  return BannerType::Adaptive;
}

void AdManager::Bind(engine::ClassBinder<AdManager>& b) {
  b.Field("interstitialLoadingPanel", &AdManager::interstitialLoadingPanel)
      .Field("rewardedLoadingPanel", &AdManager::rewardedLoadingPanel)
      .Field("rewardedRetryPanel", &AdManager::rewardedRetryPanel)
      .Field("welcomeBackPanel", &AdManager::welcomeBackPanel)
      .Field("splash", &AdManager::splash)
      .Field("IsSplashScreen", &AdManager::IsSplashScreen)
      .Field("levelPreferenceKey", &AdManager::levelPreferenceKey)
      .Method("LoadPlayBtn", &AdManager::LoadPlayBtn)
      .Method("OpenMediationDebugger", &AdManager::OpenMediationDebugger);
}

// ---------------------------------------------------------------- life

void AdManager::Awake() {
  // The first manager survives scene changes. A later one destroys its own object and returns
  // before it can replace `instance`.
  if (instance && instance.Get() != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::Object::DontDestroyOnLoad(gameObject());
}

void AdManager::Start() {
  engine::Application::SetSleepTimeout(engine::Application::kNeverSleep);
  engine::Time::SetTimeScale(1);
}

// One source of "debug build": the build settings that chose the ad key. Once the remote
// configuration is gone, the saved-record owner holds the same settings.
bool AdManager::IsDebugBuild() {
  if (RemoteConfig* remote = RemoteConfig::Instance.Get()) return remote->IsDebugBuild();
  if (JsonHandler* record = JsonHandler::instance.Get()) return record->IsDebugBuild();
  // With neither owner alive the answer is no, so LoadRewardedAd takes the real ad path.
  return false;
}

// ---------------------------------------------------------------- start-up

void AdManager::Init(const RootConfig& config, const std::optional<Root>& inapp) {
  InitScreenTxtManager::Show(InitScreenTxtManager::LoadingText_ID);
  // The set-up methods follow `monetization->ads` without null checks, so incomplete settings have
  // to be turned away here.
  if (!config.IsComplete()) {
    AdLog::Error("Ad settings without monetization, adsEnablingControl or ads: ads not started");
    return;
  }
  // Stored before the routine starts, because SetUpFormats reads the member more than a second
  // later: 1 s here, then 0.25 s in StartSdk, plus the frame waits.
  adsConfigData = config;
  inappConfigData = inapp;
  adsEnableControl = config.monetization->adsEnablingControl;
  StartCoroutine(StartAds());
}

engine::Routine AdManager::StartAds() {
  co_await engine::WaitForSeconds(1);
  co_await StartSdk();
  co_await engine::NextFrame();
  // Set-up does not wait for the SDK's "initialized" event.
  SetUpFormats();
}

engine::Routine AdManager::StartSdk() {
  // Consent is passed on ahead of Initialize, so the SDK has it when it starts.
  engine::AdMediation::SetHasUserConsent(true);
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForSeconds(0.25f);
  // One registration whatever the number of starts: a second would load the splash ad twice.
  sdkEvents_.Clear();
  // The handler is added before Initialize, so an event raised early is not missed.
  sdkEvents_.Add(engine::AdMediation::initialized(), [this] { OnSdkInitialized(); });
  engine::AdMediation::Initialize();
}

void AdManager::OnSdkInitialized() {
  AdLog::Info("SDK initialized");
  // Has an effect only if the splash record already exists. If this event comes before
  // CreateInterstitials, the request is dropped and the load at the end of that method takes its
  // place.
  LoadInterstitialAd(InterstitialPlacement::Splash);
  // The method is named by a string, so renaming LoadPlayBtn means changing this text and its
  // entry in Bind too.
  Invoke("LoadPlayBtn", 2);
}

void AdManager::SetUpFormats() {
  // Banners and interstitials are built once, in a routine of their own over the next frames,
  // while the rewarded part below runs again on each start.
  ContinueWithAds();
  if (adsConfigData->monetization->ads->rewardedAds.enabled) CreateRewarded();
}

void AdManager::CreateRewarded() {
  const RewardedAds& settings = adsConfigData->monetization->ads->rewardedAds;
  // A repeated start reuses the rewarded object: a second one would answer the same reward
  // events and pay the reward twice.
  if (!rewarded_) rewarded_ = Helper::CreateAd<Rewarded>(transform(), "Rewarded");
  Rewarded* rewarded = rewarded_.Get();
  // Written on each start, so a reused object takes up the unit id and panels of the latest
  // settings.
  rewarded->adUnitId = settings.adUnitId;
  rewarded->AdLoadingPanel = rewardedLoadingPanel;
  rewarded->rewardedRetryPanel = rewardedRetryPanel;
  // The load is requested before the placements are read, so an unknown placement further down
  // does not hold it back.
  rewarded->LoadAd();

  // Emptied first, so a repeated start does not add the same placements twice.
  rewardedAdDataList.clear();
  for (const Config& entry : settings.rewardedAdsConfig) {
    if (!entry.enabled) continue;
    auto placement = ParseRewardedPlacement(entry.placement);
    if (!placement) {
      AdLog::Error("Unknown rewarded placement \"{}\": the remaining rewarded placements are skipped", entry.placement);
      return;
    }
    // Records share the one rewarded object and differ only in placement. If the second of three
    // entries is unknown, the list ends with just the first.
    rewardedAdDataList.push_back({*placement, rewarded});
  }
}

void AdManager::ContinueWithAds() {
  if (IsAdsInit) return;
  // Set before the routine runs, so another start during its frame waits cannot create a second
  // banner or interstitial object. The flag is static and therefore outlives this manager.
  IsAdsInit = true;
  StartCoroutine(CreateBannersAndInterstitials());
}

engine::Routine AdManager::CreateBannersAndInterstitials() {
  co_await engine::NextFrame();
  // A banner placement that does not parse ends this routine: no interstitials either.
  if (adsConfigData->monetization->ads->bannerAds.enabled && !CreateBanners()) co_return;
  co_await engine::NextFrame();
  if (adsConfigData->monetization->ads->interstitialAds.enabled) CreateInterstitials();
}

bool AdManager::CreateBanners() {
  const BannerAds& settings = adsConfigData->monetization->ads->bannerAds;
  // One banner object serves all the records; type and position are kept per record, which is how
  // LoadBanner knows which kind to request.
  Banner* banner = Helper::CreateAd<Banner>(transform(), "Banner");
  banner->adUnitId = settings.adUnitId;
  for (const BannerAdsConfig& entry : settings.bannerAdsConfig) {
    auto placement = ParseBannerPlacement(entry.placement);
    if (!placement) {
      AdLog::Error("Unknown banner placement \"{}\": banners stop here", entry.placement);
      return false;
    }
    BannerAdsData data;
    data.placement = *placement;
    data.bannerType = BannerAdsData::GetBannerType(entry);
    data.maxBanner = banner;
    bannerAdsDataList.push_back(data);
  }
  // Has to follow the loop, since LoadBanner searches the list just filled; without a small banner
  // entry it does nothing.
  LoadBanner(BannerPlacement::SmallBanner, BannerPosition::TopCenter);
  return true;
}

void AdManager::CreateInterstitials() {
  const InterstitialAds& settings = adsConfigData->monetization->ads->interstitialAds;
  Interstitial* interstitial = Helper::CreateAd<Interstitial>(transform(), "Interstitial");
  interstitial->adUnitId = settings.adUnitId;
  interstitial->AdLoadingPanel = interstitialLoadingPanel;
  interstitialAdDataList.clear();
  for (const Config& entry : settings.interstitialAdsConfig) {
    if (!entry.enabled) continue;
    auto placement = ParseInterstitialPlacement(entry.placement);
    if (!placement) {
      AdLog::Error("Unknown interstitial placement \"{}\": interstitials stop here, none is loaded", entry.placement);
      // Records added before the unknown entry stay in the list, so later requests for those
      // placements can still load and show.
      return;
    }
    interstitialAdDataList.push_back({*placement, interstitial});
  }
  // One load is enough for the whole list, as the records share this object.
  interstitial->LoadInterstitial();
}

// ---------------------------------------------------------------- lookups and the level gate

BannerAdsData* AdManager::FindBanner(BannerPlacement placement) {
  // The first match wins if a placement is listed twice. The pointer leads into the vector, so do
  // not keep it past a change to the list; the other two lookups work the same way.
  for (auto& r : bannerAdsDataList)
    if (r.placement == placement) return &r;
  return nullptr;
}

InterstitialAdData* AdManager::FindInterstitial(InterstitialPlacement placement) {
  for (auto& r : interstitialAdDataList)
    if (r.placement == placement) return &r;
  return nullptr;
}

RewardedAdData* AdManager::FindRewarded(game::RewardedPlacement placement) {
  for (auto& r : rewardedAdDataList)
    if (r.placement == placement) return &r;
  return nullptr;
}

bool AdManager::LevelCheck() const {
  // True means interstitials are held back. With a limit of 3, a stored level of 2 is blocked and
  // 3 is let through; a missing or non-positive limit blocks nothing. An unset level reads as 0,
  // which is blocked by any positive limit.
  if (!adsEnableControl || adsEnableControl->showInterstitialAdsFromLevel <= 0) return false;
  return engine::Prefs::GetInt(levelPreferenceKey, 0) < adsEnableControl->showInterstitialAdsFromLevel;
}

// ---------------------------------------------------------------- requests

void AdManager::LoadInterstitialAd(InterstitialPlacement placement) {
  // Loading is gated as well as showing, so a player below the limit causes no request through
  // this method.
  if (LevelCheck()) return;
  InterstitialAdData* record = FindInterstitial(placement);
  if (!record || !record->maxInterstitial) return;
  record->maxInterstitial->LoadInterstitial();
}

void AdManager::ShowInterstitialAd(InterstitialPlacement placement) {
  if (LevelCheck()) return;
  InterstitialAdData* record = FindInterstitial(placement);
  if (!record || !record->maxInterstitial) return;
  record->maxInterstitial->ShowInterstitial();
}

void AdManager::LoadRewardedAd(game::RewardedPlacement placement, std::function<void()> callback) {
  RewardedAdData* record = FindRewarded(placement);
  if (!record) {
    RemoteConfig* remote = RemoteConfig::Instance.Get();
    if (!remote) {
      AdLog::Info("No rewarded record for {} and no remote configuration to fetch", NameOf(placement));
      return;
    }
    // The request itself ends here: its callback is not stored, so the caller has to ask again
    // once records exist.
    if (!remote->ValuesFetched) remote->FetchRemoteConfigValues();
    return;
  }
  // There is room for one pending reward only: a new request replaces the callback and placement
  // of the one before. Both are set before the branches below, so the debug grant and the real ad
  // use the same values.
  rewardCallBack = std::move(callback);
  RewardedPlacement = placement;
  if (IsDebugBuild()) {
    AdLog::Info("Debug build: reward for {} granted without an ad", NameOf(placement));
    // Runs before this method returns, so a caller must be ready for its reward at once in a debug
    // build.
    if (rewardCallBack) rewardCallBack();
    return;
  }
  if (!record->maxRewarded) {
    AdLog::Warning("The rewarded ad object is gone; {} not shown", NameOf(placement));
    return;
  }
  record->maxRewarded->LoadOrShowAd();
}

void AdManager::OpenMediationDebugger() { engine::AdMediation::ShowMediationDebugger(); }

// ---------------------------------------------------------------- banners

void AdManager::LoadBanner(BannerPlacement placement, BannerPosition position) {
  BannerAdsData* record = FindBanner(placement);
  // The settings are absent until Init accepts them, so they are tested before being followed.
  if (!record || !adsConfigData || !adsConfigData->monetization->ads->bannerAds.enabled) return;
  if (!record->maxBanner) return;
  // Kept on the record so that it reflects the last position asked for.
  record->bannerPosition = position;
  int at = static_cast<int>(position);
  switch (record->bannerType) {
    case BannerType::Simple: record->maxBanner->LoadSimpleBanner(Helper::GetBannerPosition(BannerAdType::MaxBanner, at)); break;
    case BannerType::Adaptive:
      record->maxBanner->LoadAdaptiveBanner(Helper::GetBannerPosition(BannerAdType::MaxBanner, at));
      break;
    // The rectangle format has its own position type, so the same index is converted with MaxMRec
    // here and with MaxBanner in the two cases above.
    case BannerType::Rect: record->maxBanner->LoadMRect(Helper::GetBannerPosition(BannerAdType::MaxMRec, at)); break;
  }
}

void AdManager::ShowBanner(BannerPlacement placement) {
  BannerAdsData* record = FindBanner(placement);
  if (!record || !adsConfigData || !adsConfigData->monetization->ads->bannerAds.enabled || !record->maxBanner) return;
  // Rectangles have their own set of calls, while simple and adaptive banners share the other.
  // Hiding and destroying split the same way.
  if (record->bannerType == BannerType::Rect) record->maxBanner->ShowMRect();
  else record->maxBanner->ShowBanner();
}

void AdManager::HideBanner(BannerPlacement placement) {
  BannerAdsData* record = FindBanner(placement);
  // Unlike ShowBanner, this does not ask whether banners are enabled; a banner can be hidden or
  // destroyed whatever the settings say.
  if (!record || !record->maxBanner) return;
  if (record->bannerType == BannerType::Rect) record->maxBanner->HideMRect();
  else record->maxBanner->HideBanner();
}

void AdManager::DestroyBanner(BannerPlacement placement) {
  BannerAdsData* record = FindBanner(placement);
  if (!record || !record->maxBanner) return;
  if (record->bannerType == BannerType::Rect) record->maxBanner->DestroyMRect(placement);
  else record->maxBanner->DestroyBanner(placement);
}

// ---------------------------------------------------------------- background

void AdManager::OnApplicationPause(bool paused) {
  if (!paused) return;
  // A full-screen ad can itself pause the app, so one pause is excused while the flag is set.
  // Clearing it makes the next pause count as leaving the game, unless the flag is set again.
  if (IsAdShowing) {
    IsAdShowing = false;
    return;
  }
  // Checked before the loading panels are touched, so on the splash screen, or with the
  // welcome-back panel already open, a waiting ad is left alone.
  if (!welcomeBackPanel || welcomeBackPanel->IsActive() || IsSplash()) return;
  // Closing a loading panel cancels the show that waits behind it.
  if (interstitialLoadingPanel && interstitialLoadingPanel->IsActive()) interstitialLoadingPanel->Hide();
  if (rewardedLoadingPanel && rewardedLoadingPanel->IsActive()) rewardedLoadingPanel->Hide();
  welcomeBackPanel->Show();
}

}  // namespace game
