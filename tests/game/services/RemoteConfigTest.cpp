// The remote configuration's road against the service stand-ins: every outcome (success, service
// start failure, fetch failure, malformed or missing values) and the retry.
#include <gtest/gtest.h>

#include <memory>

#include "engine/device/Analytics.h"
#include "engine/device/RemoteConfigService.h"
#include "game/Services/RemoteConfig/RemoteConfig.h"
#include "tests/game/services/AdsWorld.h"

namespace services_test {
namespace {

using game::RemoteConfig;

// Runs RemoteConfig from its first frame to the point where the fetched values reach the ad
// manager, with service failures set through the device profile. The fixture stores three good
// values, and a test changes them or the profile before it adds the component and runs time.
// RemoteConfig waits, starts the service, fetches, parses the texts and hands ad and in-app
// settings to the manager, keeping update codes and level variants itself. ValuesFetched turns
// true only when the ad settings were accepted, so most tests wait for it or check that it stays
// false.
const char* kInapp = R"({"innapp_panel_config":{"google_review_level":4,"show_panel":true}})";
// Two chapters, the first with levels 0 and 1 and the second with an empty list, so an empty
// chapter has to survive parsing too.
const char* kLevels =
    R"({"chapters":[{"chapterNumber":1,"levels":[{"levelNumber":0,"totalVariants":2,"currentVariant":1},)"
    R"({"levelNumber":1,"totalVariants":3,"currentVariant":3}]},{"chapterNumber":2,"levels":[]}]})";

class RemoteConfigTest : public AdsWorld {
 protected:
  // This runs before the test body, so a test can still replace or erase a value. With DebugBuild
  // false the ad settings come from kAdsKey.
  RemoteConfigTest() {
    auto& values = engine::Device::profile().remoteConfig.values;
    values[RemoteConfig::kAdsKey] = AdSettings().dump();
    values[RemoteConfig::kInappKey] = kInapp;
    values[RemoteConfig::kLevelsKey] = kLevels;
    build = std::make_unique<game::BuildConfig>();
    build->DebugBuild = false;
  }

  // The config and the console are set after AddComponent, so the caller must not step the world
  // before this returns. The build config stays owned by the fixture, and the console is a child
  // that goes away with its parent. A second call makes the console field point at the newer one.
  RemoteConfig* AddRemoteConfig(const std::string& name = "InitScreen") {
    engine::GameObject* go = Create(name);
    console = Create("DebugConsole", go->transform());
    auto* remote = go->AddComponent<RemoteConfig>();
    remote->config = build.get();
    remote->DebugConsole = console;
    return remote;
  }

  // The whole road takes about 2 s: 1 s wait, service start, fetch, activation, one frame.
  bool RunUntilApplied(RemoteConfig* remote, double seconds = 5) {
    return RunUntil([remote] { return remote->ValuesFetched; }, seconds);
  }

  // Covers both receivers: the flags and level variants kept by the component, and the ad settings
  // passed to the manager.
  void ExpectNothingApplied(RemoteConfig* remote) {
    EXPECT_FALSE(remote->ValuesFetched);
    EXPECT_FALSE(remote->RemoteFlags.has_value());
    EXPECT_TRUE(remote->levelsABConfig.chapters.empty());
    EXPECT_FALSE(manager->adsConfigData.has_value());
  }

