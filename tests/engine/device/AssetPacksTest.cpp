// The store's asset-pack delivery: states, downloads with byte reports, stalls, failures,
// cancel and the mobile-data question.
#include <gtest/gtest.h>

#include "engine/device/AssetPacks.h"
#include "engine/device/Device.h"
#include "tests/support/SimWorld.h"

using engine::AssetPacks;
using engine::AssetPackState;
using engine::AssetPackStatus;
using engine::Device;
using engine::Json;

namespace {

// 1024 * 1024 bytes, so the 40 MB pack is 41943040 bytes.
constexpr long long kMB = 1048576;

class Packs : public testing_support::SimWorld {
 protected:
  // Season is a pack still to be fetched: 40 MB in 2 s with a report every 0.25 s, which is 5 MB
  // per report. Installed is there from the start. The tests change Season's entry to bring on
  // stalls, failures and waiting.
  Packs() {
    auto& p = Device::profile().assetPacks;
    p.reportInterval = 0.25;
    p.packs["Season"] = {};
    p.packs["Season"].sizeBytes = 40 * kMB;
    p.packs["Season"].downloadSeconds = 2;
    p.packs["Installed"] = {};
    p.packs["Installed"].state = AssetPackStatus::Completed;
  }
  std::vector<AssetPackState> reports;
  // Each report is appended to the fixture's list, so a test that downloads twice clears the list
  // in between to see only the second run.
  void Download(const std::string& name) {
    AssetPacks::DownloadPacks({name}, [this](const AssetPackState& s) { reports.push_back(s); });
  }
  // Gives Unknown before the first report, so it can be polled from the moment a download is
  // requested.
  AssetPackStatus Last() const { return reports.empty() ? AssetPackStatus::Unknown : reports.back().status; }
  // The state arrives after a delay, so this runs the world for up to 2 s until the answer is
  // there. Time moves on for running downloads too. The check is an EXPECT because an ASSERT
  // cannot be used in a function that returns a value.
  AssetPackStatus StateOf(const std::string& name) {
    auto op = AssetPacks::GetPackStates({name});
    EXPECT_TRUE(RunUntil([&] { return op->isDone(); }, 2));
    return op->result().empty() ? AssetPackStatus::Unknown : op->result()[0].status;
  }
};

// The answers come in the order the names were given. A name the profile does not know still gets
// its entry, marked with an error, so the indexes stay in step with the request.
TEST_F(Packs, StatesComeFromTheProfileAndUnknownPacksAreUnavailable) {
  auto op = AssetPacks::GetPackStates({"Season", "Installed", "Nope"});
  Step();
  EXPECT_FALSE(op->isDone()) << "after the profile's delay";
  ASSERT_TRUE(RunUntil([&] { return op->isDone(); }, 1));
  ASSERT_EQ(op->result().size(), 3u);
  EXPECT_EQ(op->result()[0].status, AssetPackStatus::NotInstalled);
  EXPECT_EQ(op->result()[0].totalBytes, 40 * kMB);
  EXPECT_EQ(op->result()[1].status, AssetPackStatus::Completed);
  EXPECT_EQ(op->result()[2].error, engine::AssetPackError::PackUnavailable);

  // When the whole request fails, the operation still finishes, but with an empty result. Callers
  // must not index into it before checking.
  Device::profile().assetPacks.stateFails = true;
  auto failed = AssetPacks::GetPackStates({"Season"});
  ASSERT_TRUE(RunUntil([&] { return failed->isDone(); }, 1));
  EXPECT_FALSE(failed->succeeded());
  EXPECT_TRUE(failed->result().empty());
}

TEST_F(Packs, ADownloadReportsPendingThenGrowingBytesThenTransferringAndCompleted) {
  Download("Season");
  EXPECT_TRUE(reports.empty());
  ASSERT_TRUE(RunUntil([&] { return Last() == AssetPackStatus::Completed; }, 5));
  EXPECT_EQ(reports.front().status, AssetPackStatus::Pending);
  // Starts below zero so that a first report of 0 bytes passes the check for growth.
  long long previous = -1;
  int downloading = 0;
  for (const auto& r : reports) {
    EXPECT_GE(r.bytesDownloaded, previous);
    previous = r.bytesDownloaded;
    downloading += r.status == AssetPackStatus::Downloading;
  }
  // 2 s divided by 0.25 s is 8 reports, and the eighth already says Transferring, which leaves 7.
  EXPECT_EQ(downloading, 7) << "2 s at one report every 0.25 s, the last one is Transferring";
  EXPECT_EQ(reports[reports.size() - 2].status, AssetPackStatus::Transferring);
  EXPECT_EQ(reports.back().bytesDownloaded, 40 * kMB);
  EXPECT_EQ(StateOf("Season"), AssetPackStatus::Completed) << "installed for the rest of the run";

  // Asking for an installed pack again gives a single Completed and no Pending or Downloading
  // before it.
  reports.clear();
  Download("Season");
  Step();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].status, AssetPackStatus::Completed);
}

