/*
 * Drives the gameplay screen's state manager and its hub through pauses, cutscenes, level endings,
 * character switches and scene loading, and checks which panels remain on screen. Each change is
 * followed through the recorded current, last and last-player states and through its side effects
 * on the clock, the sounds and the abilities. Tests that begin in play call StartLevel first.
 * Panels without an animation change within the call and can be read at once, while animated ones
 * need the clock to run before the result is settled.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Light.h"
#include "engine/render/PostEffectVolume.h"
#include "game/Gameplay/AppEventManager.h"
#include "game/MainMenu/SeasonSelectionPanel.h"
#include "tests/game/gameplay/GameplayWorld.h"

using game::GameplayUIEnum;

namespace {

class Screen : public gameplay_test::GameplayWorld {
 protected:
  // Gives the control sets and the gameplay panel real entry and exit animations.
  void AnimateControls() {
    // The three panels have different types, so each pointer is cast to the common base to fit in
    // one list.
    for (game::UIBaseState* p : {static_cast<game::UIBaseState*>(ui->player1_UIControl.Get()),
                                 static_cast<game::UIBaseState*>(ui->player2_UIControl.Get()),
                                 static_cast<game::UIBaseState*>(ui->gameplayUIPanel.Get())})
      p->gameObject()->AddComponent<engine::UiAnimation>();
  }
  // A panel can still be switched on while its state already says something else, so the check on
  // the controls asks for both.
  bool PlayerHasControls() const {
    return ui->gameplayUIPanel->Showing() && ui->player1_UIControl->Showing() &&
           ui->player1_UIControl->CurrentShowState() == game::ShowState::Show;
  }
};

TEST_F(Screen, PauseStopsTheClockAfterThePanelShowsAndTheReturnRestartsIt) {
  StartLevel();
  bool shownWhenStopped = false;
  // The listener reads the clock at the very moment the panel switches on, which reveals the order
  // of the two steps. Reading it after the call would only show that both had happened.
  ui->PausePanel->ShowStateChanged.Subscribe([&](engine::Object*, bool on) {
    if (on) shownWhenStopped = engine::Time::timeScale() == 0.f;
  });
  ui->SwitchPausePanelUI();
  EXPECT_FALSE(shownWhenStopped);  // still running while the panel switched on
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  EXPECT_EQ(ui->currentStateName, GameplayUIEnum::PausePanel);
  EXPECT_FALSE(ui->gameplayUIPanel->Showing());
  ui->EnablePlayerUI();
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_TRUE(PlayerHasControls());
  EXPECT_FALSE(ui->PausePanel->Showing());
}

// The mended fault: a repeated return to play must leave the controls on screen, whatever came
// before it.
TEST_F(Screen, RepeatedReturnsToPlayLeaveTheControlsShown) {
  // The animations are added before the level starts so that the first entry of the controls
  // already uses them.
  AnimateControls();
  StartLevel();
  ASSERT_TRUE(PlayerHasControls());
  // A local copy lets the lambdas capture just this pointer and not the whole fixture.
  game::GameplayUIStateManager* m = ui;
  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {"pause", [m] { m->SwitchPausePanelUI(); }},
      {"hint book", [m] { m->SwitchHintSystemUI(); }},
      {"settings", [m] { m->SwitchSettingsUI(); }},
      {"cutscene", [m] { m->SwitchCutSceneUI(); }}};
  for (const auto& [name, enter] : cases) {
    SCOPED_TRACE(name);
    enter();
    ui->EnablePlayerUI();
    RunFor(1.0);
    // This return meets controls that are already shown. Treating it as a normal change would
    // start their exit animation and could leave them hidden.
    ui->EnablePlayerUI();
    RunFor(1.0);
    EXPECT_TRUE(PlayerHasControls());
    // Two returns without a frame between them: the second arrives before the first has had time
    // to play any animation.
    ui->EnablePlayerUI();
    ui->EnablePlayerUI();
    RunFor(1.0);
    EXPECT_TRUE(PlayerHasControls());
  }
}

// Without animation a change to the current panel hides and shows it again: its switch-off and
// switch-on run once more, and it ends shown.
TEST_F(Screen, AChangeWithoutAnimationToTheCurrentPanelRunsHideAndShowAgain) {
  StartLevel();
  ui->SwitchPausePanelUI();
  std::vector<bool> changes;
  // The listener is added after the first pause, so the list holds just the changes caused by the
  // second call.
  ui->PausePanel->ShowStateChanged.Subscribe([&](engine::Object*, bool on) { changes.push_back(on); });
  ui->SwitchPausePanelUI();
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
  EXPECT_TRUE(ui->PausePanel->Showing());
}

// The counterpart of the repeated returns: leaving a panel alone when it is already current must
// not stop a real change from hiding the old controls. One second lets the exit animation finish.
TEST_F(Screen, AChangeToAnotherPanelStillHidesTheCurrentOne) {
  AnimateControls();
  StartLevel();
  hub->OnClickControlChange();
  RunFor(1.0);
  EXPECT_TRUE(ui->player2_UIControl->Showing());
  EXPECT_FALSE(ui->player1_UIControl->Showing());
}

TEST_F(Screen, LevelEndAndFailureFadeTheMusicUnderTheirSound) {
  StartLevel();
  RunFor(1.5);  // background music faded in
  // The music has to be audible first, otherwise the silence at the end would prove nothing about
  // the fade.
  ASSERT_GT(audio->musicAudioSource->volume(), 0.9f);
  ui->SwitchLevelCompletionUI();
  EXPECT_TRUE(SoundPlayed("Task Done Correctly"));
  EXPECT_TRUE(ui->levelCompletionPanel->Showing());
  EXPECT_FALSE(hud->enabled());
  EXPECT_EQ(ui->lastStateName, GameplayUIEnum::GameCompletionPanel);
  RunFor(1.1);
  EXPECT_FLOAT_EQ(audio->musicAudioSource->volume(), 0.f);
}

// The failure panel is recognised by its sound. The first one must have ended before the second
// call, or a repeated start could not be told from the sound still playing.
TEST_F(Screen, ASecondFailureWhileThePanelShowsDoesNothing) {
  StartLevel();
  ui->SwitchLevelFailUI();
  EXPECT_TRUE(ui->levelFailedPanel->Showing());
  EXPECT_TRUE(SoundPlayed("level_fail"));
  EXPECT_EQ(ui->lastStateName, GameplayUIEnum::Player1Control);  // never saved
  RunFor(1.0);  // the sound ends
  ASSERT_FALSE(SoundPlayed("level_fail"));
  ui->SwitchLevelFailUI();
  EXPECT_FALSE(SoundPlayed("level_fail"));
}

// Just Gameplay_Main is translated, and only for the season indexes 0 to 2. Index 3 has no scene
// of its own, so the name passes through unchanged, as the other scene names do in any season.
TEST_F(Screen, TheLoadingScreenRestartsTheClockAndNamesTheSeasonsScene) {
  struct Case {
    const char* asked;
    int season;
    const char* loaded;
  };
  for (Case c : {Case{"Gameplay_Main", 0, "Gameplay_Main_Season1_new"}, Case{"Gameplay_Main", 1, "Gameplay_Main_Season2_new"},
                 Case{"Gameplay_Main", 2, "Gameplay_Main_Season3_Manager"}, Case{"Gameplay_Main", 3, "Gameplay_Main"},
                 Case{"MainMenu", 2, "MainMenu"}, Case{"CustomizationUI", 0, "CustomizationUI"}}) {
    SCOPED_TRACE(std::string(c.asked) + " in season " + std::to_string(c.season));
    game::SeasonSelectionPanel::CurrentSeasonIndex = c.season;
    // The clock is stopped again in every round, so each case shows for itself that loading
    // restarts it.
    engine::Time::SetTimeScale(0.f);
    ui->SwitchToLoadingScreen(c.asked);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(game::AppEventManager::ScenetoLoad, c.loaded);
    EXPECT_EQ(ui->currentStateName, GameplayUIEnum::loadingPanel);
    EXPECT_TRUE(ui->loadingPanel->Showing());
  }
}

TEST_F(Screen, SavedSettingsReachTheMixerPostProcessingAndShadows) {
  // The settings are read when a hub starts, so the existing one is removed and the shared
  // instance cleared before the record is changed and the scene built anew. Otherwise the old hub
  // would have started with the earlier values.
  engine::Object::DestroyImmediate(hub->gameObject());
  game::FiniteStateHandler::instance.Reset();
  game::GameData& d = record->_gameData;
  d.masterVolume = -3.f;
  d.soundVolume = -12.f;
  d.musicVolume = -20.f;
  d.subtitleVolume = -7.f;
  d.postProcessing = 2;
  d.isShadows = true;
  BuildScene();
  auto* lightObject = Create("Sun");
  // The light, the volume and the profiles are added after the scene is built but before its first
  // step, in which the hub applies the settings to them.
  hub->directionLight = lightObject->AddComponent<engine::Light>();
  hub->globalVolume = lightObject->AddComponent<engine::PostEffectVolume>();
  for (const char* p : {"Post/Off", "Post/Soft", "Post/Full"})
    hub->postProcessingProfile.emplace_back(engine::Assets::Load<engine::PostEffectProfile>(p));
  Step();
  EXPECT_EQ(hub->audioMixer.Get(), mixer);
  EXPECT_FLOAT_EQ(MixerValue("master"), -3.f);
  EXPECT_FLOAT_EQ(MixerValue("sound"), -12.f);
  EXPECT_FLOAT_EQ(MixerValue("music"), -20.f);
  // The subtitle volume goes to the mixer value named voice.
  EXPECT_FLOAT_EQ(MixerValue("voice"), -7.f);
  // The stored setting is used as an index into the profiles, so 2 selects the third of them.
  EXPECT_EQ(hub->globalVolume->profile(), hub->postProcessingProfile[2].Get());
  EXPECT_EQ(hub->directionLight->shadows(), engine::LightShadows::Soft);
}

TEST_F(Screen, ALevelStartingWithPlayer2RecordsItsControlsWithoutShowingThem) {
  RunFor(0.6);
  // Switched on beforehand so that finding it off later shows that the start hid it.
  ui->player2_HUDBasic->SetActive(true);
  hub->OnStartControlEnable(game::PlayerControl::Player_2);
  EXPECT_EQ(ui->currentStateName, GameplayUIEnum::PlaycutSceneUI);
  EXPECT_EQ(ui->lastplayerControl, GameplayUIEnum::Player2Control);
  EXPECT_FALSE(ui->player2_UIControl->Showing());
  EXPECT_FALSE(ui->player2_HUDBasic->activeSelf());
  EXPECT_TRUE(ui->cutscenePanel->Showing());
  EXPECT_EQ(players->currentStateName, GameplayUIEnum::Player2Control);
  // The recorded controls are put to use here: they come on screen and the camera takes over
  // player 2's offset.
  hub->OnClickPlayerControlEnable();
  EXPECT_TRUE(ui->player2_UIControl->Showing());
  EXPECT_EQ(camera->offset(), players->player2Data.CameraOffset);
}

// The switch records the cutscene as the last player control, so the following return finds no
// control set to bring back. It shows the gameplay panel, while the cutscene stays visible and
// remains the current state.
TEST_F(Screen, ASwitchDuringACutsceneLeavesThePanelsAndReturnsOnlyTheGameplayPanel) {
  StartLevel();
  hub->OnClickCutscenePanelEnable();
  ui->SwitchPlayerControl();
  EXPECT_EQ(ui->lastplayerControl, GameplayUIEnum::PlaycutSceneUI);
  EXPECT_TRUE(ui->cutscenePanel->Showing());
  ui->EnablePlayerUI();
  EXPECT_TRUE(ui->gameplayUIPanel->Showing());
  EXPECT_TRUE(ui->cutscenePanel->Showing());
  EXPECT_EQ(ui->currentStateName, GameplayUIEnum::PlaycutSceneUI);
}

// The check at 0.45 s comes just before the half second is over and the one at 0.55 s just after.
// Since the time scale is 0, a delay measured in game time would never end, and the game would
// stay stopped.
TEST_F(Screen, ClosingTheHintBookReturnsToPlayHalfASecondOfRealTimeLater) {
  StartLevel();
  RunFor(0.6);
  ui->OnClickHintSystem();
  engine::Time::SetTimeScale(0.f);  // the book stops the game
  RunFor(0.6);
  ui->OnCloseHintBook();
  RunFor(0.45);
  EXPECT_EQ(ui->currentStateName, GameplayUIEnum::HintSystemUI);
  RunFor(0.1);
  EXPECT_EQ(ui->currentStateName, GameplayUIEnum::Player1Control);
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(Screen, JoystickBackgroundsAndLocksFollowTheFreeAxis) {
  // A reference is needed here, since a copy would receive the objects and leave the panel without
  // them.
  auto& props = ui->gameplayUIPanel->playerJoystickProperties_2;
  auto* j = Create("Joystick2");
  props.joystick = j->AddComponent<engine::Joystick>();
  props.verticleBG = Create("V");
  props.horizontalBG = Create("H");
  props.genericBG = Create("G");
  struct Case {
    bool vertical, horizontal;
    bool vBG, hBG, gBG, hEnabled, vEnabled;
  };
  // When both flags are set, the vertical one wins: its background shows and the horizontal axis
  // is locked. With neither set, the generic background shows and both axes are free.
  for (Case c : {Case{true, true, true, false, false, false, true}, Case{false, true, false, true, false, true, false},
                 Case{false, false, false, false, true, true, true}}) {
    ui->gameplayUIPanel->OnEnablePlayerJoystickAxis(c.vertical, c.horizontal, game::JoytickIndex::player2Joystick);
    EXPECT_EQ(props.verticleBG->activeSelf(), c.vBG);
    EXPECT_EQ(props.horizontalBG->activeSelf(), c.hBG);
    EXPECT_EQ(props.genericBG->activeSelf(), c.gBG);
    EXPECT_EQ(props.joystick->horizontalEnabled(), c.hEnabled);
    EXPECT_EQ(props.joystick->verticalEnabled(), c.vEnabled);
  }
}

TEST_F(Screen, AbilityButtonsShowForTheControlledCharactersAbilitiesOnly) {
  auto* freeze = Create("Freeze");
  ui->FreezeAbilityButton = freeze->AddComponent<engine::Button>();
  ui->player1_UIControl->HammerButton = Create("Hammer");
  StartLevel();
  // Just player 2 gets the abilities while player 1 is in control, so both buttons must stay
  // hidden although some character could use them.
  players->player2Data.hasFreezeAbility = true;
  players->player2Data.hasSmashAbility = true;
  players->UpdateFreezeUI();
  players->UpdateSmashUI();
  EXPECT_FALSE(freeze->activeSelf());
  EXPECT_FALSE(ui->player1_UIControl->HammerButton->activeSelf());
  hub->OnClickControlChange();
  players->UpdateFreezeUI();
  EXPECT_TRUE(freeze->activeSelf());
  // Player 2 still owns the ability during the pause, but no character is being controlled, so the
  // next update has to hide the button.
  ui->SwitchPausePanelUI();
  players->UpdateFreezeUI();
  EXPECT_FALSE(freeze->activeSelf());
}

// The second call does not start a fade of its own while the first is running. It only replaces
// the duration, and the first one carries on.
TEST_F(Screen, AFadeAskedForDuringAnotherLendsItItsDuration) {
  auto* fadeObject = Create("Fade");
  auto* fader = fadeObject->AddComponent<game::ImageFader>();
  fader->imageToFade = fadeObject->AddComponent<engine::Image>();
  ui->fadeInOutPanel = fadeObject;
  ui->FadeInOutEffect(0.5f, game::ImageFadeEffect::FadeOut);
  EXPECT_FLOAT_EQ(fader->imageToFade->color().a, 1.f);
  ui->FadeInOutEffect(2.f, game::ImageFadeEffect::FadeIn);
  EXPECT_TRUE(fader->isFading);
  RunFor(1.0);  // held 0.5 s, then clearing over 2 s instead of 0.5 s
  // After 1 s the hold has taken 0.5 s and the clearing another 0.5 s of its 2 s, which puts the
  // alpha near 1 - 0.25 = 0.75. With the first duration it would already have reached 0.
  EXPECT_GT(fader->imageToFade->color().a, 0.6f);
  EXPECT_LT(fader->imageToFade->color().a, 0.9f);
  RunFor(3.5);
  EXPECT_FALSE(fader->isFading);
  EXPECT_LT(fader->imageToFade->color().a, 0.05f);
}

}  // namespace
