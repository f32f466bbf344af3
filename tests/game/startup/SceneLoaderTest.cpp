/*
 * Follows a scene load from the request to the active scene, along the cached path, the download
 * pop-up and the error paths. A test names the scene, and a pack if there is one, on the loader
 * from the shared fixture before starting it. The loader then loads at once or shows the pop-up,
 * whose continue button leads back into the load. Failures either quit the game or open a panel
 * whose retry takes up the same request. An emptied sceneName marks the end of a load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/device/DesignAnalytics.h"
#include "engine/device/RemoteContent.h"
#include "engine/scene/SceneFile.h"
#include "game/MainMenu/LevelSelectionManager.h"
#include "game/MainMenu/SeasonSelectionPanel.h"
#include "game/Services/Startup/DownloadPanel.h"
#include "tests/game/startup/StartupWorld.h"

namespace {

using engine::AssetPackStatus;
using engine::Device;
using game::DownloadPanel;

class Loader : public startup_test::StartupWorld {
 protected:
  Loader() { MakeLoader(); }
  bool Delivered(const std::string& name) const { return engine::DesignAnalytics::Count(name) > 0; }
  // A pop-up made from the template is found under the "(Clone)" name, and the plain name is tried
  // second. The result is null when neither exists, so tests can poll with it, but a pointer kept
  // from it is good only until the pop-up is destroyed.
  DownloadPanel* Popup() const {
    engine::GameObject* go = engine::GameObject::Find("DownloadPopup(Clone)");
    if (!go) go = engine::GameObject::Find("DownloadPopup");
    return go ? go->GetComponent<DownloadPanel>() : nullptr;
  }
  void UsePopupTemplate() {
    loader->downloadPanelTemplate = engine::Templates::Get("DownloadPopup")->GetComponent<DownloadPanel>();
  }
};

TEST_F(Loader, AScenewithoutAPackLoadsAtOnceWithoutAskingTheStore) {
  loader->sceneName = "MainMenu";
  loader->StartLoading();
  // The wait is on the cleared name and not on the active scene, since the clearing also tells
  // that the loader is through with its own work.
  ASSERT_TRUE(RunUntil([&] { return loader->sceneName.empty(); }, 5));
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_TRUE(Logged("[SceneLoader] Scene 'MainMenu' is already cached. Loading now."));
  EXPECT_TRUE(Delivered("SceneDelivery:MainMenu:Cached"));
  // No state line in the log means that the store was not queried: without a pack name there is
  // nothing to ask about.
  EXPECT_FALSE(LoggedPart("[AssetPacks] State"));
  EXPECT_TRUE(LoggedPart("[Analytics] SceneLoadTime:MainMenu Duration: "));
  EXPECT_EQ(loader->sceneName, "");
  EXPECT_EQ(engine::RemoteContent::liveHandles(), 1) << "only the loaded scene's own handle is left";
}

TEST_F(Loader, AnInstalledPackLoadsCachedAndReportsItsStatus) {
  Device::profile().assetPacks.packs["OnDemandSeason1"].state = AssetPackStatus::Completed;
  loader->sceneName = "Gameplay_Main_Season1_new";
  loader->packName = "OnDemandSeason1";
  loader->StartLoading();
  ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Gameplay_Main_Season1_new"; }, 5));
  EXPECT_TRUE(Logged("[PAD] Play Asset Pack 'OnDemandSeason1' Status: Completed"));
  EXPECT_TRUE(Delivered("PAD_Status:OnDemandSeason1:Completed"));
  EXPECT_TRUE(Delivered("SceneDelivery:Gameplay_Main_Season1_new:Cached"));
}

TEST_F(Loader, MissingBundleErrorsQuitInAnyCaseOtherErrorsOfferARetry) {
  struct Case {
    const char* message;
    bool quits;
  };
  // The bundle phrase is matched in any letter case and with other text behind it. An invalid key
  // is no missing bundle, so it leaves the player a retry.
  for (const Case& c : std::vector<Case>{{"HTTP/1.1 404 Not Found", true},
                                         {"Unable to load asset bundle 'menu'", true},
                                         {"UNABLE TO LOAD ASSET BUNDLE", true},
                                         {"unable to load asset bundle from cache", true},
                                         {"Invalid key: MainMenu", false}}) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(game::SceneLoader::IsMissingBundleError(c.message), c.quits);
  }
  Device::profile().content.keys["MainMenu"].loadError = "Invalid key: MainMenu";
  loader->sceneName = "MainMenu";
  loader->StartLoading();
  ASSERT_TRUE(RunUntil([&] { return failPopup->activeSelf(); }, 5));
  EXPECT_TRUE(Logged("[SceneLoader] Addressable Scene Load Failed: Invalid key: MainMenu"));
  EXPECT_FALSE(engine().quitRequested());
  Device::profile().content.keys["MainMenu"].loadError.clear();
  retry->onClick.Invoke();
  // Hidden by the click itself, before a frame has run, so the panel does not stay over the new
  // attempt.
  EXPECT_FALSE(failPopup->activeSelf());
  EXPECT_TRUE(RunUntil([&] { return ActiveScene() == "MainMenu"; }, 5));
}

TEST_F(Loader, ANotFoundAnswerQuitsTheGame) {
  // The bare number 404 is enough to quit; the words "Not Found" need not be there.
  Device::profile().content.keys["MainMenu"].loadError = "Download failed: 404";
  loader->sceneName = "MainMenu";
  loader->StartLoading();
  EXPECT_TRUE(RunUntil([&] { return engine().quitRequested(); }, 5));
  EXPECT_FALSE(failPopup->activeSelf());
}

TEST_F(Loader, FailedDependenciesOfferARetryThatLoads) {
  auto& key = Device::profile().content.keys["Gameplay_Main_Season2_new"];
  // A size above zero gives the scene something to fetch, so the error strikes while its
  // dependencies load and not in the scene load itself.
  key.sizeBytes = 1000;
  key.downloadError = "connection reset";
  loader->sceneName = "Gameplay_Main_Season2_new";
  std::vector<float> seen;
  // The callback is handed over just once, here. The retry button cannot pass it again, so the
  // loader has to keep it until the load succeeds.
  loader->LoadScene([&](float p) { seen.push_back(p); });
  ASSERT_TRUE(RunUntil([&] { return failPopup->activeSelf(); }, 5));
  EXPECT_TRUE(Logged("[SceneLoader] Failed to preload dependencies for scene 'Gameplay_Main_Season2_new'"));
  key.downloadError.clear();
  retry->onClick.Invoke();
  ASSERT_TRUE(RunUntil([&] { return loader->sceneName.empty(); }, 5));
  EXPECT_EQ(ActiveScene(), "Gameplay_Main_Season2_new");
  ASSERT_FALSE(seen.empty()) << "the retry keeps the progress callback";
  EXPECT_FLOAT_EQ(seen.back(), 1.f);
}

TEST_F(Loader, TheBarRisesWithTheLoadAndEndsWithTheActivation) {
  Device::profile().content.keys["Gameplay_Main_Season1_new"].loadSeconds = 1;
  loader->sceneName = "Gameplay_Main_Season1_new";
  std::vector<float> seen;
  loader->LoadScene([&](float p) { seen.push_back(p); });
  ASSERT_TRUE(RunUntil([&] { return loader->sceneName.empty(); }, 5));
  EXPECT_EQ(ActiveScene(), "Gameplay_Main_Season1_new");
  // One second of loading spreads the progress over many frames, so more than ten values are
  // expected. The order check allows equal neighbours but no step back, and the middle value must
  // be above zero, which rules out a bar that waits at 0 and jumps at the end.
  ASSERT_GT(seen.size(), 10u);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_GT(seen[seen.size() / 2], 0.f);
  for (float p : seen) {
    EXPECT_GE(p, 0.f);
    EXPECT_LE(p, 1.f);
  }
  EXPECT_FLOAT_EQ(seen.back(), 1.f);
}

// The season index counts from zero and the level index is used as it stands, so 2 and 4 give
// "S03L4".
TEST_F(Loader, SeasonThreeAlsoLoadsTheLevelSceneAndKeepsItActive) {
  game::SeasonSelectionPanel::CurrentSeasonIndex = 2;
  game::LevelSelectionManager::currentLevelIndex = 4;
  loader->sceneName = "Gameplay_Main_Season3_Manager";
  loader->LoadScene({});
  ASSERT_TRUE(RunUntil([&] { return engine::SceneManager::GetSceneByName("S03L4") != nullptr; }, 5));
  // The extra second would bring out a manager scene that takes the active place back once it has
  // finished. Both scenes must stay loaded together, with the level in front.
  RunFor(1);
  EXPECT_NE(engine::SceneManager::GetSceneByName("Gameplay_Main_Season3_Manager"), nullptr);
  EXPECT_EQ(ActiveScene(), "S03L4");
}

TEST_F(Loader, APackStillToDownloadShowsThePopupWhoseContinueLoads) {
  UsePopupTemplate();
  auto& key = Device::profile().content.keys["Gameplay_Main_Season2_new"];
  key.sizeBytes = 10 * 1048576;
  key.downloadSeconds = 2;
  loader->sceneName = "Gameplay_Main_Season2_new";
  loader->packName = "CustomOnDemand";
  loader->StartLoading();
  ASSERT_TRUE(RunUntil([&] { return Popup() != nullptr; }, 5));
  EXPECT_TRUE(Logged("[SceneLoader] Scene 'Gameplay_Main_Season2_new' requires download. Showing download panel."));
  EXPECT_TRUE(Delivered("SceneDelivery:Gameplay_Main_Season2_new:NotCached"));
  DownloadPanel* popup = Popup();
  // 1.2 s into a two-second download the text must stand between its two ends, and the continue
  // button has to stay hidden until the content is there.
  RunFor(1.2);
  EXPECT_FALSE(popup->continueBtn->activeSelf());
  const std::string midway = popup->percentDownload->text();
  EXPECT_NE(midway, "0%");
  EXPECT_NE(midway, "100%");
  ASSERT_TRUE(RunUntil([&] { return popup->continueBtn->activeSelf(); }, 5));
  EXPECT_EQ(popup->percentDownload->text(), "100%");
  popup->OnClickContinue();
  EXPECT_TRUE(RunUntil([&] { return ActiveScene() == "Gameplay_Main_Season2_new"; }, 5));
  // The continue click ends the pop-up's life too, so the popup pointer must not be used after the
  // scene change.
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(Loader, AFailedPopupDownloadOffersRetryInsteadOfContinue) {
  UsePopupTemplate();
  auto& key = Device::profile().content.keys["Gameplay_Main_Season2_new"];
  key.sizeBytes = 10 * 1048576;
  key.downloadError = "disk full";
  loader->sceneName = "Gameplay_Main_Season2_new";
  loader->packName = "CustomOnDemand";
  loader->StartLoading();
  ASSERT_TRUE(RunUntil([&] { return Popup() && Popup()->retryBtn->activeSelf(); }, 5));
  DownloadPanel* popup = Popup();
  EXPECT_FALSE(popup->continueBtn->activeSelf());
  // The percent text doubles as the place for the failure reason, and the retry has to overwrite
  // it with progress again.
  EXPECT_EQ(popup->percentDownload->text(), "Download failed: disk full");
  key.downloadError.clear();
  // The retry runs within the same pop-up, which is why the pointer taken before it is still used
  // afterwards.
  popup->OnClickRetry();
  ASSERT_TRUE(RunUntil([&] { return popup->continueBtn->activeSelf(); }, 5));
  EXPECT_EQ(popup->percentDownload->text(), "100%");
}

// Cancelling counts as an unfinished request, not as the end of it. The fail panel opens, and its
// retry goes through the check again and brings up a new pop-up, as the pack is still not there.
TEST_F(Loader, CancellingThePopupOffersTheRoadAgain) {
  UsePopupTemplate();
  loader->sceneName = "Gameplay_Main_Season2_new";
  loader->packName = "CustomOnDemand";
  loader->StartLoading();
  ASSERT_TRUE(RunUntil([&] { return Popup() != nullptr; }, 5));
  Popup()->OnClickCancel();
  Step();
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_TRUE(failPopup->activeSelf());
  retry->onClick.Invoke();
  EXPECT_TRUE(RunUntil([&] { return Popup() != nullptr; }, 5));
}

TEST_F(Loader, NoPackStateShowsThePopup) {
  UsePopupTemplate();
  // When the store gives no state the loader takes the pack as not installed and offers the
  // download, so the player is not left waiting.
  Device::profile().assetPacks.stateFails = true;
  loader->sceneName = "Gameplay_Main_Season2_new";
  loader->packName = "CustomOnDemand";
  loader->StartLoading();
  ASSERT_TRUE(RunUntil([&] { return Popup() != nullptr; }, 5));
  EXPECT_TRUE(Logged("[PAD] Failed to get asset pack state."));
}

TEST_F(Loader, ALaterLoaderGivesWayToTheFirst) {
  game::SceneLoader* first = loader;
  engine::GameObject* second = Create("SecondLoader");
  second->AddComponent<game::SceneLoader>();
  // The later loader is gone after one frame, object and all, and the static instance still points
  // to the first.
  Step();
  EXPECT_EQ(game::SceneLoader::Instance.Get(), first);
  EXPECT_EQ(engine::GameObject::Find("SecondLoader"), nullptr);
}

}  // namespace
