/*
 * Runs the download manager in its two modes, raw store packs and addressable content, against a
 * device profile that scripts size, speed, stalls and errors. The fixture wires a manager with its
 * panels, and its Start passes callbacks that count successes and collect failure reasons. A test
 * sets the profile first, starts the download, lets time run until a callback arrives and then
 * checks that no extra one follows. Callbacks are kept across a retry, so one Start can bring
 * several failures before its success.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/device/RemoteContent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Services/Common/PAD/PackDownloadManager.h"
#include "tests/game/startup/StartupWorld.h"

namespace {

using engine::Device;
using game::PackDownloadManager;
using Mode = PackDownloadManager::DownloadMode;

constexpr const char* kPack = "OnDemandSeason1";
constexpr const char* kKey = "Gameplay_Main_Season1_new";

class Downloads : public startup_test::StartupWorld {
 protected:
  PackDownloadManager* MakeManager(Mode mode) {
    engine::GameObject* go = Create("PackDownloadManager");
    // Kept inactive while the mode, panels and retry button are assigned, so the manager wakes up
    // fully wired. The fail pop-up is hidden by hand because the tests look for it to be shown.
    go->SetActive(false);
    pads = go->AddComponent<PackDownloadManager>();
    pads->downloadMode = mode;
    pads->downloadPanel = Create("DownloadPanel", go->transform());
    pads->downloadPopUp = Create("DownloadPopUp", go->transform());
    pads->downloadFailPopUp = Create("DownloadFailPopUp", go->transform());
    pads->downloadFailPopUp->SetActive(false);
    pads->downloadPercentageText = Create("Percent", go->transform())->AddComponent<engine::Text>();
    pads->downloadSizeText = Create("Size", go->transform())->AddComponent<engine::Text>();
    pads->downloadFailText = Create("Reason", go->transform())->AddComponent<engine::Text>();
    pads->downloadDescriptionText = Create("Description", go->transform())->AddComponent<engine::Text>();
    pads->downloadFill = Create("Fill", go->transform())->AddComponent<engine::Image>();
    retryButton = Create("Retry", go->transform())->AddComponent<engine::Button>();
    pads->retryButton = retryButton;
    go->SetActive(true);
    return pads;
  }
  void Start(const std::string& reference = kKey) {
    pads->StartDownload(
        kPack, [this] { ++successes; }, [this](const std::string& r) { failures.push_back(r); },
        engine::ContentReference{reference});
  }
  engine::DeviceProfile::AssetPack& Pack() { return Device::profile().assetPacks.packs[kPack]; }
  engine::DeviceProfile::ContentKey& Key() { return Device::profile().content.keys[kKey]; }
  // True after either outcome, and it stays true. A test that goes on after a failure must clear
  // the list or wait on successes instead, or its next wait would end at once.
  bool Ended() const { return successes + static_cast<int>(failures.size()) > 0; }

  PackDownloadManager* pads = nullptr;
  engine::Button* retryButton = nullptr;
  int successes = 0;
  std::vector<std::string> failures;
};

TEST_F(Downloads, ContentDownloadEndsWithOneSuccessAndReleasesItsHandleOnce) {
  MakeManager(Mode::AddressableContent);
  Key().sizeBytes = 40 * 1048576LL;
  Key().downloadSeconds = 2;
  Start();
  RunFor(0.2);
  EXPECT_TRUE(pads->downloadPopUp->activeSelf());
  Start();  // ignored while the first runs
  ASSERT_TRUE(RunUntil([&] { return Ended(); }, 10));
  // A further second gives a repeated callback or a second handle release the time to show up
  // before the counts are read.
  RunFor(1);
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(failures.empty());
  EXPECT_FALSE(pads->downloadPopUp->activeSelf());
  EXPECT_EQ(pads->downloadSizeText->text().substr(0, 6), "0.0 MB") << "content downloads report no bytes";
  EXPECT_EQ(engine::RemoteContent::liveHandles(), 0);
  EXPECT_FALSE(LoggedPart("released twice"));
}

TEST_F(Downloads, NothingLeftToDownloadCompletesAtOnce) {
  MakeManager(Mode::AddressableContent);
  Key().sizeBytes = 0;
  Start();
  ASSERT_TRUE(RunUntil([&] { return Ended(); }, 2));
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(Logged("Already downloaded, nothing to do."));
  // The completed case must leave before the wait for progress, since with nothing to fetch no
  // progress would come.
  EXPECT_FALSE(LoggedPart("Waiting for first progress update"));
}

TEST_F(Downloads, NoReferenceFailsWithItsReason) {
  MakeManager(Mode::AddressableContent);
  Start("");
  ASSERT_TRUE(RunUntil([&] { return Ended(); }, 2));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], "AssetReference is null. Please provide a valid reference.");
  EXPECT_TRUE(pads->downloadFailPopUp->activeSelf());
  // The pop-up shows the same reason that the caller's callback received.
  EXPECT_EQ(pads->downloadFailText->text(), failures[0]);
}

// The retry button passes no callbacks, so the manager has to remember those given to Start. The
// success after the click must reach the first caller, with the earlier failure still counted
// once.
TEST_F(Downloads, ARetryAfterAFailureEndsWithTheFirstCallersSuccess) {
  MakeManager(Mode::AddressableContent);
  Key().sizeBytes = 10 * 1048576LL;
  Key().downloadError = "connection reset";
  Start();
  ASSERT_TRUE(RunUntil([&] { return Ended(); }, 5));
  ASSERT_EQ(failures, std::vector<std::string>{"connection reset"});
  Key().downloadError.clear();
  retryButton->onClick.Invoke();
  ASSERT_TRUE(RunUntil([&] { return successes > 0; }, 5));
  EXPECT_EQ(failures.size(), 1u);
  EXPECT_EQ(engine::RemoteContent::liveHandles(), 0);
}

TEST_F(Downloads, ARetryWhileDownloadingIsIgnored) {
  MakeManager(Mode::RawPAD);
  Pack().sizeBytes = 40 * 1048576LL;
  Pack().downloadSeconds = 3;
  Start();
  RunFor(1);
  // Called one second into a three-second download. A retry that restarted the work or reported an
  // end of its own would show up as a second success or a failure.
  pads->Retry();
  ASSERT_TRUE(RunUntil([&] { return Ended(); }, 10));
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(failures.empty());
  EXPECT_FALSE(pads->isDownloading);
}

TEST_F(Downloads, ADownloadGoesOnWhileTheGameIsPaused) {
  for (Mode mode : {Mode::RawPAD, Mode::AddressableContent}) {
    SCOPED_TRACE(static_cast<int>(mode));
    successes = 0;
    // The manager of the previous round has to go, and the static instance with it, or the new one
    // would find the place taken. In the first round there is none yet.
    if (pads) engine::Object::DestroyImmediate(pads->gameObject());
    PackDownloadManager::Instance.Reset();
    MakeManager(mode);
    // Both the pack and the content key are prepared, so the same body serves either mode.
    Pack().downloadSeconds = 2;
    Key().sizeBytes = 10 * 1048576LL;
    Key().downloadSeconds = 2;
    engine::Time::SetTimeScale(0);
    Start();
    // EXPECT rather than ASSERT: a failed ASSERT would leave the test here with the time scale
    // still at zero.
    EXPECT_TRUE(RunUntil([&] { return successes == 1; }, 10));
    engine::Time::SetTimeScale(1);
  }
  EXPECT_TRUE(Logged("Download started...")) << "the content download really ran";
}

TEST_F(Downloads, StoreProgressShowsBytesAndSizes) {
  MakeManager(Mode::RawPAD);
  Pack().sizeBytes = 40 * 1048576LL;
  Pack().downloadSeconds = 4;
  // Stopping at a quarter of 40 MB holds the text at "10.0 MB / 40.0 MB" long enough to be read,
  // with 25% and a fill of 0.25 beside it.
  Pack().stallAt = 0.25;
  Start();
  ASSERT_TRUE(RunUntil([&] { return pads->downloadSizeText->text() == "10.0 MB / 40.0 MB"; }, 5));
  EXPECT_EQ(pads->downloadPercentageText->text(), "25%");
  EXPECT_FLOAT_EQ(pads->downloadFill->fillAmount(), 0.25f);
}

// The first case keeps getting reports that repeat 0.40. In the second the next report is 60 s
// away, so the timeout has to run on its own clock and not on incoming reports. The third stands
// at 0.995, close enough to the end that it does not count as stuck.
TEST_F(Downloads, ProgressStandingStillFailsAfterTheTimeoutEvenBetweenReports) {
  struct Case {
    const char* name;
    double stallAt;
    double interval;
    bool stuck;
  };
  for (const Case& c : std::vector<Case>{{"at 0.40, frequent reports", 0.4, 0.25, true},
                                         {"at 0.40, reports far apart", 0.4, 60, true},
                                         {"at 0.995", 0.995, 0.25, false}}) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so that a stuck message from an earlier one cannot satisfy the check
    // below.
    engine::Log::ClearCapture();
    successes = 0;
    failures.clear();
    if (pads) engine::Object::DestroyImmediate(pads->gameObject());
    PackDownloadManager::Instance.Reset();
    MakeManager(Mode::RawPAD);
    Device::profile().assetPacks.reportInterval = c.interval;
    Pack() = {};
    Pack().sizeBytes = 40 * 1048576LL;
    // With reports 60 s apart the transfer has to reach its stall point almost at once; at two
    // seconds it would still be on its way while no report came.
    Pack().downloadSeconds = c.interval > 1 ? 0.01 : 2;
    Pack().stallAt = c.stallAt;
    Start();
    ASSERT_TRUE(RunUntil([&] { return pads->stuckDetectionInitialized; }, 5));
    const double started = engine::Time::realtimeSinceStartup();
    // The result is not checked because the third case is expected to use up the full 40 s without
    // an end.
    RunUntil([&] { return Ended(); }, 40);
    if (c.stuck) {
      ASSERT_EQ(failures, std::vector<std::string>{"Download stuck"});
      // The limit is 15 s, counted from the moment the detection was set up. A tenth of a second
      // is allowed below it and two seconds above.
      EXPECT_GE(engine::Time::realtimeSinceStartup() - started, 15.0 - 0.1);
      EXPECT_LT(engine::Time::realtimeSinceStartup() - started, 17.0);
      EXPECT_TRUE(LoggedPart("Download stuck for 15."));
    } else {
      EXPECT_TRUE(failures.empty());
    }
    EXPECT_EQ(successes, 0);
  }
}

// The first report arrives after 5 s and the limit is 15 s, so the failure is due at about 20 s.
// Counting from Start would end it at 15 s, before the lower bound.
TEST_F(Downloads, TheStuckCountStartsAtTheFirstProgress) {
  MakeManager(Mode::RawPAD);
  Device::profile().content.initDelay = 5;  // the first report comes 5 s after the start
  Pack().sizeBytes = 40 * 1048576LL;
  Pack().stallAt = 0;
  Start();
  const double started = engine::Time::realtimeSinceStartup();
  ASSERT_TRUE(RunUntil([&] { return Ended(); }, 30));
  EXPECT_EQ(failures, std::vector<std::string>{"Download stuck"});
  EXPECT_GE(engine::Time::realtimeSinceStartup() - started, 20.0 - 0.1);
}

TEST_F(Downloads, AStoreFailureAndCancelGiveTheirReasons) {
  MakeManager(Mode::RawPAD);
  Pack().sizeBytes = 10 * 1048576LL;
  Pack().failAt = 0.5;
  Start();
  ASSERT_TRUE(RunUntil([&] { return Ended(); }, 10));
  EXPECT_EQ(failures, std::vector<std::string>{"failed: Failed"});
  // The failure point is moved out of the way before the retry, so that the cancel is the one
  // reason left to be reported.
  Pack().failAt = -1;
  failures.clear();
  pads->Retry();
  RunFor(0.5);
  pads->CancelDownload();
  // Read with no frame in between: CancelDownload reports the failure before it returns.
  EXPECT_EQ(failures, std::vector<std::string>{"Download cancelled by user"});
  RunFor(2);
  EXPECT_EQ(failures.size(), 1u) << "the store's Canceled report of a cancelled download is not a second end";
  EXPECT_EQ(successes, 0);
}

TEST_F(Downloads, MobileDataRefusedFailsAllowedRetriesToSuccess) {
  MakeManager(Mode::RawPAD);
  Pack().waitsForWifi = true;
  Pack().downloadSeconds = 1;
  Device::profile().assetPacks.allowMobileData = false;
  Start();
  // A refusal is reported twice: first the waiting state, then the answer to the mobile data
  // question. Neither closes the road, as the retry below still reaches the first caller's
  // success.
  ASSERT_TRUE(RunUntil([&] { return failures.size() == 2; }, 5));
  EXPECT_EQ(failures[0], "WaitingForWifi");
  EXPECT_EQ(failures[1], "Download paused — Wi-Fi required or permission denied.");
  EXPECT_TRUE(Logged("User denied mobile data download. Wi-Fi required."));
  Device::profile().assetPacks.allowMobileData = true;
  retryButton->onClick.Invoke();
  ASSERT_TRUE(RunUntil([&] { return successes > 0; }, 10));
  EXPECT_TRUE(Logged("User allowed mobile data download. Retrying..."));
  // The two reasons from the refused attempt plus one waiting report from the allowed one make
  // three.
  EXPECT_EQ(failures.size(), 3u) << "the second attempt also met the question once";
}

}  // namespace
