// The device: its profile (strict reading, patches, timeline) and the clock of answers.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceProfile.h"
#include "engine/device/InputError.h"
#include "engine/scene/Content.h"
#include "tests/support/SimWorld.h"

using engine::Device;
using engine::DeviceProfile;
using engine::Json;
using engine::NetworkReachability;

namespace {

// Drives the simulated device frame by frame and checks when scheduled answers run, how profile
// changes take effect and how profile text is read. Tests on this fixture schedule work or a
// change first and then advance time with Step or RunFor, since a scheduled answer runs only
// inside a later frame. A direct Change acts before it returns, while ChangeAt and a profile's
// timeline wait for their moment on the device clock. The tests of parsing and patching use
// standalone DeviceProfile values and need no frames.
class DeviceClock : public testing_support::SimWorld {};

TEST_F(DeviceClock, AnswersComeInDueOrderFromTheNextFrameOnAndTiesKeepTheOrderAsked) {
  std::vector<std::pair<std::string, long long>> fired;
  // The label is captured by value because the callback runs after note has returned; fired is
  // captured by reference so that the callbacks fill one list in the order they run.
  auto note = [&](std::string what) {
    return [&fired, what] { fired.push_back({what, engine::Time::frameCount()}); };
  };
  // The requests are made out of due order on purpose: b is asked before a but is due later, and c
  // shares b's delay so that only the order of asking can separate them.
  Device::Schedule(0.1, note("b"));
  Device::Schedule(0.05, note("a"));
  Device::Schedule(0.1, note("c"));
  Device::Schedule(0, note("now"));
  EXPECT_TRUE(fired.empty()) << "nothing answers inside the asking call";
  Step();
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0].first, "now");
  RunFor(0.2);
  ASSERT_EQ(fired.size(), 4u);
  EXPECT_EQ(fired[1].first, "a");
  EXPECT_EQ(fired[2].first, "b");
  EXPECT_EQ(fired[3].first, "c");
  EXPECT_EQ(fired[2].second, fired[3].second) << "b and c are due together";
  // Frame 3 ends at 3 / 60 = 0.05 s, so an answer due exactly at the frame's time runs in that
  // frame and not one later.
  EXPECT_EQ(fired[1].second, 3) << "0.05 s is reached on the third frame at 60 fps";
}

TEST_F(DeviceClock, WorkScheduledByAnAnswerWaitsForTheNextFrameAndCancelledWorkNeverRuns) {
  int second = 0, cancelled = 0;
  long long firstFrame = 0;
  Device::Schedule(0, [&] {
    firstFrame = engine::Time::frameCount();
    // A difference of 1 shows that a frame does not pick up work added while it is running
    // answers; if it did, second would be 0 and an answer that reschedules itself could hold the
    // frame forever.
    Device::Schedule(0, [&] { second = static_cast<int>(engine::Time::frameCount() - firstFrame); });
  });
  // Due after 0.01 s, within the first frame of about 0.017 s, so the three frames below would run
  // it if Cancel had no effect.
  int id = Device::Schedule(0.01, [&] { ++cancelled; });
  Device::Cancel(id);
  Step(3);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(cancelled, 0);
}

TEST_F(DeviceClock, AThrowingAnswerIsLoggedAndTheOthersStillRun) {
  int ran = 0;
  // The throwing answer is asked first and is due at the same time, so an exception that escaped
  // would keep the counter below from running.
  Device::Schedule(0, [] { throw std::runtime_error("boom"); });
  Device::Schedule(0, [&] { ++ran; });
  Step();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(Errors(), 1);
}

TEST_F(DeviceClock, AnswersRunOnRealTimeWhileTheGameIsPaused) {
  // A scale of 0 stops game time; an answer timed by it would never come due.
  engine::Time::SetTimeScale(0);
  bool done = false;
  Device::Schedule(1, [&] { done = true; });
  // The extra 0.01 s keeps rounding in the frame count from ending the run just before the answer
  // is due.
  RunFor(1.01);
  EXPECT_TRUE(done);
}

