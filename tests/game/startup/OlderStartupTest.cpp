/*
 * Checks two older splash bars, a timed loading panel and the static pack download coroutines. The
 * splash tests build a component, let simulated time pass and read its panels, texts and analytics
 * counts. The download tests need a host script to run the coroutines on, and script the store
 * through the device profile before starting one. One running download is shared by the whole
 * handler, so a second request meets the first whichever host started it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Services/Common/PAD/DownloadUIComponents.h"
#include "game/Services/Common/PAD/PackDownloadHandler.h"
#include "game/Services/Startup/SplashCustomization.h"
#include "game/Services/Startup/SplashHandler.h"
#include "game/Services/Startup/SplashScreenHandler.h"
#include "tests/game/startup/StartupWorld.h"

namespace {

using engine::Device;
using game::PackDownloadHandler;

class Older : public startup_test::StartupWorld {};

// 0.991 is 99.1 percent: the first bar rounds it up to 100, while the second shows 99. The value
// is picked to tell the two apart, so neither bar can take over the other's rounding unnoticed.
TEST_F(Older, TheTwoOldSplashBarsRoundDifferently) {
  auto* a = Create("A")->AddComponent<game::SplashHandler>();
  a->splashLoadingText = Create("AText")->AddComponent<engine::Text>();
  auto* b = Create("B")->AddComponent<game::SplashScreenHandler>();
  b->splashProgressText = Create("BText")->AddComponent<engine::Text>();
  a->UpdateSplashUI(0.991f);
  b->UpdateSplashProgress(0.991f);
  EXPECT_EQ(a->splashLoadingText->text(), "100%");
  EXPECT_EQ(b->splashProgressText->text(), "99%");
}

TEST_F(Older, TheOldSplashBarRunsTenSecondsThenShowsTheDownloadScreen) {
  engine::GameObject* go = Create("Splash");
  go->SetActive(false);
  auto* s = go->AddComponent<game::SplashHandler>();
  s->splashPanel = Create("SplashPanel");
  s->downloadingPanel = Create("Downloading");
  s->retryPanel = Create("Retry");
  s->splashFiller = Create("Fill")->AddComponent<engine::Image>();
  go->SetActive(true);
  RunFor(5);
  EXPECT_TRUE(s->splashPanel->activeSelf());
  // Five of the ten seconds give a fill of 0.5. The tolerance of 0.02 stands for 0.2 s of the run,
  // enough to absorb the length of a frame.
  EXPECT_NEAR(s->splashFiller->fillAmount(), 0.5f, 0.02f);
  // Brings the total to 10.2 s, just past the end of the bar, where the panels change over.
  RunFor(5.2);
  EXPECT_FALSE(s->splashPanel->activeSelf());
  EXPECT_TRUE(s->downloadingPanel->activeSelf());
  s->ShowRetryPanel();
  EXPECT_TRUE(s->retryPanel->activeSelf());
  s->RetryDownload();
  EXPECT_FALSE(s->retryPanel->activeSelf());
  EXPECT_TRUE(s->downloadingPanel->activeSelf());
}

TEST_F(Older, TheOldSplashScreenLoadsOnceEvenWhenAskedTwice) {
  MakeRecord();
  record->_gameData.CanShowVideo = false;
  auto* s = Create("Splash")->AddComponent<game::SplashScreenHandler>();
  s->ProceedToNextScene();
  s->ProceedToNextScene();
  Step(3);
  EXPECT_EQ(ActiveScene(), "MainMenu");
  // The scene name would look the same after two loads, so the single event is what shows that the
  // second call was dropped.
  EXPECT_EQ(engine::Analytics::Count("ui_interaction"), 1);
}

TEST_F(Older, TheFakeLoadingPanelFillsAndReportsTheLoadingScreen) {
  engine::GameObject* go = Create("Fake");
  go->SetActive(false);
  auto* s = go->AddComponent<game::SplashCustomization>();
  s->loadingSlider = Create("Fill")->AddComponent<engine::Image>();
  s->loadingTimeText = Create("Percent")->AddComponent<engine::Text>();
  go->SetActive(true);
  // The two waits bracket the end of the fill: at 2.5 s it has begun but not finished, at 4.5 s it
  // must be done.
  RunFor(2.5);
  EXPECT_GT(s->loadingSlider->fillAmount(), 0.f);
  EXPECT_FALSE(LoggedPart("Fake loading complete"));
  RunFor(2);
  EXPECT_TRUE(Logged("[SplashCustomization] Fake loading complete."));
  EXPECT_EQ(s->loadingTimeText->text(), "100%");
  EXPECT_EQ(engine::Analytics::Count("ui_interaction"), 1);
}

class StaticDownloads : public startup_test::StartupWorld {
 protected:
  // The download calls are static and have no script of their own, so a bare one is made to carry
  // their coroutines.
  engine::Script* Host() { return Create("Host")->AddComponent<engine::Script>(); }
};

TEST_F(StaticDownloads, AnInstalledPackCompletesOnTheFirstStateRequest) {
  Device::profile().assetPacks.packs["CustomOnDemand"].state = engine::AssetPackStatus::Completed;
  std::vector<std::string> done;
  // Subscribed before the coroutine starts, because a pack that is already installed can complete
  // on the first request and a later subscriber would miss it.
  PackDownloadHandler::OnDownloadComplete.Subscribe([&](const std::string& p, bool) { done.push_back(p); });
  Host()->StartCoroutine(PackDownloadHandler::DownloadPack("CustomOnDemand", nullptr));
  ASSERT_TRUE(RunUntil([&] { return !done.empty(); }, 3));
  EXPECT_FALSE(PackDownloadHandler::IsDownloading());
  EXPECT_TRUE(Logged("[PackDownloadHandler] Download completed for: CustomOnDemand"));
}

TEST_F(StaticDownloads, ASecondDownloadWhileOneRunsOnlyWarns) {
  Device::profile().assetPacks.packs["CustomOnDemand"].downloadSeconds = 2;
  engine::Script* host = Host();
  host->StartCoroutine(PackDownloadHandler::DownloadPack("CustomOnDemand", nullptr));
  host->StartCoroutine(PackDownloadHandler::DownloadPack("Season3OnDemand", nullptr));
  // Checked without running a frame: the second coroutine meets the busy handler within
  // StartCoroutine itself. The first download is then left to finish, which shows that the refused
  // request did not disturb it.
  EXPECT_TRUE(Logged("[PackDownloadHandler] Already downloading a pack. Cannot start download for: Season3OnDemand"));
  ASSERT_TRUE(RunUntil([] { return !PackDownloadHandler::IsDownloading(); }, 10));
  EXPECT_TRUE(Logged("[PackDownloadHandler] Download completed for: CustomOnDemand"));
}

TEST_F(StaticDownloads, RetriesAreCountedAndTheirEndShownOnTheFailPanel) {
  auto& pack = Device::profile().assetPacks.packs["CustomOnDemand"];
  // The failure point stays set for the whole test, so the retry fails just as the first try did.
  // With a limit of 1 the log names retry attempt 1 and the panel then reports 1 attempt, so the
  // first try is not counted.
  pack.failAt = 0.2;
  engine::Script* host = Host();
  game::DownloadUIComponents ui(host);
  ui.downloadPanel = Create("Panel");
  ui.downloadFailPanel = Create("Fail");
  ui.failStatusText = Create("FailText")->AddComponent<engine::Text>();
  ui.downloadProgressText = Create("Progress")->AddComponent<engine::Text>();
  host->StartCoroutine(PackDownloadHandler::DownloadPackWithRetry("CustomOnDemand", &ui, 1));
  ASSERT_TRUE(RunUntil([&] { return LoggedPart("retries used up"); }, 30));
  EXPECT_TRUE(Logged("[PackDownloadHandler] Retry attempt 1 for: CustomOnDemand"));
  EXPECT_EQ(ui.failStatusText->text(), "Download failed after 1 attempts");
  EXPECT_TRUE(ui.downloadFailPanel->activeSelf());
  EXPECT_FALSE(ui.downloadPanel->activeSelf());
}

TEST_F(StaticDownloads, ProgressTextShowsSizesWhenKnown) {
  engine::Script* host = Host();
  game::DownloadUIComponents ui(host);
  ui.downloadProgressText = Create("Progress")->AddComponent<engine::Text>();
  engine::AssetPackState s;
  // A megabyte is 1048576 bytes here, so 10 of 40 gives a progress of 0.25 and the text "10.0MB /
  // 40.0MB (25%)".
  s.totalBytes = 40 * 1048576LL;
  s.bytesDownloaded = 10 * 1048576LL;
  ui.UpdateProgress(PackDownloadHandler::CalculateDownloadProgress(s), &s);
  EXPECT_EQ(ui.downloadProgressText->text(), "10.0MB / 40.0MB (25%)");
  // Without a state the progress falls back to 0 and the text leaves out the sizes.
  ui.UpdateProgress(PackDownloadHandler::CalculateDownloadProgress(std::nullopt), nullptr);
  EXPECT_EQ(ui.downloadProgressText->text(), "Downloading: 0%");
  EXPECT_TRUE(Logged("[PackDownloadHandler] Invalid pack info. Returning 0 progress."));
}

}  // namespace
