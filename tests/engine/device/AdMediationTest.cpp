// Ad mediation: loads, shows and their events per format, answered from the profile.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/device/AdMediation.h"
#include "engine/device/Device.h"
#include "tests/support/SimWorld.h"

using engine::AdFormat;
using engine::AdMediation;
using engine::Device;

namespace {

// Keeps each pause call in order, so a test can tell a pause followed by a return, {true, false},
// from a single pause.
class PauseProbe : public engine::Script {
 public:
  std::vector<bool> pauses;
  void OnApplicationPause(bool p) override { pauses.push_back(p); }
};

// Records every event of one format as "name@seconds".
class AdEvents {
 public:
  // Subscribes to the events of one format and appends the bare event name to seen as each
  // arrives, which lets tests compare whole sequences. The handlers hold this, so the object must
  // stay where it is for as long as events can arrive.
  explicit AdEvents(AdFormat f) {
    auto& e = AdMediation::events(f);
    // The handlers below take this helper by value, because the local itself is gone once the
    // constructor returns.
    auto at = [this](const char* what) { seen.push_back(what); };
    e.loaded.Subscribe([at](const std::string&, const engine::AdInfo&) { at("loaded"); });
    e.loadFailed.Subscribe([this](const std::string&, const engine::AdError& err) {
      seen.push_back("loadFailed");
      lastError = err;
    });
    e.displayed.Subscribe([at](const std::string&, const engine::AdInfo&) { at("displayed"); });
    e.displayFailed.Subscribe([this](const std::string&, const engine::AdError& err, const engine::AdInfo&) {
      seen.push_back("displayFailed");
      lastError = err;
    });
    e.receivedReward.Subscribe([this](const std::string&, const engine::AdReward& r, const engine::AdInfo&) {
      seen.push_back("reward");
      reward = r;
    });
    e.revenuePaid.Subscribe([this](const std::string&, const engine::AdInfo& info) {
      seen.push_back("revenue");
      revenue = info;
    });
    e.hidden.Subscribe([at](const std::string&, const engine::AdInfo&) { at("hidden"); });
  }
  std::vector<std::string> seen;
  engine::AdError lastError;
  engine::AdReward reward;
  engine::AdInfo revenue;
};

// Sets short, known times in the device profile. The tests then run the world to just before and
// just after each of them.
class Ads : public testing_support::SimWorld {
 protected:
  // A one-second load means not ready after 0.9 s and ready after 1.1 s. The show times work the
  // same way: 3 s for an interstitial and 4 s for a rewarded ad.
  Ads() {
    auto& a = Device::profile().ads;
    a.interstitial.loadDelay = 1;
    a.interstitial.showSeconds = 3;
    a.interstitial.revenue = 0.5;
    a.interstitial.network = "NetB";
    a.rewarded.loadDelay = 1;
    a.rewarded.showSeconds = 4;
    a.banner.loadDelay = 0.5;
  }
};

// Follows one interstitial through its whole life: load, show, revenue, pause of the app, return
// and hidden.
TEST_F(Ads, AnInterstitialLoadsOnceShowsPaysSendsTheAppAwayAndComesBackHidden) {
  auto* probe = Create("Probe")->AddComponent<PauseProbe>();
  Step();
  AdEvents ev(AdFormat::Interstitial);
  AdMediation::LoadInterstitial("unit");
  AdMediation::LoadInterstitial("unit");  // already loading: ignored
  RunFor(0.9);
  EXPECT_FALSE(AdMediation::IsInterstitialReady("unit"));
  RunFor(0.2);
  EXPECT_TRUE(AdMediation::IsInterstitialReady("unit"));
  // A single "loaded" after two load calls shows that the second one started nothing of its own.
  EXPECT_EQ(ev.seen, (std::vector<std::string>{"loaded"}));

  AdMediation::ShowInterstitial("unit");
  EXPECT_FALSE(AdMediation::IsInterstitialReady("unit")) << "showing uses the ad up";
  Step();
  EXPECT_EQ(ev.seen, (std::vector<std::string>{"loaded", "displayed", "revenue"}));
  // The app counts as paused while the ad covers it. The matching false comes only when the ad
  // closes.
  EXPECT_EQ(probe->pauses, (std::vector<bool>{true}));
  EXPECT_DOUBLE_EQ(ev.revenue.revenue, 0.5);
  EXPECT_EQ(ev.revenue.networkName, "NetB");
  EXPECT_EQ(ev.revenue.adUnitId, "unit");
  // Just over the 3 s of show time, so the ad has closed by now.
  RunFor(3.05);
  EXPECT_EQ(ev.seen.back(), "hidden");
  EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
  ASSERT_EQ(AdMediation::impressions().size(), 1u);
  // Five seconds is far longer than the one-second load, so a reload started by the mediation
  // itself would have finished by now.
  RunFor(5);
  EXPECT_FALSE(AdMediation::IsInterstitialReady("unit")) << "no reload by itself";
}

// With fill off, the load still takes its delay and then fails with the profile's code. Showing
// afterwards has no ad to use, so it answers with displayFailed and records no impression.
TEST_F(Ads, NoFillReportsTheProfilesCodeAndShowingWithoutAnAdFailsToDisplay) {
  Device::profile().ads.interstitial.fill = false;
  Device::profile().ads.interstitial.failCode = 204;
  Device::profile().ads.interstitial.failMessage = "No fill";
  AdEvents ev(AdFormat::Interstitial);
  AdMediation::LoadInterstitial("unit");
  RunFor(1.1);
  EXPECT_EQ(ev.seen, (std::vector<std::string>{"loadFailed"}));
  EXPECT_EQ(ev.lastError.code, 204);
  AdMediation::ShowInterstitial("unit");
  Step();
  EXPECT_EQ(ev.seen.back(), "displayFailed");
  EXPECT_TRUE(AdMediation::impressions().empty());
}

// Here the load succeeds and the show fails. The 4 s run is longer than the 3 s show time, so a
// stray "displayed", "revenue" or "hidden" would turn up in the list. The ad is used up all the
// same, and another show needs a new load.
TEST_F(Ads, ADisplayFailureFromTheProfileUsesTheAdWithoutAnImpression) {
  Device::profile().ads.interstitial.displayFails = true;
  AdEvents ev(AdFormat::Interstitial);
  AdMediation::LoadInterstitial("unit");
  RunFor(1.1);
  AdMediation::ShowInterstitial("unit");
  RunFor(4);
  EXPECT_EQ(ev.seen, (std::vector<std::string>{"loaded", "displayFailed"}));
  EXPECT_EQ(ev.lastError.code, Device::profile().ads.interstitial.displayFailCode);
  EXPECT_FALSE(AdMediation::IsInterstitialReady("unit"));
}

// The show lasts 4 s. After 3.9 s there is no reward yet, and 0.2 s later both reward and hidden
// have arrived, in that order. Game code can therefore rely on the reward being known when the ad
// closes.
TEST_F(Ads, ARewardedAdRewardsJustBeforeItIsHiddenUnlessTheUserLeftEarly) {
  Device::profile().ads.rewarded.rewardLabel = "coins";
  Device::profile().ads.rewarded.rewardAmount = 5;
  AdEvents ev(AdFormat::Rewarded);
  AdMediation::LoadRewarded("r");
  RunFor(1.1);
  AdMediation::ShowRewarded("r");
  RunFor(3.9);
  EXPECT_EQ(ev.seen, (std::vector<std::string>{"loaded", "displayed", "revenue"}));
  RunFor(0.2);
  EXPECT_EQ(ev.seen, (std::vector<std::string>{"loaded", "displayed", "revenue", "reward", "hidden"}));
  EXPECT_EQ(ev.reward.label, "coins");
  EXPECT_EQ(ev.reward.amount, 5);

  // The second ad runs its full time but grants nothing. The count stays at 1 from the first ad,
  // while hidden still arrives.
  Device::profile().ads.rewarded.grantsReward = false;
  AdMediation::LoadRewarded("r");
  RunFor(1.1);
  AdMediation::ShowRewarded("r");
  RunFor(4.1);
  EXPECT_EQ(std::count(ev.seen.begin(), ev.seen.end(), "reward"), 1);
  EXPECT_EQ(ev.seen.back(), "hidden");
}

// A banner loads by itself after CreateBanner but earns only once it is shown. Hiding and showing
// it again without a new load must not pay a second time.
TEST_F(Ads, ABannerPaysOncePerLoadWhenVisibleAndADestroyedOneNeverLoads) {
  AdEvents ev(AdFormat::Banner);
  AdMediation::CreateBanner("b", 1);
  AdMediation::SetBannerExtraParameter("b", "adaptive_banner", "true");
  AdMediation::SetBannerBackgroundColor("b", engine::Color(0, 0, 0, 1));
  RunFor(0.6);
  EXPECT_EQ(ev.seen, (std::vector<std::string>{"loaded"})) << "hidden: no revenue yet";
  ASSERT_NE(AdMediation::banner("b"), nullptr);
  EXPECT_EQ(AdMediation::banner("b")->position, 1);
  EXPECT_EQ(AdMediation::banner("b")->extra.at("adaptive_banner"), "true");
  AdMediation::ShowBanner("b");
  Step();
  AdMediation::HideBanner("b");
  AdMediation::ShowBanner("b");
  Step(3);
  EXPECT_EQ(ev.seen, (std::vector<std::string>{"loaded", "revenue"}));
  EXPECT_TRUE(AdMediation::banner("b")->visible);

  // The MRec is destroyed before any time has passed, so its load is still pending. The second of
  // run time afterwards must bring no event for it.
  AdMediation::DestroyBanner("b");
  AdMediation::CreateMRec("m", 4);
  AdMediation::DestroyMRec("m");
  AdEvents mrec(AdFormat::MRec);
  RunFor(1);
  EXPECT_TRUE(mrec.seen.empty());
  EXPECT_EQ(AdMediation::banner("b"), nullptr);
}

// Valid positions run from 0 to 8. Both neighbours, -1 and 9, log an error and create nothing,
// while 8 itself works.
TEST_F(Ads, PositionsOutsideTheNineAdViewPositionsAreRefused) {
  AdMediation::CreateBanner("b", 9);
  AdMediation::CreateMRec("m", -1);
  EXPECT_EQ(AdMediation::banner("b"), nullptr);
  EXPECT_EQ(AdMediation::mrec("m"), nullptr);
  EXPECT_EQ(Errors(), 2);
  AdMediation::CreateBanner("b", 8);
  EXPECT_NE(AdMediation::banner("b"), nullptr);
}

TEST_F(Ads, InitializationAnswersOnceAfterTheProfilesDelay) {
  Device::profile().ads.initDelay = 0.5;
  int told = 0;
  AdMediation::initialized().Subscribe([&] { ++told; });
  AdMediation::Initialize();
  AdMediation::Initialize();
  RunFor(0.45);
  EXPECT_FALSE(AdMediation::isInitialized());
  RunFor(0.1);
  EXPECT_TRUE(AdMediation::isInitialized());
  EXPECT_EQ(told, 1);
}

}  // namespace