// Records pause and focus callbacks in one shared list, so a test can check their order relative
// to each other as well as their values.
class Pausable : public engine::Script {
 public:
  std::vector<std::string> seen;
  void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
  void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
};

TEST_F(DeviceClock, TheTimelineChangesTheProfileOnTimeAndPauseChangesReachBehaviours) {
  auto* probe = Create("Probe")->AddComponent<Pausable>();
  Step();
  // The moments are points on the device clock, not delays from this call. One step plus 1.9 s
  // gives about 1.92, short of 2; another 0.2 s passes 2, and one more second passes 3.
  Device::ChangeAt(2, Json::parse(R"({"network": {"reachability": "NotReachable"}})"));
  Device::ChangeAt(3, Json::parse(R"({"application": {"paused": true, "focused": false}})"));
  RunFor(1.9);
  EXPECT_EQ(Device::profile().network.reachability, NetworkReachability::ViaLocalNetwork);
  RunFor(0.2);
  EXPECT_EQ(Device::profile().network.reachability, NetworkReachability::NotReachable);
  EXPECT_TRUE(Logged("[Device] Network reachability ViaLocalNetwork -> NotReachable"));
  EXPECT_TRUE(probe->seen.empty());
  RunFor(1);
  // One patch changes both fields, and the pause callback arrives before the focus callback.
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"pause", "blur"}));
  // No frame follows this call, so the resume callback must be delivered before Change returns.
  Device::Change(Json::parse(R"({"application": {"paused": false}})"));
  EXPECT_EQ(probe->seen.back(), "resume");
}

TEST_F(DeviceClock, AProfileFileSchedulesItsTimelineFromTheStartOfTheRun) {
  DeviceProfile p = DeviceProfile::Parse(
      R"({"bridge": {"availableMemoryMB": 500}, "timeline": [{"at": 1, "change": {"bridge": {"availableMemoryMB": 90}}}]})",
      "low.json");
  // Parse only holds the timeline; Use makes the profile current and sets its entries running, so
  // the starting 500 MB stays until second 1.
  Device::Use(p);
  EXPECT_EQ(Device::profile().bridge.availableMemoryMB, 500);
  RunFor(1.02);
  EXPECT_EQ(Device::profile().bridge.availableMemoryMB, 90);
}

TEST_F(DeviceClock, AProfileIsLoadedByPathOrByName) {
  Device::Load("default");
  EXPECT_EQ(Device::profile().name, "healthy phone online");
  EXPECT_FALSE(Device::profile().remoteConfig.values.empty());
  // An unknown name throws; it does not fall back to the default profile.
  EXPECT_THROW(Device::Load("no-such-phone"), engine::InputError);
}

TEST_F(DeviceClock, ABadChangeIsRefusedWholeAndChangesNothing) {
  // The valid network part stands before the bad key, so a patch applied while it is being read
  // would already have changed the reachability.
  EXPECT_THROW(Device::Change(Json::parse(R"({"network": {"reachability": "NotReachable"}, "ads": {"bogus": 1}})"), "test"),
               engine::InputError);
  EXPECT_EQ(Device::profile().network.reachability, NetworkReachability::ViaLocalNetwork);
  // A change may not carry a timeline of its own, and ChangeAt refuses it during the call, not
  // when second 5 arrives.
  EXPECT_THROW(Device::ChangeAt(5, Json::parse(R"({"timeline": []})")), engine::InputError);
}

// ---------------------------------------------------------------- reading profiles

struct BadProfile {
  const char* text;
  const char* message;  // a part of the error
};

class ProfileReading : public ::testing::TestWithParam<BadProfile> {};

