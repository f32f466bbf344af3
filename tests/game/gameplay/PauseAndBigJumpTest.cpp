/*
 * Checks the ways out of the pause panel and the timing of player 2's big-jump button. The pause
 * tests open the panel through the gameplay screen, press one of its buttons and then look at the
 * screen state, the clock and the scene to load. The big-jump tests give player 2's controls a
 * button and a filler and start the level with that character in control. Both fixtures finish
 * their wiring before StartLevel.
 */
#include <gtest/gtest.h>

#include "game/Gameplay/Behaviours/InstansiateObject.h"
#include "game/Gameplay/AppEventManager.h"
#include "tests/game/gameplay/GameplayWorld.h"

using game::GameplayUIEnum;

namespace {

class PauseMenu : public gameplay_test::GameplayWorld {
 protected:
  void SetUp() override {
    GameplayWorld::SetUp();
    settings = ui->settingPanel.Get();
    settings->IsMainMenu = false;
    // Three tabs are enough to tell the settings tab, 0, from the help tab, 2, with one between
    // that must stay closed.
    for (int i = 0; i < 3; ++i) {
      game::SettingToggleButton tab;
      tab.item = Create("Tab" + std::to_string(i));
      settings->settingToggleButtons.push_back(tab);
    }
    StartLevel();
    pause = ui->PausePanel.Get();
  }
  game::SettingsPanel* settings = nullptr;
  game::PausePanel* pause = nullptr;
};

TEST_F(PauseMenu, SettingsAndHelpOpenTheirTabsWithTheWaterThawed) {
  struct Case {
    bool help;
    int tab;
  };
  for (const Case c : {Case{false, 0}, Case{true, 2}}) {
    SCOPED_TRACE(c.help ? "help" : "settings");
    // Each round ends on the settings screen, so the pause panel is opened afresh.
    ui->SwitchPausePanelUI();
    // The flag and the event are both set, so every round begins with frozen water and the thaw
    // must come from the button.
    game::AppConstant::IsWaterFreezed = true;
    game::AppEventManager::SetWaterFreezeState(true);
    if (c.help) pause->OnSettingHelpButtonClick();
    else pause->OnSettingButtonClick();
    EXPECT_EQ(ui->currentStateName, GameplayUIEnum::SettingPanelUI);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(settings->settingToggleButtons[i].item->activeSelf(), i == c.tab) << i;
    EXPECT_FALSE(game::AppConstant::IsWaterFreezed);
  }
}

TEST_F(PauseMenu, RestartReloadsTheSeasonAndCloseReturnsToPlay) {
  ui->SwitchPausePanelUI();
  pause->ClosePausePanel();
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_EQ(ui->currentStateName, GameplayUIEnum::Player1Control);

  // Closing has put the clock back to 1, so the pause is opened again to show that restart
  // restores it too.
  ui->SwitchPausePanelUI();
  pause->OnRestartButtonClicked();
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_EQ(ui->currentStateName, GameplayUIEnum::loadingPanel);
  EXPECT_EQ(game::AppEventManager::ScenetoLoad, "Gameplay_Main_Season1_new");
  EXPECT_TRUE(Logged("[Firebase] level_restart logged: Level Num: 1, Variant Num: 0"));
}

TEST_F(PauseMenu, ExitLeavesForTheMenu) {
  ui->SwitchPausePanelUI();
  pause->OnExitButtonClicked();
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_EQ(game::AppEventManager::ScenetoLoad, "MainMenu");
}

class BigJump : public gameplay_test::GameplayWorld {
 protected:
  void SetUp() override {
    GameplayWorld::SetUp();
    testing_support::MakeBlock("Floor", {0.f, 0.f, 0.f});
    controls = ui->player2_UIControl.Get();
    controls->_touchButton = Create("BigJump", controls->transform())->AddComponent<engine::Button>();
    controls->_filler = Create("Filler", controls->transform())->AddComponent<engine::Image>();
    StartLevel(game::PlayerControl::Player_2);
  }
  game::Player2UI* controls = nullptr;
};

TEST_F(BigJump, EndsItsTutorialStepAndJumpsWithTheEffect) {
  auto* effect = p2->gameObject()->AddComponent<game::InstansiateObject>();
  // The effect starts disabled, so finding it enabled proves that the press did it.
  effect->SetEnabled(false);
  record->_gameData.IsTutorialComplete = true;
  controls->OnBigJumpButtonClick();
  EXPECT_FALSE(ui->TutorialManager->IsBoySpecialJump);
  EXPECT_TRUE(effect->enabled());
  Step(6);
  EXPECT_FALSE(p2->isGrounded());
}

// The refill lasts 5 s: at 2.5 s the filler stands at 0.5, at 4.9 s the button is still off, and
// at 5.1 s it is on. The controls are hidden halfway, so the timer must not depend on their object
// being active.
TEST_F(BigJump, RefillKeepsTheButtonOffForItsTimeAndRunsOnThroughASwitch) {
  controls->ButtonEnableInCustomTime();
  EXPECT_FALSE(controls->_touchButton->interactable());
  RunFor(2.5);
  EXPECT_NEAR(controls->_filler->fillAmount(), 0.5f, 0.03f);
  controls->gameObject()->SetActive(false);
  RunFor(2.4);
  EXPECT_FALSE(controls->_touchButton->interactable());
  RunFor(0.2);
  EXPECT_TRUE(controls->_touchButton->interactable());
}

}  // namespace