  std::unique_ptr<game::BuildConfig> build;
  engine::GameObject* console = nullptr;
};

TEST_F(RemoteConfigTest, SuccessAppliesTheThreeValues) {
  RemoteConfig* remote = AddRemoteConfig();
  Step();
  EXPECT_EQ(RemoteConfig::Instance.Get(), remote);
  RunFor(1);
  EXPECT_FALSE(remote->FirebaseInitialized);  // waits a frame and 1 s first
  ASSERT_TRUE(RunUntilApplied(remote));
  EXPECT_TRUE(remote->FirebaseInitialized);
  EXPECT_TRUE(engine::Analytics::collectionEnabled());
  EXPECT_TRUE(Logged("Firebase Initialized"));
  EXPECT_TRUE(Logged("Fetching data..."));
  EXPECT_TRUE(LoggedPart("Remote data loaded and ready for use. Last fetch time "));
  EXPECT_TRUE(Logged("\xF0\x9F\xA7\xA9 Release Management JSON:\n" + AdSettings().dump()));
  EXPECT_TRUE(Logged("Remote Flags  = RemoteConfigData"));

  // The outer record and the update record inside it are both optional, so both are checked before
  // they are read.
  ASSERT_TRUE(remote->RemoteFlags && remote->RemoteFlags->playstore_update_config);
  EXPECT_FLOAT_EQ(remote->RemoteFlags->playstore_update_config->hard_update_bundle_code, 40);
  EXPECT_FLOAT_EQ(remote->RemoteFlags->playstore_update_config->soft_update_bundle_code, 45);
  ASSERT_EQ(remote->levelsABConfig.chapters.size(), 2u);
  ASSERT_EQ(remote->levelsABConfig.chapters[0].levels.size(), 2u);
  EXPECT_EQ(remote->levelsABConfig.chapters[0].levels[1].levelNumber, 1);
  EXPECT_EQ(remote->levelsABConfig.chapters[0].levels[1].currentVariant, 3);

  ASSERT_TRUE(manager->adsConfigData.has_value());
  EXPECT_TRUE(manager->adsConfigData->monetization->ads->interstitialAds.inGameAd);
  EXPECT_FLOAT_EQ(manager->adsConfigData->monetization->ads->interstitialAds.inGameAdTimer, 30.5f);
  ASSERT_TRUE(manager->inappConfigData && manager->inappConfigData->innapp_panel_config);
  EXPECT_EQ(manager->inappConfigData->innapp_panel_config->google_review_level, 4);
  RunFor(2);
  // AdSettings lists three rewarded placements, but PremiumLevelsUnlock is disabled, which leaves
  // 2.
  EXPECT_EQ(manager->rewardedAdDataList.size(), 2u);  // the values started the ads
  EXPECT_EQ(Errors(), 0);
}

// The debug field is both the build setting and the expected result. Without a build config it has
// to be false, because a missing config counts as a release build.
struct BuildCase {
  const char* label;
  bool hasConfig;
  bool debug;
};

class RemoteConfigBuildTest : public RemoteConfigTest, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(RemoteConfigBuildTest, DebugBuildReadsTheTestKeyAndShowsTheConsole) {
  const BuildCase c = GetParam();
  Json test = AdSettings();
  test["monetization"]["ads"]["rewardedAds"]["adUnitId"] = "test-rewarded";
  // Both keys now hold complete settings that differ only in the rewarded unit id, so that id
  // tells which key was read.
  engine::Device::profile().remoteConfig.values[RemoteConfig::kAdsTestKey] = test.dump();
  build->DebugBuild = c.debug;
  RemoteConfig* remote = AddRemoteConfig();
  if (!c.hasConfig) remote->config = nullptr;
  console->SetActive(!c.debug);  // the opposite of what it must end as
  EXPECT_EQ(remote->IsDebugBuild(), c.debug);
  ASSERT_TRUE(RunUntilApplied(remote));
  EXPECT_EQ(console->activeSelf(), c.debug);
  EXPECT_EQ(manager->adsConfigData->monetization->ads->rewardedAds.adUnitId, c.debug ? "test-rewarded" : kRewardedUnit);
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoteConfigBuildTest,
                         ::testing::Values(BuildCase{"debug", true, true}, BuildCase{"release", true, false},
                                           BuildCase{"noBuildConfig", false, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(RemoteConfigTest, ServiceStartFailureOnlyWarns) {
  engine::Device::profile().analytics.initError = "dependencies missing";
  RemoteConfig* remote = AddRemoteConfig();
  // 4 s is twice the usual length of the whole road, so the absent fetch is not just a late one.
  RunFor(4);
  EXPECT_TRUE(Logged("Firebase Initialization Failed: dependencies missing"));
  EXPECT_FALSE(remote->FirebaseInitialized);
  EXPECT_FALSE(Logged("Fetching data..."));
  ExpectNothingApplied(remote);
  // The retry starts the service again.
  engine::Device::profile().analytics.initError.clear();
  // The retry can begin at the service start, not only at the fetch.
  remote->VerifyFetchingValues();
  ASSERT_TRUE(RunUntilApplied(remote));
}

// The service itself starts here and only the fetch fails, so FirebaseInitialized is true while
// nothing is applied. Counting the "Fetching data..." lines shows how many attempts were made: 1
// after 14 s, 2 after the retry, and still 2 when it is called again after success.
TEST_F(RemoteConfigTest, FailedFetchAppliesNothingAndWaitsForTheRetry) {
  engine::Device::profile().remoteConfig.fetchFails = true;
  RemoteConfig* remote = AddRemoteConfig();
  RunFor(4);
  EXPECT_TRUE(remote->FirebaseInitialized);
  EXPECT_TRUE(Logged("FetchComplete was unsuccessful\nLastFetchStatus: Failure"));
  ExpectNothingApplied(remote);
  RunFor(10);
  EXPECT_EQ(engine::Log::Count("Fetching data..."), 1);  // no automatic retry

  engine::Device::profile().remoteConfig.fetchFails = false;
  remote->VerifyFetchingValues();
  EXPECT_EQ(engine::Log::Count("Fetching data..."), 1);  // the retry waits one frame
  ASSERT_TRUE(RunUntilApplied(remote));
  EXPECT_EQ(engine::Log::Count("Fetching data..."), 2);
  EXPECT_TRUE(LoggedPart("Fetch (cache expiration 0 s)"));

  remote->VerifyFetchingValues();  // applied: nothing more to do
  RunFor(2);
  EXPECT_EQ(engine::Log::Count("Fetching data..."), 2);
}

TEST_F(RemoteConfigTest, OfflineFetchFails) {
  RemoteConfig* remote = AddRemoteConfig();
  // The 1 s wait is over by now, so the connection drops in the middle of the fetch. It ends in
  // the same failure message as a refused one.
  RunFor(1.3);  // service started, fetch on its way
  engine::Device::profile().network.reachability = engine::NetworkReachability::NotReachable;
  RunFor(2);
  EXPECT_TRUE(Logged("FetchComplete was unsuccessful\nLastFetchStatus: Failure"));
  ExpectNothingApplied(remote);
}

struct MalformedCase {
  const char* label;
  const char* key;
  const char* text;
};

class MalformedValueTest : public RemoteConfigTest, public ::testing::WithParamInterface<MalformedCase> {};

// Each case spoils one value and leaves the other two good. Nothing may be applied even then, so
// all three texts have to be parsed before the first is used. The levelsList case is valid JSON,
// but a list where an object is expected, and counts as malformed too.
TEST_P(MalformedValueTest, NothingOfTheThreeValuesIsApplied) {
  const MalformedCase c = GetParam();
  engine::Device::profile().remoteConfig.values[c.key] = c.text;
  RemoteConfig* remote = AddRemoteConfig();
  RunFor(5);
  EXPECT_TRUE(LoggedPart("JSON Parsing Error: "));
  ExpectNothingApplied(remote);
  // Gives the ads time to start, had the settings reached the manager after all.
  RunFor(3);
  EXPECT_TRUE(manager->rewardedAdDataList.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedValueTest,
    ::testing::Values(MalformedCase{"adsTruncated", RemoteConfig::kAdsKey, R"({"monetization": {"ads": )"},
                      MalformedCase{"inappNotJson", RemoteConfig::kInappKey, "level 4 please"},
                      MalformedCase{"levelsList", RemoteConfig::kLevelsKey, "[1, 2, 3]"}),
    [](const auto& info) { return std::string(info.param.label); });

// An absent text is treated differently from a malformed one: the level variants are still
// applied. Only what comes from the ad settings text is lost, namely the update codes and the ads,
// and ValuesFetched stays false.
TEST_F(RemoteConfigTest, MissingAdSettingsApplyTheRestButStartNoAds) {
  engine::Device::profile().remoteConfig.values.erase(RemoteConfig::kAdsKey);
  RemoteConfig* remote = AddRemoteConfig();
  RunFor(5);
  EXPECT_FALSE(remote->ValuesFetched);
  EXPECT_FALSE(remote->RemoteFlags.has_value());  // no update record: no update check
  EXPECT_TRUE(Logged("Remote Flags  = "));
  EXPECT_EQ(remote->levelsABConfig.chapters.size(), 2u);
  EXPECT_FALSE(manager->adsConfigData.has_value());
  EXPECT_GE(Errors(), 1);
}

TEST_F(RemoteConfigTest, IncompleteAdSettingsKeepTheUpdateCodes) {
  Json ads = AdSettings();
  // The text stays valid JSON. The update codes sit beside the monetization block, not inside it,
  // so they are kept while the manager gets no ad settings.
  ads["monetization"].erase("adsEnablingControl");
  engine::Device::profile().remoteConfig.values[RemoteConfig::kAdsKey] = ads.dump();
  RemoteConfig* remote = AddRemoteConfig();
  RunFor(5);
  EXPECT_FALSE(remote->ValuesFetched);
  ASSERT_TRUE(remote->RemoteFlags && remote->RemoteFlags->playstore_update_config);
  EXPECT_FALSE(manager->adsConfigData.has_value());
  EXPECT_TRUE(LoggedPart("Ad settings missing or incomplete"));
}

TEST_F(RemoteConfigTest, AbsentKeysReadAsEmptyRecords) {
  auto& values = engine::Device::profile().remoteConfig.values;
  // Empty objects are enough for acceptance, while leaving adsEnablingControl out is not. The
  // fields inside fall back to disabled formats and level 0, so the values count as fetched but no
  // ads are set up.
  values[RemoteConfig::kAdsKey] = R"({"monetization":{"adsEnablingControl":{},"ads":{}}})";
  values.erase(RemoteConfig::kInappKey);
  values[RemoteConfig::kLevelsKey] = "{}";
  RemoteConfig* remote = AddRemoteConfig();
  ASSERT_TRUE(RunUntilApplied(remote));
  EXPECT_TRUE(remote->levelsABConfig.chapters.empty());
  ASSERT_TRUE(remote->RemoteFlags.has_value());
  EXPECT_FALSE(remote->RemoteFlags->playstore_update_config.has_value());
  EXPECT_FALSE(manager->inappConfigData.has_value());
  const auto& ads = *manager->adsConfigData->monetization->ads;
  EXPECT_FALSE(ads.bannerAds.enabled || ads.interstitialAds.enabled || ads.rewardedAds.enabled);
  EXPECT_EQ(manager->adsEnableControl->showInterstitialAdsFromLevel, 0);
  RunFor(3);
  EXPECT_TRUE(manager->bannerAdsDataList.empty());
  EXPECT_TRUE(manager->rewardedAdDataList.empty());
}

TEST_F(RemoteConfigTest, FetchEndingAfterTheSceneIsGoneAppliesNothing) {
  // With a 2 s fetch the component is destroyed at 1.5 s, while the answer is still on its way.
  // The 4 s that follow run past its arrival, which must neither touch the dead component nor log
  // an error.
  engine::Device::profile().remoteConfig.fetchDelay = 2;
  RemoteConfig* remote = AddRemoteConfig();
  RunFor(1.5);
  ASSERT_TRUE(remote->FirebaseInitialized);
  engine::Object::Destroy(remote->gameObject());
  RunFor(4);
  EXPECT_FALSE(manager->adsConfigData.has_value());
  EXPECT_FALSE(Logged("Remote Flags  = RemoteConfigData"));
  EXPECT_FALSE(RemoteConfig::Instance);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(RemoteConfigTest, FirstInstanceStaysUntilItIsGone) {
  RemoteConfig* first = AddRemoteConfig("First");
  RemoteConfig* second = AddRemoteConfig("Second");
  Step();
  EXPECT_EQ(RemoteConfig::Instance.Get(), first);
  EXPECT_TRUE(second->gameObject()->activeSelf());  // not destroyed either
  engine::Object::Destroy(first->gameObject());
  Step();
  // The second component is still alive but does not move up when the first one goes. Only a
  // component that starts while Instance is empty takes the place, as the third does.
  EXPECT_FALSE(RemoteConfig::Instance);
  RemoteConfig* third = AddRemoteConfig("Third");
  Step();
  EXPECT_EQ(RemoteConfig::Instance.Get(), third);
}

// The update code of 123 and the ad settings come from the same text, yet the service logs a
// single GetString for it. The expected log line gives the text's full length but only its first
// 57 characters.
TEST_F(RemoteConfigTest, TheAdSettingsTextIsReadTwice) {
  Json ads = AdSettings();
  ads["playstore_update_config"]["hard_update_bundle_code"] = 123;
  engine::Device::profile().remoteConfig.values[RemoteConfig::kAdsKey] = ads.dump();
  RemoteConfig* remote = AddRemoteConfig();
  ASSERT_TRUE(RunUntilApplied(remote));
  EXPECT_FLOAT_EQ(remote->RemoteFlags->playstore_update_config->hard_update_bundle_code, 123);
  EXPECT_EQ(engine::Log::Count("[RemoteConfigService] GetString(\"Ads_Handler_13_Jan_2025\") -> remote (" +
                               std::to_string(ads.dump().size()) + " characters): " + ads.dump().substr(0, 57) + "..."),
            1);
}

}  // namespace
}  // namespace services_test
