/*
 * Checks the loading screen: how it chooses the next scene from the saved record and a pending
 * request, how it shows progress, and how it hands the scene to the loader. Tests create the
 * record and the loader first, set the request or the record's flags, and switch the screen on
 * last, since that starts its wait. Scenes other than gameplay run behind a timed bar and count
 * one analytics event, while gameplay scenes follow the loader's own progress. The request and the
 * season index are static, so the choice reads and changes state shared with other screens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/device/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/AppEventManager.h"
#include "game/MainMenu/SeasonSelectionPanel.h"
#include "game/Services/Startup/Splash.h"
#include "tests/game/startup/StartupWorld.h"

namespace {

using game::AppEventManager;
using game::SeasonSelectionPanel;
using game::Splash;

class SplashScreen : public startup_test::StartupWorld {
 protected:
  // A loading screen switched off, with its bar and percent text.
  Splash* MakeSplash() {
    engine::GameObject* go = Create("LoadingScreen");
    // Switched off until a test is ready, so the loading does not start before the bar and the
    // text are assigned.
    go->SetActive(false);
    splash = go->AddComponent<Splash>();
    bar = Create("Bar", go->transform())->AddComponent<engine::Image>();
    bar->SetFillAmount(0);
    percent = Create("Percent", go->transform())->AddComponent<engine::Text>();
    splash->loadingSlider = bar;
    splash->loadingTimeText = percent;
    return splash;
  }
  int SplashLoadings() const {
    int n = 0;
    // The name and the presence of the property are checked first, because std::get throws if the
    // value holds another type and a missing property has no value to read.
    for (auto& e : engine::Analytics::events())
      if (e.name == "ui_interaction" && e.Find("interaction_name") &&
          std::get<std::string>(e.Find("interaction_name")->value) == "Screen_SplashLoading")
        ++n;
    return n;
  }

  Splash* splash = nullptr;
  engine::Image* bar = nullptr;
  engine::Text* percent = nullptr;
};

// One row of the choice: the record's flags, the request and the season index going in, then the
// scene, the index and the warning expected. An empty request lets the record decide. With a
// request set, the flags have no say, which is why the request rows leave all three true.
struct NextCase {
  const char* name;
  bool canShowVideo, firstLaunch, tutorialPending;
  std::string request;
  int seasonIndex;
  std::string scene;
  int seasonAfter;
  bool warns;
};

TEST_F(SplashScreen, DetermineNextSceneFollowsTheRecordAndTheRequest) {
  MakeRecord();
  MakeSplash();
  const std::string S1 = "Gameplay_Main_Season1_new", S2 = "Gameplay_Main_Season2_new",
                    S3 = "Gameplay_Main_Season3_Manager";
  // A request for gameplay turns the index into a scene, so index 1 gives the second season. Index
  // 5 has no scene: it falls back to the first season's scene with a warning and the index stays
  // 5. When the record leads to gameplay, the index is set back to 0 instead.
  for (const NextCase& c : std::vector<NextCase>{
           {"video still to watch", true, false, false, "", 2, "VideoPlayerScreen", 2, false},
           {"video first, even on a first launch", true, true, true, "", 2, "VideoPlayerScreen", 2, false},
           {"returning player, tutorial played", false, false, false, "", 2, "MainMenu", 2, false},
           {"returning player, tutorial pending", false, false, true, "", 2, S1, 0, false},
           {"first launch after the video", false, true, false, "", 1, S1, 0, false},
           {"season request 0", true, true, true, "Gameplay_Main", 0, S1, 0, false},
           {"season request 1", true, true, true, "Gameplay_Main", 1, S2, 1, false},
           {"season request 2", true, true, true, "Gameplay_Main", 2, S3, 2, false},
           {"season request 5", true, true, true, "Gameplay_Main", 5, S1, 5, true},
           {"a named scene", true, true, true, "MainMenu", 1, "MainMenu", 1, false},
       }) {
    SCOPED_TRACE(c.name);
    // The rows share one captured log, so without this the warning of the index 5 row would still
    // be found in the row after it.
    engine::Log::ClearCapture();
    game::GameData& d = record->_gameData;
    d.CanShowVideo = c.canShowVideo;
    d.IsFirstLaunch = c.firstLaunch;
    // The record's flag reads the other way round from its name: true means the tutorial is still
    // to be played.
    d.IsTutorialComplete = c.tutorialPending;
    AppEventManager::ScenetoLoad = c.request;
    SeasonSelectionPanel::CurrentSeasonIndex = c.seasonIndex;
    EXPECT_EQ(splash->DetermineNextScene(), c.scene);
    EXPECT_EQ(SeasonSelectionPanel::CurrentSeasonIndex, c.seasonAfter);
    // The choice uses the request up, so the next loading screen goes by the record again.
    EXPECT_EQ(AppEventManager::ScenetoLoad, "");
    EXPECT_EQ(Logged("Unknown season index: 5"), c.warns);
  }
}

TEST_F(SplashScreen, PercentTextRoundsHalvesToEven) {
  MakeSplash();
  // 0.125 and 0.375 are exact in binary, so they give true halves: 12.5 goes down to 12 and 37.5
  // up to 38, both even. 0.999 gives 99.9 and shows 100% before the bar is full.
  for (auto [value, text] : std::vector<std::pair<float, std::string>>{
           {0.f, "0%"}, {0.125f, "12%"}, {0.375f, "38%"}, {0.5f, "50%"}, {0.999f, "100%"}, {1.f, "100%"}}) {
    splash->UpdateLoadingUI(value);
    EXPECT_EQ(percent->text(), text) << value;
    EXPECT_FLOAT_EQ(bar->fillAmount(), value);
  }
}

TEST_F(SplashScreen, AFirstLaunchLoadsTheVideoSceneBehindAThreeSecondBar) {
  MakeRecord();
  MakeLoader();
  MakeSplash();
  splash->gameObject()->SetActive(true);
  RunFor(1.1);
  EXPECT_TRUE(Logged("[Splash] Final Scene to Load: VideoPlayerScreen"));
  EXPECT_EQ(loader->sceneName, "VideoPlayerScreen");
  EXPECT_EQ(loader->packName, "");
  // At 2.6 s in all the bar is part way, and the analytics event has not been sent yet.
  RunFor(1.5);
  EXPECT_GT(bar->fillAmount(), 0.2f);
  EXPECT_LT(bar->fillAmount(), 1.f);
  EXPECT_EQ(SplashLoadings(), 0);
  ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "VideoPlayerScreen"; }, 5));
  EXPECT_EQ(SplashLoadings(), 1);
  EXPECT_TRUE(Logged("[SceneLoader] Scene 'VideoPlayerScreen' is already cached. Loading now."));
}

TEST_F(SplashScreen, AGameplaySceneFollowsTheLoaderWithoutTheBarOrTheFunnel) {
  MakeRecord();
  MakeLoader();
  record->_gameData.CanShowVideo = false;  // the first launch after the video
  MakeSplash();
  std::vector<float> seen;
  engine::Ref<engine::Image> barRef(bar);  // the bar goes with its scene
  splash->gameObject()->SetActive(true);
  // The bar is sampled at every check up to the scene change, and the reference is tested first
  // because the old scene takes the bar with it.
  ASSERT_TRUE(RunUntil([&] {
    if (barRef) seen.push_back(barRef->fillAmount());
    return ActiveScene() == "Gameplay_Main_Season1_new";
  }, 5));
  EXPECT_EQ(SeasonSelectionPanel::CurrentSeasonIndex, 0);
  EXPECT_EQ(SplashLoadings(), 0);
  EXPECT_TRUE(Logged("[Splash] Set pack name: OnDemandSeason1"));
  // The fill may stand still but must not fall back.
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_GE(seen.back(), 0.9f);
}

TEST_F(SplashScreen, ANonGameplaySceneIsRequestedOncePerEnabling) {
  MakeRecord();
  MakeLoader();
  AppEventManager::ScenetoLoad = "MainMenu";
  MakeSplash();
  splash->gameObject()->SetActive(true);
  RunFor(1.5);
  splash->RestartLoading(0.2f);  // its end calls LoadScene, and so does the first bar's end
  RunFor(0.5);
  // A third call, made directly; together the calls must still give one event and one load.
  splash->LoadScene();
  ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "MainMenu"; }, 5));
  RunFor(0.5);
  EXPECT_EQ(SplashLoadings(), 1);
  EXPECT_EQ(engine::Log::Count("[SceneLoader] Scene 'MainMenu' is already cached. Loading now."), 1);
}

TEST_F(SplashScreen, TimeScaleZeroHoldsTheWaitAndTheBarButNotTheLoad) {
  MakeRecord();
  MakeLoader();
  AppEventManager::ScenetoLoad = "MainMenu";
  MakeSplash();
  engine::Time::SetTimeScale(0);
  splash->gameObject()->SetActive(true);
  RunFor(3);
  EXPECT_FALSE(LoggedPart("[Splash] Final Scene to Load"));
  engine::Time::SetTimeScale(1);
  // Long enough for the wait to end and the bar to begin, but too short to fill it, so there is a
  // part-filled bar to hold.
  RunFor(2.5);
  const float held = bar->fillAmount();
  ASSERT_GT(held, 0.f);
  engine::Time::SetTimeScale(0);
  RunFor(2);
  EXPECT_FLOAT_EQ(bar->fillAmount(), held);
  engine::Time::SetTimeScale(1);
  // An empty scene name shows that the loader has finished, so it can be given the next scene by
  // hand.
  ASSERT_TRUE(RunUntil([&] { return loader->sceneName.empty() && ActiveScene() == "MainMenu"; }, 8));
  // Once handed over, the load itself goes on at time scale 0.
  loader->sceneName = "VideoPlayerScreen";
  engine::Time::SetTimeScale(0);
  loader->StartLoading();
  EXPECT_TRUE(RunUntil([&] { return ActiveScene() == "VideoPlayerScreen"; }, 5));
}

TEST_F(SplashScreen, WithoutARecordNothingLoads) {
  MakeLoader();
  MakeSplash();
  splash->gameObject()->SetActive(true);
  RunFor(5);
  EXPECT_TRUE(Logged("[Splash] JsonHandler or GameData is null."));
  // Five seconds is more than a normal load takes here, so the first scene still being active
  // means that none was started.
  EXPECT_EQ(ActiveScene(), "Logo");
}

}  // namespace
