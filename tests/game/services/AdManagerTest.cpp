// The ad manager: start-up from the ad settings, placement records, the level gate, banners,
// rewarded requests (debug build, unknown placements) and the trip to the background.
#include <gtest/gtest.h>

#include "engine/device/Analytics.h"
#include "engine/device/Application.h"
#include "engine/device/Attribution.h"
#include "engine/device/Prefs.h"
#include "engine/device/RemoteConfigService.h"
#include "game/Services/Ads/Banner.h"
#include "game/Services/Ads/Helper.h"
#include "game/Services/Ads/Interstitial.h"
#include "game/Services/Ads/Rewarded.h"
#include "game/Services/RemoteConfig/RemoteConfig.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "tests/game/services/AdsWorld.h"

namespace services_test {
namespace {

using engine::AdFormat;
using engine::AdMediation;
using game::BannerPlacement;
using game::InterstitialPlacement;
using game::RewardedPlacement;

class AdManagerTest : public AdsWorld {};

TEST_F(AdManagerTest, FirstManagerWinsAndKeepsTheScreenAwake) {
  EXPECT_EQ(engine::Application::sleepTimeout(), engine::Application::kNeverSleep);
  auto* later = Create("LaterAdManager")->AddComponent<game::AdManager>();
  // The reference is taken while the later manager's object still exists; after the step it tests
  // false, which shows that the whole object went and not just the component.
  engine::Ref<engine::GameObject> laterObject(later->gameObject());
  Step();
  EXPECT_EQ(game::AdManager::instance.Get(), manager);
  EXPECT_FALSE(laterObject);
}

TEST_F(AdManagerTest, FormatsAppearRewardedFirstThenBannerThenInterstitial) {
  manager->Init(Parse(AdSettings()), std::nullopt);
  // Stops on the very frame in which the rewarded records appear. A fixed run time could pass over
  // the next two frames, and the order of the formats would no longer be visible.
  ASSERT_TRUE(RunUntil([&] { return !manager->rewardedAdDataList.empty(); }, 3));
  EXPECT_GT(engine::Time::unscaledTime(), 1.2f);  // 1 s, then the SDK start's 0.25 s
  EXPECT_TRUE(manager->bannerAdsDataList.empty());
  EXPECT_TRUE(manager->interstitialAdDataList.empty());
  // Each single frame brings one more format: first the banner record, then the seven interstitial
  // records. The checks between the steps fail if two formats arrive together or change places.
  Step();
  EXPECT_EQ(manager->bannerAdsDataList.size(), 1u);
  EXPECT_TRUE(manager->interstitialAdDataList.empty());
  Step();
  EXPECT_EQ(manager->interstitialAdDataList.size(), 7u);
  ASSERT_NE(AdMediation::banner(kBannerUnit), nullptr);
  EXPECT_EQ(AdMediation::banner(kBannerUnit)->position, static_cast<int>(game::BannerPosition::TopCenter));
  RunFor(1);
  EXPECT_TRUE(Logged("[AdMediation] User consent: given"));
  EXPECT_TRUE(AdMediation::isInitialized());
}

TEST_F(AdManagerTest, DisabledPlacementHasNoRecordAndItsRequestDoesNothing) {
  StartAds();
  ASSERT_EQ(manager->rewardedAdDataList.size(), 2u);  // PremiumLevelsUnlock is listed as disabled
  int rewards = 0;
  manager->LoadRewardedAd(RewardedPlacement::PremiumLevelsUnlock, [&] { ++rewards; });
  // Longer than the ten-second rewarded time-out, so a request that had wrongly started a wait
  // would have run its full course by now.
  RunFor(12);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(Impressions(AdFormat::Rewarded), 0);
  EXPECT_FALSE(rewardedPanel->IsActive());
}

// Without a call to Init there are no records, so all three requests must return without opening a
// panel, freezing time or creating a banner. The time scale check matters because an opened panel
// would set it to 0.
TEST_F(AdManagerTest, RequestsBeforeTheSettingsDoNothing) {
  int rewards = 0;
  manager->ShowInterstitialAd(InterstitialPlacement::PausePanelButtons);
  manager->LoadRewardedAd(RewardedPlacement::LevelFailRevive, [&] { ++rewards; });
  manager->ShowBanner(BannerPlacement::SmallBanner);
  RunFor(12);
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(AdMediation::impressions().empty());
  EXPECT_EQ(AdMediation::banner(kBannerUnit), nullptr);
  EXPECT_FALSE(interstitialPanel->IsActive());
  EXPECT_FALSE(rewardedPanel->IsActive());
  EXPECT_FLOAT_EQ(TimeScale(), 1);
}

TEST_F(AdManagerTest, IncompleteSettingsLeaveTheManagerUnstarted) {
  Json settings = AdSettings();
  // Removes the whole ads section and leaves the rest valid. The settings must be refused as a
  // unit: no configuration is kept, no records are made and at least one error is logged.
  settings["monetization"].erase("ads");
  manager->Init(Parse(settings), std::nullopt);
  RunFor(3);
  EXPECT_FALSE(manager->adsConfigData.has_value());
  EXPECT_TRUE(manager->rewardedAdDataList.empty());
  EXPECT_GE(Errors(), 1);
}

// One row for the interstitial level gate: the configured starting level, the stored level it is
// compared with and whether interstitials are held back.
struct GateCase {
  int fromLevel;
  int stored;  // < 0: nothing stored under the key
  bool gated;
};

class LevelGateTest : public AdManagerTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(LevelGateTest, GateHoldsBelowTheConfiguredLevel) {
  const GateCase c = GetParam();
  Json settings = AdSettings();
  settings["monetization"]["adsEnablingControl"]["showInterstitialAdsFromLevel"] = c.fromLevel;
  // A negative value leaves the key unwritten, so those rows test how a missing level is read and
  // not a stored negative one.
  if (c.stored >= 0) engine::Prefs::SetInt("adsLevel", c.stored);
  StartAds(settings);
  // An ad must be ready before the gate is tried; otherwise a closed panel could simply mean that
  // there was nothing to show.
  ASSERT_TRUE(RunUntil([] { return InterstitialReady(); }, 5));
  EXPECT_EQ(manager->LevelCheck(), c.gated);
  manager->ShowInterstitialAd(InterstitialPlacement::PausePanelButtons);
  EXPECT_EQ(interstitialPanel->IsActive(), !c.gated);
  // Just past the two-second wait behind the panel, so an ungated show has made its one impression
  // and a gated one has had time to prove it makes none.
  RunFor(2.2);
  EXPECT_EQ(Impressions(AdFormat::Interstitial), c.gated ? 0 : 1);
}

// A starting level of 0 or -2 holds nothing back, even with no level stored. With 3, a missing
// level and a stored 2 are below it and gated, while 3 itself and 7 pass: the comparison is
// strictly less than.
INSTANTIATE_TEST_SUITE_P(Cases, LevelGateTest,
                         ::testing::Values(GateCase{0, -1, false}, GateCase{-2, -1, false}, GateCase{3, -1, true},
                                           GateCase{3, 2, true}, GateCase{3, 3, false}, GateCase{3, 7, false}));

TEST_F(AdManagerTest, LevelGateAlsoStopsLoadsButNotRewardedAds) {
  Json settings = AdSettings();
  settings["monetization"]["adsEnablingControl"]["showInterstitialAdsFromLevel"] = 3;
  // Keeps the interstitial from becoming ready, so a ready ad cannot be the reason why the request
  // below asks for no load; only the gate is left.
  engine::Device::profile().ads.interstitial.fill = false;
  StartAds(settings);
  // Lets the start-up loads finish before the count is taken, so they cannot be mistaken for a
  // load made by the gated request.
  RunFor(2);
  int loadsBefore = engine::Log::Count("[AdMediation] Load interstitial interstitial-unit");
  manager->LoadInterstitialAd(InterstitialPlacement::LevelCompletePanelButtons);
  EXPECT_EQ(engine::Log::Count("[AdMediation] Load interstitial interstitial-unit"), loadsBefore);
  int rewards = 0;
  manager->LoadRewardedAd(RewardedPlacement::LevelFailRevive, [&] { ++rewards; });
  RunFor(4);
  EXPECT_EQ(rewards, 1);
}

// ---------------------------------------------------------------- unknown placement texts

TEST_F(AdManagerTest, UnknownRewardedPlacementKeepsTheRecordsBeforeIt) {
  Json settings = AdSettings();
  auto& list = settings["monetization"]["ads"]["rewardedAds"]["rewardedAdsConfig"];
  // The unknown text sits between two others. The record before it stays, while
  // PlayerCustomization after it gets none: reading stops at the first unknown text and does not
  // skip over it. Case matters as well, since the enum spells the name GamePlayHintUnlock.
  list = Json::array({{{"placement", "LevelFailRevive"}, {"enabled", true}},
                      {{"placement", "gameplayhintunlock"}, {"enabled", true}},
                      {{"placement", "PlayerCustomization"}, {"enabled", true}}});
  StartAds(settings);
  ASSERT_EQ(manager->rewardedAdDataList.size(), 1u);
  EXPECT_EQ(manager->rewardedAdDataList[0].placement, RewardedPlacement::LevelFailRevive);
  EXPECT_TRUE(LoggedPart("Unknown rewarded placement \"gameplayhintunlock\""));
}

TEST_F(AdManagerTest, UnknownInterstitialPlacementStopsTheFormatBeforeItsFirstLoad) {
  Json settings = AdSettings();
  // The unknown entry comes first, so no record is made, not even for the Splash entry after it.
  // The format also stops before its start-up load, which is why the log count is exactly 0.
  settings["monetization"]["ads"]["interstitialAds"]["interstitialAdsConfig"] =
      Json::array({{{"placement", "Bogus"}, {"enabled", true}}, {{"placement", "Splash"}, {"enabled", true}}});
  StartAds(settings);
  RunFor(3);
  EXPECT_TRUE(manager->interstitialAdDataList.empty());
  EXPECT_EQ(engine::Log::Count("[AdMediation] Load interstitial interstitial-unit"), 0);
  EXPECT_TRUE(LoggedPart("Unknown interstitial placement \"Bogus\""));
}

TEST_F(AdManagerTest, UnknownBannerPlacementLoadsNoBannerAndNoInterstitials) {
  Json settings = AdSettings();
  // The formats start one after the other, so an error in the banner step also keeps the
  // interstitials, which come later, from being created. The rewarded records were made earlier
  // and stay.
  settings["monetization"]["ads"]["bannerAds"]["bannerAdsConfig"] = Json::array({{{"placement", "BigBanner"}, {"simple", true}}});
  StartAds(settings);
  EXPECT_EQ(AdMediation::banner(kBannerUnit), nullptr);
  EXPECT_TRUE(manager->interstitialAdDataList.empty());
  EXPECT_EQ(manager->GetComponentInChildren<game::Interstitial>(), nullptr);
  EXPECT_EQ(manager->rewardedAdDataList.size(), 2u);  // made before the banner routine
}

// ---------------------------------------------------------------- banners

struct BannerCase {
  // Only the flags under test; the test body adds the placement, so each row shows just what
  // decides the kind of view.
  Json entry;
  bool mrec;
  const char* adaptive;  // the "adaptive_banner" parameter of an ordinary banner
};

class BannerTypeTest : public AdManagerTest, public ::testing::WithParamInterface<BannerCase> {};

// Follows one settings entry to the view made for it. Exactly one of the two kinds may exist for
// the unit, so each branch also checks that the other kind is absent.
TEST_P(BannerTypeTest, EntryFlagsChooseTheView) {
  const BannerCase c = GetParam();
  Json settings = AdSettings();
  Json entry = c.entry;
  entry["placement"] = "SmallBanner";
  settings["monetization"]["ads"]["bannerAds"]["bannerAdsConfig"] = Json::array({entry});
  StartAds(settings);
  manager->ShowBanner(BannerPlacement::SmallBanner);
  // Gives the show one frame before the view's state is read.
  Step();
  if (c.mrec) {
    ASSERT_NE(AdMediation::mrec(kBannerUnit), nullptr);
    EXPECT_EQ(AdMediation::banner(kBannerUnit), nullptr);
    EXPECT_TRUE(AdMediation::mrec(kBannerUnit)->visible);
    EXPECT_EQ(AdMediation::mrec(kBannerUnit)->position, 1);
  } else {
    const auto* view = AdMediation::banner(kBannerUnit);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(AdMediation::mrec(kBannerUnit), nullptr);
    EXPECT_TRUE(view->visible);
    EXPECT_EQ(view->extra.at("adaptive_banner"), c.adaptive);
    EXPECT_EQ(view->background, engine::Color(0, 0, 0, 1));
  }
}

// The simple flag wins over rect: with both set the view is an ordinary banner whose parameter is
// "false". Without either flag it is an ordinary banner with "true", even when adaptive is false.
// Only rect without simple gives the mrec view, whose row leaves the adaptive text unused.
INSTANTIATE_TEST_SUITE_P(Cases, BannerTypeTest,
                         ::testing::Values(BannerCase{Json{{"simple", true}}, false, "false"},
                                           BannerCase{Json{{"simple", true}, {"rect", true}}, false, "false"},
                                           BannerCase{Json{{"adaptive", false}}, false, "true"},
                                           BannerCase{Json{{"rect", true}}, true, ""}));

TEST_F(AdManagerTest, BannersSwitchedOffStillHideButDoNotShow) {
  StartAds();
  manager->ShowBanner(BannerPlacement::SmallBanner);
  ASSERT_TRUE(AdMediation::banner(kBannerUnit)->visible);
  // Changes the live configuration after the banner is already up, so the flag has to be read on
  // each call. Hiding ignores it, because a visible banner could otherwise not be taken down once
  // banners are switched off.
  manager->adsConfigData->monetization->ads->bannerAds.enabled = false;
  manager->HideBanner(BannerPlacement::SmallBanner);
  EXPECT_FALSE(AdMediation::banner(kBannerUnit)->visible);
  manager->ShowBanner(BannerPlacement::SmallBanner);
  EXPECT_FALSE(AdMediation::banner(kBannerUnit)->visible);
}

TEST_F(AdManagerTest, ShownBannerPaysItsRevenueOnce) {
  StartAds();
  manager->ShowBanner(BannerPlacement::SmallBanner);
  RunFor(0.5);
  EXPECT_EQ(engine::Analytics::Count("ad_impression"), 1);
  // The size is asserted before the first record is read, so an empty list ends the test here
  // instead of reading past its end.
  ASSERT_EQ(engine::Attribution::records().size(), 1u);
  EXPECT_EQ(engine::Attribution::records()[0].source, engine::Attribution::kSourceMediation);
}

struct PositionCase {
  game::BannerAdType type;
  int position;
  bool valid;
};

class BannerPositionTest : public ::testing::TestWithParam<PositionCase> {};

// A valid position comes back unchanged. An invalid one must throw, and the message is the same
// for every banner type, so the exact text is compared even in the mrec rows.
TEST_P(BannerPositionTest, TablesAcceptZeroToEight) {
  const PositionCase c = GetParam();
  if (c.valid) {
    EXPECT_EQ(game::Helper::GetBannerPosition(c.type, c.position), c.position);
    return;
  }
  try {
    game::Helper::GetBannerPosition(c.type, c.position);
    // Reached only when the call above did not throw; without it a missing error would let the row
    // pass unnoticed.
    FAIL() << "no error for position " << c.position;
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Invalid position for AdMob Banner.");
  }
}

// 0 and 8 are the accepted ends, 9 and -1 the first values outside them. The last row is refused
// for its type: position 1 is in range, but AdmobBanner has no accepted position here.
INSTANTIATE_TEST_SUITE_P(
    Cases, BannerPositionTest,
    ::testing::Values(PositionCase{game::BannerAdType::MaxBanner, 0, true}, PositionCase{game::BannerAdType::MaxBanner, 8, true},
                      PositionCase{game::BannerAdType::MaxMRec, 4, true}, PositionCase{game::BannerAdType::MaxBanner, 9, false},
                      PositionCase{game::BannerAdType::MaxMRec, -1, false},
                      PositionCase{game::BannerAdType::AdmobBanner, 1, false}));

// ---------------------------------------------------------------- rewarded requests and the remote configuration

// "Debug build" comes from the build settings only: the remote configuration's while it exists,
// then the saved-record owner's; the application's own flag never decides.
struct DebugCase {
  bool remoteConfig;  // a remote configuration still exists
  bool remoteDebug;   // its build settings mark a debug build
  int recordDebug;    // the record owner's build settings: -1 none, else whether they mark a debug build
  bool appDebug;      // the application's own debug flag
  bool rewardAtOnce;
};

class DebugBuildRewardTest : public AdManagerTest, public ::testing::WithParamInterface<DebugCase> {};

TEST_P(DebugBuildRewardTest, DebugBuildGrantsTheRewardWithoutAnAd) {
  const DebugCase c = GetParam();
  engine::Device::profile().application.debugBuild = c.appDebug;
  // The components receive only raw pointers to these objects. Both owners are declared outside
  // the branches so that the settings outlive them and are still valid when the reward request
  // reads them.
  auto remoteBuild = std::make_unique<game::BuildConfig>();
  auto recordBuild = std::make_unique<game::BuildConfig>();
  if (c.remoteConfig) {
    auto* remote = Create("Init")->AddComponent<game::RemoteConfig>();
    remoteBuild->DebugBuild = c.remoteDebug;
    remote->config = remoteBuild.get();
    game::RemoteConfig::Instance = remote;
  }
  if (c.recordDebug >= 0) {
    auto* json = Create("Record")->AddComponent<game::JsonHandler>();
    recordBuild->DebugBuild = c.recordDebug == 1;
    json->config = recordBuild.get();
    Step();  // the record owner takes its place
  }
  StartAds();
  int rewards = 0;
  manager->LoadRewardedAd(RewardedPlacement::GamePlayHintUnlock, [&] { ++rewards; });
  // Checked before a frame has run: in a debug build the callback runs inside the request itself,
  // otherwise it must not have run yet.
  EXPECT_EQ(rewards, c.rewardAtOnce ? 1 : 0);
  EXPECT_EQ(manager->RewardedPlacement, RewardedPlacement::GamePlayHintUnlock);
  RunFor(5);
  // Both ways end with one reward. What differs is the impression: none for the debug build, one
  // when an ad had to be shown, and the debug row must not be paid again by a later ad.
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Impressions(AdFormat::Rewarded), c.rewardAtOnce ? 0 : 1);
}

// The first two rows set both sources against each other, and the remote configuration wins each
// time. The next two have only the record owner, which decides against the application flag. In
// the last row neither exists, and the application flag alone does not grant the reward.
INSTANTIATE_TEST_SUITE_P(Cases, DebugBuildRewardTest,
                         ::testing::Values(DebugCase{true, true, 0, false, true}, DebugCase{true, false, 1, true, false},
                                           DebugCase{false, false, 1, false, true},
                                           DebugCase{false, false, 0, true, false},
                                           DebugCase{false, false, -1, true, false}));

TEST_F(AdManagerTest, UnknownPlacementBeforeTheValuesStartsAFetch) {
  auto* remote = Create("Init")->AddComponent<game::RemoteConfig>();
  game::RemoteConfig::Instance = remote;
  int rewards = 0;
  // The ad settings were not given to the manager, so it has no record for this placement. With
  // the remote configuration present and its values not yet fetched, the request starts a fetch
  // and drops the reward.
  manager->LoadRewardedAd(RewardedPlacement::PremiumLevelsUnlock, [&] { ++rewards; });
  EXPECT_EQ(engine::Log::Count("Fetching data..."), 1);
  EXPECT_EQ(engine::RemoteConfigService::lastFetchStatus(), engine::FetchStatus::Pending);
  // Set by hand in place of a finished fetch. The second request is still unknown but must not
  // fetch again, so the log count stays at 1.
  remote->ValuesFetched = true;
  manager->LoadRewardedAd(RewardedPlacement::PremiumLevelsUnlock, [&] { ++rewards; });
  EXPECT_EQ(engine::Log::Count("Fetching data..."), 1);
  EXPECT_EQ(rewards, 0);
  // The callback must not be kept from a refused request, or a later ad could pay a reward that
  // was asked for earlier.
  EXPECT_FALSE(manager->rewardCallBack);
}

TEST_F(AdManagerTest, UnknownPlacementAfterTheInitSceneIsGoneSkipsTheFetch) {
  auto* init = Create("Init");
  game::RemoteConfig::Instance = init->AddComponent<game::RemoteConfig>();
  engine::Object::Destroy(init);
  Step();
  // The destroyed component has to read as gone here; otherwise the request would go down the
  // fetching path and the test would prove nothing about a missing instance.
  ASSERT_FALSE(game::RemoteConfig::Instance);
  int rewards = 0;
  manager->LoadRewardedAd(RewardedPlacement::PlayerCustomization, [&] { ++rewards; });
  RunFor(1);
  EXPECT_EQ(engine::Log::Count("Fetching data..."), 0);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(AdManagerTest, RepeatedInitKeepsOneRewardedObjectAndPaysOnce) {
  StartAds();
  // The counts below are taken after both starts: children or records added by the second start
  // instead of replaced or reused would show as 2 components or 4 rewarded records.
  StartAds();  // a second successful remote fetch
  EXPECT_EQ(manager->GetComponentsInChildren<game::Rewarded>().size(), 1u);
  EXPECT_EQ(manager->GetComponentsInChildren<game::Banner>().size(), 1u);
  EXPECT_EQ(manager->GetComponentsInChildren<game::Interstitial>().size(), 1u);
  EXPECT_EQ(manager->rewardedAdDataList.size(), 2u);
  EXPECT_EQ(manager->bannerAdsDataList.size(), 1u);
  ASSERT_TRUE(RunUntil([] { return RewardedReady(); }, 3));
  int rewards = 0;
  manager->LoadRewardedAd(RewardedPlacement::LevelFailRevive, [&] { ++rewards; });
  // Long enough for the ad to be shown and closed. A second rewarded object also listening for the
  // result would raise the counter to 2.
  RunFor(5);
  EXPECT_EQ(rewards, 1);
}

// ---------------------------------------------------------------- the trip to the background

TEST_F(AdManagerTest, PauseRightAfterAnAdIsTheAdsNotTheUsers) {
  StartAdsWithInterstitialReady();
  manager->ShowInterstitialAd(InterstitialPlacement::LevelCompletePanelButtons);
  RunFor(2.2);  // shown; the ad sends the application to the background
  ASSERT_EQ(Impressions(AdFormat::Interstitial), 1);
  // The pause caused by the ad is over by now. The showing flag must be cleared again, since the
  // next pause would otherwise still be taken for the ad's and the welcome-back panel would stay
  // closed.
  RunFor(4);  // back from the ad
  EXPECT_FALSE(welcomeBack->IsActive());
  EXPECT_FALSE(manager->IsAdShowing);
  engine().SendApplicationPause(true);
  EXPECT_TRUE(welcomeBack->IsActive());
  EXPECT_TRUE(welcomeBack->gameObject()->activeSelf());
}

TEST_F(AdManagerTest, PauseWhileTheInitScreenExistsNeverWelcomesBack) {
  StartAds();
  // Any live object in this field stands for the initial screen; while it exists, a pause does not
  // open the welcome-back panel.
  manager->splash = Create("Splash");
  engine().SendApplicationPause(true);
  EXPECT_FALSE(welcomeBack->IsActive());
  engine::Object::Destroy(manager->splash.Get());
  Step();
  // Ends the first pause, so the next call is a new trip to the background, made after the screen
  // has gone.
  engine().SendApplicationPause(false);
  engine().SendApplicationPause(true);
  EXPECT_TRUE(welcomeBack->IsActive());
}

TEST_F(AdManagerTest, PauseCancelsAWaitingInterstitial) {
  StartAdsWithInterstitialReady();
  engine::Time::SetTimeScale(1);
  manager->ShowInterstitialAd(InterstitialPlacement::PausePanelButtons);
  RunFor(1);
  engine().SendApplicationPause(true);
  EXPECT_TRUE(welcomeBack->IsActive());
  EXPECT_FALSE(interstitialPanel->IsActive());
  // Reaches 3 s after the show, past its two-second wait. The hidden panel must have dropped the
  // ad and must also have returned the time scale it had set to 0.
  RunFor(2);
  EXPECT_EQ(Impressions(AdFormat::Interstitial), 0);
  EXPECT_FLOAT_EQ(TimeScale(), 1);
}

TEST_F(AdManagerTest, PauseWhileWelcomedBackDoesNotOpenItAgain) {
  StartAds();
  engine().SendApplicationPause(true);
  ASSERT_TRUE(welcomeBack->IsActive());
  // Counted after the first opening, which has already made its own readiness query, so any
  // increase can only come from the second pause.
  int asked = engine::Log::Count("[AdMediation] Is interstitial interstitial-unit ready -> yes");
  engine().SendApplicationPause(false);
  engine().SendApplicationPause(true);
  // Opening asks for the resume interstitial; a second opening would ask again.
  EXPECT_EQ(engine::Log::Count("[AdMediation] Is interstitial interstitial-unit ready -> yes"), asked);
}

}  // namespace
}  // namespace services_test
