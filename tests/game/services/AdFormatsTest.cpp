// The interstitial and rewarded formats against the ad service stand-in: every road of a show
// (ready, not ready, loaded in time, timed out, failed, retried, reward earned or not).
#include <gtest/gtest.h>

#include "engine/device/Analytics.h"
#include "engine/device/Attribution.h"
#include "game/Services/Ads/Interstitial.h"
#include "tests/game/services/AdsWorld.h"

namespace services_test {
namespace {

using engine::AdFormat;
using game::InterstitialPlacement;
using game::RewardedPlacement;

// Counts load requests from the log since the start of the test. Start-up asks for loads too, so
// callers compare with a count taken just before their own action.
int LoadsAsked(const char* unit, const char* format) {
  return engine::Log::Count(fmt::format("[AdMediation] Load {} {}", format, unit));
}

class InterstitialTest : public AdsWorld {};

TEST_F(InterstitialTest, NotReadyShowsNothingAndLoadsOnce) {
  // The start-up load has to fail to leave no ad ready; fill is then turned on so that the load
  // asked for by the show can succeed.
  engine::Device::profile().ads.interstitial.fill = false;
  StartAds();
  ASSERT_FALSE(InterstitialReady());
  engine::Device::profile().ads.interstitial.fill = true;
  int before = LoadsAsked(kInterstitialUnit, "interstitial");
  manager->ShowInterstitialAd(InterstitialPlacement::PausePanelButtons);
  manager->ShowInterstitialAd(InterstitialPlacement::LevelFailPanelButtons);  // the load still runs
  // Two shows add one load, not two, because the second finds the first still in progress. The
  // successful load later makes the ad ready but does not show it, hence no impression at the end.
  EXPECT_EQ(LoadsAsked(kInterstitialUnit, "interstitial"), before + 1);
  EXPECT_FALSE(interstitialPanel->IsActive());
  RunFor(3);
  EXPECT_TRUE(InterstitialReady());
  EXPECT_EQ(Impressions(AdFormat::Interstitial), 0);
}

TEST_F(InterstitialTest, ReadyAdWaitsTwoRealSecondsBehindThePanel) {
  StartAdsWithInterstitialReady();
  // A scale other than 1 tells a true restore from a plain reset: the panel must freeze time to 0
  // and later give back 0.5.
  engine::Time::SetTimeScale(0.5f);
  manager->ShowInterstitialAd(InterstitialPlacement::LevelCompletePanelButtons);
  EXPECT_TRUE(interstitialPanel->IsActive());
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  RunFor(1.9);  // real time goes on at time scale 0
  EXPECT_EQ(Impressions(AdFormat::Interstitial), 0);
  EXPECT_TRUE(interstitialPanel->IsActive());
  // Brings the total to 2.1 s, just past the two-second wait that 1.9 s had not yet reached.
  RunFor(0.2);
  EXPECT_EQ(Impressions(AdFormat::Interstitial), 1);
  EXPECT_FALSE(interstitialPanel->IsActive());
  // The paid impression is reported with the interstitial's screen view.
  Step(2);
  EXPECT_EQ(engine::Analytics::Count("screen_view"), 1);
  const auto* view = engine::Analytics::Last("screen_view");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(std::get<std::string>(view->parameters.at(0).value), "Interstitial_Ad_Shown");
  EXPECT_EQ(engine::Analytics::Count("ad_impression"), 1);
  // The panel gives the time scale back once its fade has ended.
  RunFor(0.6);
  EXPECT_FLOAT_EQ(TimeScale(), 0.5f);
  EXPECT_FALSE(interstitialPanel->gameObject()->activeSelf());
}

TEST_F(InterstitialTest, PanelClosedBeforeTheTwoSecondsShowsNothing) {
  StartAdsWithInterstitialReady();
  manager->ShowInterstitialAd(InterstitialPlacement::InGameAd);
  RunFor(1);
  interstitialPanel->Hide();
  // Runs to 3 s after the show, well past the moment the ad would have appeared, so the missing
  // impression is due to the closed panel.
  RunFor(2);
  EXPECT_EQ(Impressions(AdFormat::Interstitial), 0);
  EXPECT_TRUE(InterstitialReady());  // kept for the next show
  EXPECT_FLOAT_EQ(TimeScale(), 1);
}

TEST_F(InterstitialTest, ShownAdIsNotReloadedByItself) {
  StartAdsWithInterstitialReady();
  int before = LoadsAsked(kInterstitialUnit, "interstitial");
  manager->ShowInterstitialAd(InterstitialPlacement::PausePanelButtons);
  RunFor(8);
  EXPECT_EQ(LoadsAsked(kInterstitialUnit, "interstitial"), before);
  EXPECT_FALSE(InterstitialReady());
}

TEST_F(InterstitialTest, AnAnswerInTheVeryNextFrameIsNotMissed) {
  // With no delay the answer can come one frame after the request, so the loading flag must
  // already be set by then and be cleared by the answer. A flag left set would block the later
  // load.
  engine::Device::profile().ads.interstitial.loadDelay = 0;
  StartAdsWithInterstitialReady();
  EXPECT_FALSE(manager->interstitialAdDataList[0].maxInterstitial->isLoadingInterstitial);
  manager->ShowInterstitialAd(InterstitialPlacement::PausePanelButtons);
  RunFor(6);
  ASSERT_EQ(Impressions(AdFormat::Interstitial), 1);
  // A shown ad is not replaced by itself, so the next one has to be asked for. Two frames are
  // enough for a request without delay.
  manager->LoadInterstitialAd(InterstitialPlacement::LevelCompletePanelButtons);
  Step(2);
  EXPECT_TRUE(InterstitialReady());
}

TEST_F(InterstitialTest, DisplayFailureIsLoggedAndNothingStaysFrozen) {
  // The load still succeeds and only the display fails, so the panel goes through its full wait
  // first. The failure must then give the time scale back just as a normal close does.
  engine::Device::profile().ads.interstitial.displayFails = true;
  StartAdsWithInterstitialReady();
  manager->ShowInterstitialAd(InterstitialPlacement::PausePanelButtons);
  RunFor(3);
  EXPECT_TRUE(Logged("[Watchdog] Resumed after rewarded ad: interstitial-unit"));
  EXPECT_EQ(Impressions(AdFormat::Interstitial), 0);
  EXPECT_FLOAT_EQ(TimeScale(), 1);
}

// ---------------------------------------------------------------- rewarded

class RewardedTest : public AdsWorld {
 protected:
  // Starts with no rewarded ad ready: the start-up load fails.
  void StartWithoutRewarded() {
    engine::Device::profile().ads.rewarded.fill = false;
    StartAds();
    ASSERT_FALSE(RewardedReady());
    engine::Device::profile().ads.rewarded.fill = true;
  }
  // Each granted reward raises the counter, so a test can tell no reward, one reward and a reward
  // paid twice apart.
  void Request() {
    manager->LoadRewardedAd(RewardedPlacement::LevelFailRevive, [this] { ++rewards; });
  }
  int rewards = 0;
};

TEST_F(RewardedTest, ReadyAdIsShownAtOnceAndRewardsOnce) {
  StartAds();
  ASSERT_TRUE(RunUntil([] { return RewardedReady(); }, 3));
  Request();
  // A ready ad skips the loading panel; the showing flag is set within the call itself, before a
  // frame has run.
  EXPECT_FALSE(rewardedPanel->IsActive());
  EXPECT_TRUE(manager->IsAdShowing);
  RunFor(4);
  EXPECT_EQ(Impressions(AdFormat::Rewarded), 1);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(Logged("[Watchdog] Paused on rewarded ad display: rewarded-unit"));
  EXPECT_TRUE(Logged("[Watchdog] Resumed after rewarded ad: rewarded-unit"));
  EXPECT_FALSE(welcomeBack->IsActive());
}

TEST_F(RewardedTest, ClosedWithoutRewardRunsNoReward) {
  engine::Device::profile().ads.rewarded.grantsReward = false;
  StartAds();
  ASSERT_TRUE(RunUntil([] { return RewardedReady(); }, 3));
  Request();
  RunFor(5);
  EXPECT_EQ(Impressions(AdFormat::Rewarded), 1);
  EXPECT_TRUE(Logged("[Watchdog] Resumed after rewarded ad: rewarded-unit"));
  EXPECT_EQ(rewards, 0);
}

TEST_F(RewardedTest, AdLoadedJustInsideTheTimeOutIsShown) {
  StartWithoutRewarded();
  // 9.9 s lies just inside the ten-second time-out. The checks at 9.8 s and 10.0 s surround the
  // answer, so the ad must be shown by the waiting request and not through a retry.
  engine::Device::profile().ads.rewarded.loadDelay = 9.9;
  engine::Time::SetTimeScale(1);
  Request();
  EXPECT_TRUE(rewardedPanel->IsActive());
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  RunFor(9.8);
  EXPECT_EQ(Impressions(AdFormat::Rewarded), 0);
  RunFor(0.2);
  EXPECT_EQ(Impressions(AdFormat::Rewarded), 1);
  EXPECT_FALSE(rewardedPanel->IsActive());
  RunFor(3.5);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(retryPanel->IsOpen());
  EXPECT_FLOAT_EQ(TimeScale(), 1);
}

TEST_F(RewardedTest, AdLateAfterTheTimeOutWaitsForTheRetry) {
  StartWithoutRewarded();
  // The time-out at 10 s comes before the answer at 10.5 s. At 10.1 s the retry panel is open, and
  // at 11.1 s the ad is ready with no impression; only the retry then shows it.
  engine::Device::profile().ads.rewarded.loadDelay = 10.5;
  Request();
  RunFor(10.1);
  EXPECT_TRUE(retryPanel->IsOpen());
  EXPECT_FALSE(rewardedPanel->IsActive());
  RunFor(1);
  EXPECT_TRUE(RewardedReady());  // loaded, but not shown: nobody waits for it any more
  EXPECT_EQ(Impressions(AdFormat::Rewarded), 0);
  EXPECT_FLOAT_EQ(TimeScale(), 1);
  retryPanel->OnClickRetry();
  EXPECT_FALSE(rewardedPanel->IsActive());
  RunFor(4);
  EXPECT_EQ(Impressions(AdFormat::Rewarded), 1);
  EXPECT_EQ(rewards, 1);
}

TEST_F(RewardedTest, FailedLoadKeepsThePanelUpUntilTheTimeOut) {
  StartWithoutRewarded();
  // Turns fill off again after the helper turned it on, so the load made by this request fails as
  // well.
  engine::Device::profile().ads.rewarded.fill = false;
  Request();
  RunFor(5);
  EXPECT_TRUE(LoggedPart("Rewarded ad failed to load: rewarded-unit"));
  EXPECT_TRUE(rewardedPanel->IsActive());
  EXPECT_FALSE(retryPanel->IsOpen());
  // Now 10.1 s after the request: the failure reported during the first five seconds did not
  // shorten the wait, and the retry panel comes with the time-out.
  RunFor(5.1);
  EXPECT_TRUE(retryPanel->IsOpen());
  EXPECT_FALSE(rewardedPanel->IsActive());
}

TEST_F(RewardedTest, RetryWithNoAdWaitsAFreshTenSeconds) {
  StartWithoutRewarded();
  engine::Device::profile().ads.rewarded.fill = false;
  Request();
  RunFor(10.1);
  ASSERT_TRUE(retryPanel->IsOpen());
  retryPanel->OnClickRetry();  // the loading panel is still fading out
  EXPECT_TRUE(rewardedPanel->IsActive());
  // Counted from the retry, 9.5 s is still inside the new wait and the following 0.6 s crosses its
  // ten seconds. A timer left over from the first request would have closed the panel earlier.
  RunFor(9.5);
  EXPECT_TRUE(rewardedPanel->IsActive());
  RunFor(0.6);
  EXPECT_TRUE(retryPanel->IsOpen());
  retryPanel->OnClickCancel();
  RunFor(1);
  EXPECT_EQ(rewards, 0);
  EXPECT_FLOAT_EQ(TimeScale(), 1);  // never left frozen by the quick re-open
}

TEST_F(RewardedTest, CancelDropsTheRequest) {
  StartWithoutRewarded();
  // The answer at 12 s falls after the cancel at 10.1 s. The run ends at 13.1 s, so the ad has
  // arrived and stays ready without a request to show it.
  engine::Device::profile().ads.rewarded.loadDelay = 12;
  Request();
  RunFor(10.1);
  retryPanel->OnClickCancel();
  RunFor(3);
  EXPECT_TRUE(RewardedReady());
  EXPECT_EQ(Impressions(AdFormat::Rewarded), 0);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(retryPanel->gameObject()->activeSelf());
}

TEST_F(RewardedTest, BackgroundAbandonsTheWaitAndKeepsTheAdForNextTime) {
  StartWithoutRewarded();
  engine::Device::profile().ads.rewarded.loadDelay = 3;
  Request();
  RunFor(1);
  engine().SendApplicationPause(true);
  EXPECT_FALSE(rewardedPanel->IsActive());
  EXPECT_TRUE(welcomeBack->IsActive());
  // Ends 13 s after the request, past both the load at 3 s and the time-out at 10 s. Neither may
  // act for the abandoned wait: no ad is shown and no retry panel opens.
  RunFor(12);
  EXPECT_TRUE(RewardedReady());
  EXPECT_FALSE(retryPanel->IsOpen());
  EXPECT_EQ(Impressions(AdFormat::Rewarded), 0);
  // The ad kept from the first request is ready now, so this one is shown without a new load and
  // pays a single reward.
  Request();
  RunFor(4);
  EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace services_test
