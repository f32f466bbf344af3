// When the pause and level-complete panels ask for their interstitials, against a started ad
// manager: the order of the pause panel's show and load, and the continue's ad after the frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/device/AdMediation.h"
#include "engine/device/Device.h"
#include "game/Gameplay/AppEventManager.h"
#include "game/MainMenu/LevelSelectionManager.h"
#include "tests/game/gameplay/GameplayWorld.h"
#include "tests/game/services/AdsWorld.h"

namespace {

using services_test::kInterstitialUnit;

class PanelAds : public gameplay_test::GameplayWorld {
 protected:
  void SetUp() override {
    GameplayWorld::SetUp();
    engine::Device::profile().ads.initDelay = 0.5;
    engine::Device::profile().ads.interstitial.loadDelay = 1;
    engine::GameObject* go = Create("AdManager");
    manager = go->AddComponent<game::AdManager>();
    interstitialPanel = services_test::MakePanel<game::AdLoadingPanel>("InterstitialLoading", go->transform());
    manager->interstitialLoadingPanel = interstitialPanel;
    Step();
    manager->Init(*engine::FromJson<game::RootConfig>(services_test::AdSettings().dump()), std::nullopt);
    RunFor(2.5);
    StartLevel();
    engine::Log::ClearCapture();
  }

  static bool Ready() { return engine::AdMediation::IsInterstitialReady(kInterstitialUnit); }

  // Index of the first captured line holding `part`, or -1.
  static int FirstLine(const std::string& part) {
    const auto& lines = engine::Log::Captured();
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].text.find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
  }

  static int Lines(const std::string& part) {
    int n = 0;
    for (const auto& line : engine::Log::Captured()) n += line.text.find(part) != std::string::npos;
    return n;
  }

  game::AdManager* manager = nullptr;
  game::AdLoadingPanel* interstitialPanel = nullptr;
};

// The start-up load finds no ad; by the pause there is one to load.
class PanelAdsUnfilled : public PanelAds {
 protected:
  PanelAdsUnfilled() { engine::Device::profile().ads.interstitial.fill = false; }
};

// With no ad ready, the show request turns itself into the load, so whichever call comes first is
// the one that starts loading; the pause button's own load then finds it under way.
TEST_F(PanelAdsUnfilled, PauseAsksForTheAdToShowBeforeItsButtonAsksForTheLoad) {
  ASSERT_FALSE(Ready());
  engine::Device::profile().ads.interstitial.fill = true;
  ui->gameplayUIPanel->OnPauseButtonClick();
  int show = FirstLine(std::string("Interstitial ") + kInterstitialUnit + " is not ready; loading instead");
  int alreadyLoading = FirstLine(std::string("Interstitial ") + kInterstitialUnit + " is already loading");
  ASSERT_GE(show, 0);
  ASSERT_GE(alreadyLoading, 0);
  EXPECT_LT(show, FirstLine(std::string("Loading interstitial ") + kInterstitialUnit));
  EXPECT_LT(show, alreadyLoading);
  EXPECT_EQ(engine::Log::Count(std::string("[AdMediation] Load interstitial ") + kInterstitialUnit), 1);
  EXPECT_EQ(ui->currentStateName, game::GameplayUIEnum::PausePanel);
}

// The ad shown at the first opening is spent, so the second opening's show request loads instead.
TEST_F(PanelAds, EveryOpeningOfThePauseAsksForTheAd) {
  ASSERT_TRUE(RunUntil([] { return Ready(); }, 5));
  ui->gameplayUIPanel->OnPauseButtonClick();
  EXPECT_TRUE(interstitialPanel->IsActive());
  RunFor(4);  // the ad plays out behind its panel
  EXPECT_EQ(Lines(std::string("Showing interstitial ") + kInterstitialUnit), 1);
  ui->PausePanel->ClosePausePanel();
  RunFor(1);
  ASSERT_FALSE(Ready());
  ui->gameplayUIPanel->OnPauseButtonClick();
  EXPECT_EQ(Lines(std::string("Interstitial ") + kInterstitialUnit + " is not ready; loading instead"), 1);
}

TEST_F(PanelAds, ContinueShowsItsAdAfterTheFrameOnlyWhenItsButtonOffersNone) {
  struct Case {
    bool canShowAd;
    bool adShown;
  };
  ASSERT_TRUE(RunUntil([] { return Ready(); }, 5));
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.canShowAd);
    engine::Log::ClearCapture();
    game::LevelSelectionManager::currentLevelIndex = 1;
    ui->levelCompletionPanel->gameObject()->SetActive(true);
    ui->levelCompletionPanel->OnContinueButtonClicked(c.canShowAd);
    EXPECT_EQ(game::AppEventManager::ScenetoLoad, "Gameplay_Main_Season1_new");
    EXPECT_FALSE(interstitialPanel->IsActive());  // not yet: the routine waits for the frame's end
    Step();
    EXPECT_EQ(interstitialPanel->IsActive(), c.adShown);
    RunFor(4);
    EXPECT_EQ(Lines(std::string("Showing interstitial ") + kInterstitialUnit), c.adShown ? 1 : 0);
    EXPECT_EQ(Ready(), !c.adShown);
  }
}

}  // namespace
