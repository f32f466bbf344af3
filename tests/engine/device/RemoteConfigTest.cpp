// Remote configuration: defaults, fetch with cache expiration, activation, failures.
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/device/RemoteConfigService.h"
#include "tests/support/SimWorld.h"

using engine::Device;
using engine::FetchStatus;
using engine::RemoteConfigService;

namespace {

// Checks the path of a remote value: defaults are read first, a fetch brings in a new set, and
// only Activate makes that set readable. The fixture's constructor gives the simulated server one
// value and a half-second delay. FetchAndWait and Activate run frames until their operation is
// done, so a test that must look at a fetch in progress calls the service's Fetch itself.
class RemoteConfig : public testing_support::SimWorld {
 protected:
  RemoteConfig() {
    Device::profile().remoteConfig.values = {{"greeting", "remote hello"}};
    Device::profile().remoteConfig.fetchDelay = 0.5;
  }
  // Uses EXPECT_TRUE because ASSERT_TRUE cannot be used in a function that returns a value.
  std::shared_ptr<engine::ServiceOperation> FetchAndWait(double expiration) {
    auto op = RemoteConfigService::Fetch(expiration);
    EXPECT_TRUE(RunUntil([&] { return op->isDone(); }, 5));
    return op;
  }
  // True only when a fetched set was waiting and has now become active.
  bool Activate() {
    auto op = RemoteConfigService::Activate();
    EXPECT_TRUE(RunUntil([&] { return op->isDone(); }, 5));
    return op->result();
  }
};

TEST_F(RemoteConfig, ValuesReadAsDefaultsUntilAFetchedSetIsActivated) {
  RemoteConfigService::SetDefaults({{"greeting", "default hello"}, {"other", "x"}});
  auto op = RemoteConfigService::Fetch(0);
  EXPECT_EQ(RemoteConfigService::lastFetchStatus(), FetchStatus::Pending);
  // The two runs straddle the fetch delay of 0.5 s: 0.45 s is too early, 0.55 s is enough.
  RunFor(0.45);
  EXPECT_FALSE(op->isDone());
  RunFor(0.1);
  ASSERT_TRUE(op->succeeded());
  EXPECT_EQ(RemoteConfigService::lastFetchStatus(), FetchStatus::Success);
  EXPECT_EQ(RemoteConfigService::GetString("greeting"), "default hello") << "fetched values wait for activation";
  EXPECT_TRUE(Activate());
  EXPECT_EQ(RemoteConfigService::GetString("greeting"), "remote hello");
  EXPECT_EQ(RemoteConfigService::GetString("other"), "x");
  EXPECT_EQ(RemoteConfigService::GetString("absent"), "");
  EXPECT_FALSE(Activate()) << "nothing new to activate";
}

TEST_F(RemoteConfig, AFetchFailsWhenTheServerRefusesOrThePhoneIsOfflineWhenTheAnswerIsDue) {
  Device::profile().remoteConfig.fetchFails = true;
  auto refused = FetchAndWait(0);
  EXPECT_FALSE(refused->succeeded());
  EXPECT_EQ(RemoteConfigService::lastFetchStatus(), FetchStatus::Failure);

  Device::profile().remoteConfig.fetchFails = false;
  auto op = RemoteConfigService::Fetch(0);
  // The phone goes offline after the fetch was asked, so the connection must be judged when the
  // answer is due.
  Device::profile().network.reachability = engine::NetworkReachability::NotReachable;
  ASSERT_TRUE(RunUntil([&] { return op->isDone(); }, 5));
  EXPECT_FALSE(op->succeeded());
  EXPECT_FALSE(Activate());
  EXPECT_EQ(RemoteConfigService::GetString("greeting"), "");
  // A negative time means that no fetch has succeeded yet; failures leave it so.
  EXPECT_LT(RemoteConfigService::lastFetchTime(), 0);
}

TEST_F(RemoteConfig, AFetchWithinTheCacheExpirationIsAnsweredWithoutTheServer) {
  FetchAndWait(0);
  Activate();
  Device::profile().remoteConfig.values = {{"greeting", "changed on the server"}};
  double before = Device::Now();
  // The last fetch is far younger than 3600 s, so the stored set answers and the server's new
  // value stays unseen until the fetch with 0 below.
  auto cached = FetchAndWait(3600);
  EXPECT_LT(Device::Now() - before, 0.1) << "no server round trip";
  Activate();
  EXPECT_EQ(RemoteConfigService::GetString("greeting"), "remote hello");
  FetchAndWait(0);
  Activate();
  EXPECT_EQ(RemoteConfigService::GetString("greeting"), "changed on the server");
}

TEST_F(RemoteConfig, AContinuationRunsOnTheMainThreadWhenTheFetchEnds) {
  auto op = RemoteConfigService::Fetch(0);
  long long ranAt = -1;
  op->Then([&] { ranAt = engine::Time::frameCount(); });
  ASSERT_TRUE(RunUntil([&] { return ranAt >= 0; }, 2));
  int late = 0;
  // The operation has already ended here, yet the callback must not run inside Then.
  op->Then([&] { ++late; });
  EXPECT_EQ(late, 0) << "a continuation added after the end waits for the next frame";
  Step();
  EXPECT_EQ(late, 1);
}

}  // namespace