// A download that stops at 0.4 of 40 MB stays at 16 MB. Its status remains Downloading, so a
// caller can notice a stall only by bytes that no longer grow.
TEST_F(Packs, AStalledOrOfflineDownloadKeepsReportingTheSameBytes) {
  Device::profile().assetPacks.packs["Season"].stallAt = 0.4;
  Download("Season");
  RunFor(5);
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(Last(), AssetPackStatus::Downloading);
  EXPECT_EQ(reports.back().bytesDownloaded, 16 * kMB);
  size_t before = reports.size();
  RunFor(1);
  // One second has room for about 4 reports. Asking for 3 leaves some slack for where the interval
  // falls.
  EXPECT_GE(reports.size(), before + 3) << "reports go on while stalled";
  EXPECT_EQ(reports.back().bytesDownloaded, 16 * kMB);

  // One change lifts the stall and takes the network away. The bytes still do not move, which now
  // can only be due to being offline.
  Device::Change(Json::parse(R"({"assetPacks": {"packs": {"Season": {"stallAt": -1}}}, "network": {"reachability": "NotReachable"}})"));
  RunFor(1);
  EXPECT_EQ(reports.back().bytesDownloaded, 16 * kMB) << "no bytes while offline";
  // The carrier network is enough here, because this pack is not set to wait for Wi-Fi. The same
  // download goes on to the end without a new request.
  Device::Change(Json::parse(R"({"network": {"reachability": "ViaCarrier"}})"));
  ASSERT_TRUE(RunUntil([&] { return Last() == AssetPackStatus::Completed; }, 5));
}

// Failing at 0.5 of 40 MB means at least 20 MB had arrived. The check allows more, as the point of
// failure may fall between two reports.
TEST_F(Packs, ADownloadFailsAtTheProfilesPointWithItsErrorAndCancelReportsCanceled) {
  Device::profile().assetPacks.packs["Season"].failAt = 0.5;
  Device::profile().assetPacks.packs["Season"].failError = engine::AssetPackError::InsufficientStorage;
  Download("Season");
  ASSERT_TRUE(RunUntil([&] { return Last() == AssetPackStatus::Failed; }, 5));
  EXPECT_EQ(reports.back().error, engine::AssetPackError::InsufficientStorage);
  EXPECT_GE(reports.back().bytesDownloaded, 20 * kMB);
  EXPECT_EQ(StateOf("Season"), AssetPackStatus::Failed);

  // Turns the failure off and asks again, which shows that a failed pack can be downloaded anew.
  // After 0.6 s of the 2 s it is still under way when it is cancelled.
  Device::profile().assetPacks.packs["Season"].failAt = -1;
  reports.clear();
  Download("Season");
  RunFor(0.6);
  AssetPacks::CancelDownload({"Season"});
  Step();
  EXPECT_EQ(Last(), AssetPackStatus::Canceled);
  size_t n = reports.size();
  RunFor(1);
  EXPECT_EQ(reports.size(), n) << "a cancelled download stops reporting";
}

// Asks the user twice: a refusal leaves the download waiting, while consent lets the same download
// run to its end without a new request.
TEST_F(Packs, AWiFiOnlyDownloadWaitsUntilTheUserAllowsMobileData) {
  Device::profile().assetPacks.packs["Season"].waitsForWifi = true;
  Download("Season");
  RunFor(1);
  EXPECT_EQ(Last(), AssetPackStatus::WaitingForWifi);
  EXPECT_EQ(std::count_if(reports.begin(), reports.end(),
                          [](auto& r) { return r.status == AssetPackStatus::WaitingForWifi; }),
            1)
      << "reported once, not every interval";

  Device::profile().assetPacks.allowMobileData = false;
  std::optional<bool> answer;
  AssetPacks::ShowCellularDataConfirmation([&](bool a) { answer = a; });
  ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }, 3));
  EXPECT_FALSE(*answer);
  RunFor(1);
  EXPECT_EQ(Last(), AssetPackStatus::WaitingForWifi);

  Device::profile().assetPacks.allowMobileData = true;
  // The old answer has to be cleared, or the wait below would end at once with the earlier
  // refusal.
  answer.reset();
  AssetPacks::ShowCellularDataConfirmation([&](bool a) { answer = a; });
  ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }, 3));
  EXPECT_TRUE(AssetPacks::mobileDataAllowed());
  ASSERT_TRUE(RunUntil([&] { return Last() == AssetPackStatus::Completed; }, 5));
}

// The cancel and the new request follow each other without a step in between. The report of the
// cancelled download must not reach the new callback, which sees a run of its own that begins with
// Pending.
TEST_F(Packs, ARetryAfterCancelStartsAFreshDownloadForTheNewCaller) {
  Download("Season");
  RunFor(0.6);
  AssetPacks::CancelDownload({"Season"});
  std::vector<AssetPackState> retry;
  AssetPacks::DownloadPacks({"Season"}, [&](const AssetPackState& s) { retry.push_back(s); });
  ASSERT_TRUE(RunUntil([&] { return !retry.empty() && retry.back().status == AssetPackStatus::Completed; }, 5));
  EXPECT_EQ(retry.front().status, AssetPackStatus::Pending);
  for (auto& r : retry) EXPECT_NE(r.status, AssetPackStatus::Canceled);
}

// The pack was installed during the run, yet a state set later through the profile wins. Tests can
// use this to put a pack into any state halfway through.
TEST_F(Packs, AProfileChangeOfAPacksStateOverridesWhatTheRunDid) {
  Download("Season");
  ASSERT_TRUE(RunUntil([&] { return Last() == AssetPackStatus::Completed; }, 5));
  Device::Change(Json::parse(R"({"assetPacks": {"packs": {"Season": {"state": "Failed"}}}})"));
  EXPECT_EQ(StateOf("Season"), AssetPackStatus::Failed);
}

}  // namespace