TEST_P(ProfileReading, BadInputNamesTheFileThePlaceAndTheFault) {
  try {
    DeviceProfile::Parse(GetParam().text, "devices/phone.json");
    FAIL() << "accepted: " << GetParam().text;
  } catch (const engine::InputError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    // With a start position of 0, rfind can match only at index 0, which makes this a test that
    // the message begins with the file name.
    EXPECT_EQ(std::string(e.what()).rfind("devices/phone.json", 0), 0u) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileReading,
    ::testing::Values(
        BadProfile{R"({"network": {"reachability": "Wifi"}})", "network.reachability: expected one of NotReachable"},
        BadProfile{R"({"netwrok": {}})", "unknown key \"netwrok\""},
        BadProfile{R"({"ads": {"interstitial": {"loadDelay": "soon"}}})", "ads.interstitial.loadDelay: expected a number"},
        BadProfile{R"({"ads": {"rewarded": {"showSeconds": -1}}})", "ads.rewarded.showSeconds: a delay cannot be negative"},
        BadProfile{R"({"network": {"http": {"https://a/": {"status": 42}}}})", "network.http[\"https://a/\"].status"},
        BadProfile{R"({"assetPacks": {"packs": {"P": {"state": "Done"}}}})", "expected one of Unknown"},
        BadProfile{R"({"assetPacks": {"packs": {"P": {"failAt": 2}}}})", "failAt: expected a fraction"},
        BadProfile{R"({"hardware": {"systemMemoryMB": 1.5}})", "hardware.systemMemoryMB: expected a whole number"},
        BadProfile{R"({"timeline": [{"at": 3, "change": {"bridge": {"versionCode": "x"}}}]})", "timeline[0].change.bridge.versionCode"},
        BadProfile{R"({"timeline": [{"change": {}}]})", "timeline[0].at: missing"},
        BadProfile{R"({"name": "x",})", "malformed JSON"},
        BadProfile{R"([1, 2])", "expected an object"}));

TEST(DeviceProfileFile, TheDefaultProfileIsAHealthyPhoneOnlineWithTheOperatorsValues) {
  DeviceProfile p = DeviceProfile::LoadFile(engine::Content::PathOf("devices/default.json").string());
  EXPECT_EQ(p.network.reachability, NetworkReachability::ViaLocalNetwork);
  EXPECT_EQ(p.network.unlisted.status, 200);
  EXPECT_TRUE(p.bridge.available);
  EXPECT_GE(p.bridge.availableMemoryMB, 100);
  EXPECT_TRUE(p.ads.interstitial.fill);
  for (const char* key : {"Ads_Handler_13_Jan_2025", "Ads_Handler_Test", "innapp_panel_config_v1", "LevelABTesting_V1"}) {
    // The assertion must come before the operator[] below, which would insert an empty entry for a
    // missing key.
    ASSERT_TRUE(p.remoteConfig.values.count(key)) << key;
    EXPECT_TRUE(Json::parse(p.remoteConfig.values[key]).is_object()) << key << " is kept as JSON text";
  }
  // Pack returns a pointer that can be null, so the test has to stop here before the state is read
  // through it.
  ASSERT_NE(p.Pack("OnDemandSeason1"), nullptr);
  EXPECT_EQ(p.Pack("OnDemandSeason1")->state, engine::AssetPackStatus::Completed);
}

TEST(DeviceProfilePatch, MapEntriesAreCreatedFromDefaultsPatchedFieldByFieldAndRemovedByNull) {
  DeviceProfile p;
  p.Apply(Json::parse(R"({"network": {"http": {"https://a/": {"status": 503}}}})"), "patch");
  ASSERT_TRUE(p.network.http.count("https://a/"));
  EXPECT_EQ(p.network.http["https://a/"].status, 503);
  EXPECT_DOUBLE_EQ(p.network.http["https://a/"].delay, DeviceProfile::HttpAnswer{}.delay);
  p.Apply(Json::parse(R"({"network": {"http": {"https://a/": {"delay": 2}}}})"), "patch");
  EXPECT_EQ(p.network.http["https://a/"].status, 503) << "a later patch keeps the fields it does not name";
  EXPECT_DOUBLE_EQ(p.network.http["https://a/"].delay, 2);
  // Null removes the entry itself, after which AnswerFor falls back to the answer for unlisted
  // addresses.
  p.Apply(Json::parse(R"({"network": {"http": {"https://a/": null}}})"), "patch");
  EXPECT_FALSE(p.network.http.count("https://a/"));
  EXPECT_EQ(p.AnswerFor("https://a/").status, p.network.unlisted.status);
}

}  // namespace
