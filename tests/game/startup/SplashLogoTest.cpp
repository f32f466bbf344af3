/*
 * Runs the logo scene from the internet check to the load of the next scene, and the one-time
 * cleaning of old content folders on its own. A test sets the simulated phone's state, builds the
 * scene, then waits for logs, panels or the active scene. The phone's network and packs are set up
 * before the build, while record fields are changed right after it, because the build creates the
 * record. An offline start stops at the no-internet panel until the test reconnects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/Prefs.h"
#include "engine/device/RemoteContent.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/Services/Common/PAD/ContentMigrationCleaner.h"
#include "game/Services/Common/PAD/PackDownloadManager.h"
#include "game/Services/InternetCheck/InternetCheck.h"
#include "game/Services/InternetCheck/NoInternetPanel.h"
#include "game/Services/RemoteConfig/BuildConfig.h"
#include "game/Services/Startup/SplashLogoHandler.h"
#include "tests/game/startup/StartupWorld.h"

namespace {

using engine::Device;
using engine::NetworkReachability;
using game::PackDownloadManager;
using game::SplashLogoHandler;

// The logo scene in code: the record, the download manager holding the internet check and its
// no-internet panel, and the logo handler with the migration cleaner and both panels.
class Logo : public startup_test::StartupWorld {
 protected:
  // Both object trees are put together while switched off and switched on last, so their scripts
  // wake with every reference in place. The network state is set first, so that the start itself
  // is seen as offline. The download manager goes live before the logo handler, whose log reports
  // finding it.
  void Build(bool online = true) {
    if (!online) Device::profile().network.reachability = NetworkReachability::NotReachable;
    MakeRecord();
    engine::GameObject* pm = Create("PackDownloadManager");
    pm->SetActive(false);
    // The no-internet panel hangs under the download manager's object but keeps its own switch, so
    // it stays hidden when the parent comes on.
    noInternet = Create("NoInternetPanel", pm->transform());
    noInternet->SetActive(false);
    auto* panel = noInternet->AddComponent<game::NoInternetPanel>();
    panel->panel = Create("Panel", noInternet->transform());
    panel->panel->AddComponent<engine::Image>();
    panel->bg = Create("Bg", noInternet->transform());
    panel->bg->AddComponent<engine::CanvasGroup>();
    panel->retryBtn = Create("Retry", panel->bg->transform());
    panel->loadingObject = Create("Loading", panel->bg->transform());
    noInternetPanel = panel;
    auto* check = pm->AddComponent<game::InternetCheck>();
    check->noInternetPanel = panel;
    pads = pm->AddComponent<PackDownloadManager>();
    pads->internetCheck = check;
    pads->downloadMode = PackDownloadManager::DownloadMode::RawPAD;
    pads->downloadFailPopUp = Create("DownloadFailPopUp", pm->transform());
    pads->downloadFailPopUp->SetActive(false);
    pm->SetActive(true);

    engine::GameObject* go = Create("Splash");
    go->SetActive(false);
    cleaner = go->AddComponent<game::ContentMigrationCleaner>();
    logo = go->AddComponent<SplashLogoHandler>();
    logo->ContentMigrationCleaner = cleaner;
    logo->logoPanel = Create("LogoPanel", go->transform());
    logo->logoPanel->SetActive(false);
    logo->restartRequiredPanel = Create("RestartRequiredPanel", go->transform());
    logo->restartRequiredPanel->SetActive(false);
    continueButton = Create("Continue", logo->restartRequiredPanel->transform())->AddComponent<engine::Button>();
    quitButton = Create("Quit", logo->restartRequiredPanel->transform())->AddComponent<engine::Button>();
    logo->restartContinueButton = continueButton;
    logo->restartQuitButton = quitButton;
    go->SetActive(true);
  }
  // The network is put back before the retry press, so that the press finds it reachable.
  void Reconnect() {
    Device::profile().network.reachability = NetworkReachability::ViaLocalNetwork;
    noInternetPanel->OnClickRetry();
  }

  engine::GameObject* noInternet = nullptr;
  game::NoInternetPanel* noInternetPanel = nullptr;
  PackDownloadManager* pads = nullptr;
  game::ContentMigrationCleaner* cleaner = nullptr;
  SplashLogoHandler* logo = nullptr;
  engine::Button* continueButton = nullptr;
  engine::Button* quitButton = nullptr;
};

TEST_F(Logo, OnlineItShowsTheLogoAndTwoSecondsLaterLoadsTheInitializationScreen) {
  Build();
  EXPECT_EQ(engine::Application::sleepTimeout(), engine::Application::kNeverSleep);
  ASSERT_TRUE(RunUntil([&] { return logo->logoPanel->activeSelf(); }, 3));
  EXPECT_TRUE(Logged("[Splash] Internet reachable confirmed."));
  EXPECT_TRUE(Logged("[Splash] PackDownloadManager found. Enabling it."));
  // The migration has already run by the time the logo is up.
  EXPECT_EQ(engine::Prefs::GetInt(game::ContentMigrationCleaner::MigrationKey), 1);
  // The two seconds count from the frame the logo was first seen, so the 0.1 s tolerance takes in
  // the frame steps.
  const double shown = engine::Time::unscaledTime();
  ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "InitializationScreen"; }, 5));
  EXPECT_NEAR(engine::Time::unscaledTime() - shown, 2.0, 0.1);
  EXPECT_TRUE(Logged("[Splash] Initialization scene set to: InitializationScreen"));
  EXPECT_FALSE(LoggedPart("DownloadPackFlow"));
}

TEST_F(Logo, TimeScaleZeroHoldsTheTwoSeconds) {
  Build();
  ASSERT_TRUE(RunUntil([&] { return logo->logoPanel->activeSelf(); }, 3));
  engine::Time::SetTimeScale(0);
  // Five seconds is well past the two-second wait, so staying in the same scene shows that the
  // wait counts scaled time.
  RunFor(5);
  EXPECT_EQ(ActiveScene(), "Logo");
  engine::Time::SetTimeScale(1);
  EXPECT_TRUE(RunUntil([&] { return ActiveScene() == "InitializationScreen"; }, 3));
}

TEST_F(Logo, AMissingFirstSeasonIsDownloadedFirstAndMarkedDownloaded) {
  Device::profile().assetPacks.packs["OnDemandSeason1"].state = engine::AssetPackStatus::NotInstalled;
  Device::profile().assetPacks.packs["OnDemandSeason1"].downloadSeconds = 2;
  Build();
  // The record exists once Build has returned, and the flag is cleared before the next frame runs.
  record->_gameData.IsSeason1Downloaded = false;
  ASSERT_TRUE(RunUntil([&] { return Logged("[Splash] Pack download succeeded."); }, 10));
  EXPECT_TRUE(Logged("[Splash] Beginning DownloadPackFlow for pack OnDemandSeason1..."));
  EXPECT_TRUE(record->_gameData.IsSeason1Downloaded);
  // Looks in the stored preferences as well as in memory, so a flag that was set but not saved
  // would fail here.
  EXPECT_NE(engine::Prefs::GetString("data").find("\"IsSeason1Downloaded\":true"), std::string::npos);
  EXPECT_TRUE(RunUntil([&] { return ActiveScene() == "InitializationScreen"; }, 3));
}

TEST_F(Logo, AFailedFirstSeasonWaitsOnTheFailurePopupUntilARetrySucceeds) {
  auto& pack = Device::profile().assetPacks.packs["OnDemandSeason1"];
  pack.state = engine::AssetPackStatus::NotInstalled;
  // The download breaks off with a failure; putting -1 back further down lets the retry go
  // through.
  pack.failAt = 0.3;
  Build();
  record->_gameData.IsSeason1Downloaded = false;
  ASSERT_TRUE(RunUntil([&] { return Logged("[Splash] Pack download failed: failed: Failed"); }, 10));
  // Longer than the logo's two seconds, so the scene is being held by the failure and not just by
  // the usual wait.
  RunFor(5);
  EXPECT_EQ(ActiveScene(), "Logo");
  EXPECT_TRUE(pads->downloadFailPopUp->activeSelf());
  pack.failAt = -1;
  // The retry goes to the download manager, not to the logo handler, which picks up the later
  // success by itself.
  pads->Retry();
  EXPECT_TRUE(RunUntil([&] { return ActiveScene() == "InitializationScreen"; }, 30));
}

TEST_F(Logo, ADebugBuildNeverDownloadsTheFirstSeason) {
  // The unique_ptr keeps ownership and the record is given just the pointer, so config has to live
  // until the last frame of the test has run.
  auto config = std::make_unique<game::BuildConfig>();
  config->DebugBuild = true;
  Build();
  record->config = config.get();
  // The season is marked as missing, which would start a download in a normal build; the debug
  // flag alone prevents it.
  record->_gameData.IsSeason1Downloaded = false;
  EXPECT_TRUE(RunUntil([&] { return ActiveScene() == "InitializationScreen"; }, 5));
  EXPECT_FALSE(LoggedPart("DownloadPackFlow"));
}

TEST_F(Logo, AnOfflineStartShowsTheRestartPanelOncePerInstallation) {
  Build(false);
  RunFor(3);
  EXPECT_FALSE(logo->logoPanel->activeSelf()) << "no logo before the network";
  EXPECT_TRUE(noInternet->activeSelf());
  Reconnect();
  ASSERT_TRUE(RunUntil([&] { return logo->restartRequiredPanel->activeSelf(); }, 10));
  EXPECT_TRUE(Logged("[Splash] App started offline. Showing restart required panel."));
  // The flag is set when the panel is shown, not when a button is pressed, so quitting from the
  // panel uses up its one showing too.
  EXPECT_TRUE(record->_gameData.IsFirstTimeRestartPanelShown);
  // Nothing goes on by itself while the panel is up; the scene changes only after the continue
  // press.
  RunFor(3);
  EXPECT_EQ(ActiveScene(), "Logo");
  continueButton->onClick.Invoke();
  EXPECT_FALSE(logo->restartRequiredPanel->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "InitializationScreen"; }, 2));
}

TEST_F(Logo, AnOfflineStartAfterThePanelWasShownGoesStraightOn) {
  Build(false);
  // Stands for an earlier offline start: with the flag already set, reconnecting leads to the next
  // scene without the panel.
  record->_gameData.IsFirstTimeRestartPanelShown = true;
  RunFor(1);
  Reconnect();
  ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "InitializationScreen"; }, 10));
  EXPECT_FALSE(LoggedPart("restart required panel"));
}

TEST_F(Logo, TheRestartPanelsQuitEndsTheGame) {
  Build(false);
  RunFor(1);
  Reconnect();
  ASSERT_TRUE(RunUntil([&] { return logo->restartRequiredPanel->activeSelf(); }, 10));
  quitButton->onClick.Invoke();
  // The press is seen as a request on the engine, so the test process itself goes on.
  EXPECT_TRUE(engine().quitRequested());
  EXPECT_TRUE(Logged("[Splash] RestartApp() called — quitting application."));
}

class Migration : public startup_test::StartupWorld {
 protected:
  Migration() {
    // The process id keeps test runs going on side by side out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("twofold-migration-" + std::to_string(::getpid()));
    engine::Application::SetPersistentDataPath(dir.string());
  }
  // Removes the folder with its contents, and does nothing if it was not created.
  ~Migration() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(Migration, RunsOncePerInstallation) {
  std::vector<std::string> folders = engine::RemoteContent::cacheFolders();
  ASSERT_EQ(folders.size(), 3u);
  std::filesystem::create_directories(folders[0]);
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // cleaning. It makes this folder non-empty, while the third is empty and the second is missing,
  // so one run meets the three situations.
  std::ofstream(std::filesystem::path(folders[0]) / "old.bundle") << "x";
  std::filesystem::create_directories(folders[2]);
  auto* cleaner = Create("Cleaner")->AddComponent<game::ContentMigrationCleaner>();
  cleaner->CheckMigration();
  EXPECT_FALSE(std::filesystem::exists(folders[0]));
  EXPECT_FALSE(std::filesystem::exists(folders[2]));
  EXPECT_TRUE(Logged("[Migration] Deleted: " + folders[0]));
  EXPECT_EQ(engine::Prefs::GetInt("MigratedToPAD"), 1);
  // Created after the first run, so its survival shows that the stored key stopped the second run
  // before it deleted anything.
  std::filesystem::create_directories(folders[1]);
  cleaner->CheckMigration();
  EXPECT_TRUE(Logged("[Migration] Already cleaned. Skipping."));
  EXPECT_TRUE(std::filesystem::exists(folders[1])) << "a second launch changes nothing";
}

}  // namespace
