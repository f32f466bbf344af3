// The settings screen as a state of the gameplay screen: opened from the pause panel, its
// post-processing arrows apply the profile at once, and closing it gives play back.
#include <gtest/gtest.h>

#include "engine/render/Light.h"
#include "engine/render/PostEffectVolume.h"
#include "tests/game/gameplay/GameplayWorld.h"

namespace gameplay_test {
namespace {

// Gives the hub a light and an effect volume to act on, so a changed setting can be read from the
// scene as well as from the saved record.
class SettingsInPlay : public GameplayWorld {
 protected:
  void SetUp() override {
    GameplayWorld::SetUp();
    auto* sun = Create("Sun");
    hub->directionLight = sun->AddComponent<engine::Light>();
    hub->globalVolume = sun->AddComponent<engine::PostEffectVolume>();
    // The order matters: the saved setting is an index into this list, so 1 means "Post/Soft".
    for (const char* p : {"Post/Off", "Post/Soft", "Post/Full"})
      hub->postProcessingProfile.emplace_back(engine::Assets::Load<engine::PostEffectProfile>(p));
    settings = ui->settingPanel.Get();
    settings->IsMainMenu = false;
    // Three choices match the three profiles above, and shadows have two, off and on.
    settings->PostProcessingProperties.PropertiesData = {0, 1, 2};
    settings->ShadowProperties.PropertiesData = {0, 1};
    StartLevel();
  }
  game::SettingsPanel* settings = nullptr;
};

TEST_F(SettingsInPlay, ThePostProcessingArrowsApplyTheProfileAtOnceAndShadowsReachTheLight) {
  // Both settings start at their lowest choice, so one press to the right moves each up by one: 0
  // to 1, and false to soft shadows.
  record->_gameData.postProcessing = 0;
  record->_gameData.isShadows = false;
  ui->SwitchPausePanelUI();
  ui->SwitchSettingsUI();
  ASSERT_TRUE(settings->gameObject()->activeSelf());
  settings->OnRightPostProcessingBtnClicked();
  EXPECT_EQ(record->_gameData.postProcessing, 1);
  EXPECT_EQ(hub->globalVolume->profile(), hub->postProcessingProfile[1].Get());
  settings->OnRightShadowBtnClicked();
  EXPECT_EQ(hub->directionLight->shadows(), engine::LightShadows::Soft);
}

TEST_F(SettingsInPlay, ClosingGivesTheControlsBackAndRestartsTheClock) {
  // Settings are reached through the pause panel, so closing them must also undo the pause and set
  // the clock to 1.
  ui->SwitchPausePanelUI();
  ui->SwitchSettingsUI();
  settings->CloseSettingPanel();
  EXPECT_EQ(ui->currentStateName, game::GameplayUIEnum::Player1Control);
  EXPECT_FALSE(settings->gameObject()->activeSelf());
  EXPECT_TRUE(ui->player1_UIControl->gameObject()->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  // Closing also logs the shadow setting. The expected text is built from the record because this
  // test leaves the setting as it finds it.
  EXPECT_TRUE(Logged("[Firebase] ui_interaction logged:  Interaction: Shadows_" +
                     std::string(record->_gameData.isShadows ? "True" : "False")));
}

}  // namespace
}  // namespace gameplay_test
