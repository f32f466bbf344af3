/*
 * Exercises the hub that passes control between the two characters, and what hangs on it:
 * interactions, death, tutorial steps, camera and input modes. Most switching tests call
 * StartLevel, which gives player 1 control, then click the control change and compare the
 * managers, panels and camera. Clicks that should succeed are spaced by more than half a second of
 * real time, since a quicker one is refused. An interaction is stored in the character's record,
 * and a switch back takes its exit and camera from there. The last fixture tests the script
 * toggling by itself, without a gameplay scene.
 */
#include <gtest/gtest.h>

#include "engine/anim/BodyIK.h"
#include "engine/character/CharacterSystem.h"
#include "engine/device/Application.h"
#include "engine/device/DesignAnalytics.h"
#include "game/Gameplay/AppEventManager.h"
#include "game/Gameplay/Utilities.h"
#include "game/MainMenu/SeasonSelectionPanel.h"
#include "tests/game/gameplay/GameplayWorld.h"

using game::GameplayUIEnum;
using game::PlayerActionState;

namespace {

class Hub : public gameplay_test::GameplayWorld {
 protected:
  GameplayUIEnum Controlled() const { return players->currentStateName; }
  // Everything that names the controlled character agrees.
  void ExpectControlled(engine::CharacterController* who) {
    // Any pointer other than p2 is treated as player 1, so pass p1 or p2.
    bool second = who == p2;
    EXPECT_EQ(Controlled(), second ? GameplayUIEnum::Player2Control : GameplayUIEnum::Player1Control);
    EXPECT_EQ(ui->lastplayerControl, Controlled());
    EXPECT_EQ(ui->player2_UIControl->Showing(), second);
    EXPECT_EQ(ui->player1_UIControl->Showing(), !second);
    const game::PlayerData& d = second ? players->player2Data : players->player1Data;
    EXPECT_EQ(camera->offset(), d.CameraOffset);
    EXPECT_EQ(hub->midpoint->transform()->parent(), who->transform());
    EXPECT_EQ(players->CurrentPlayer(), who->transform());
  }
  // A plain object is enough, because the tests look at its active flag alone. It starts active,
  // so finding it off means the switch turned it off.
  engine::GameObject* MakeInteractionCamera(const char* name) {
    auto* cam = Create(name);
    cam->SetActive(true);
    return cam;
  }
  // Puts a character inside a long interaction whose exit counts the releases it was given.
  void EnterInteraction(game::PlayerData& d, engine::GameObject* cam, bool controlAllowed) {
    // Stores the action state, the exit routine, the control flag and the camera in d. Pass one of
    // the records held by players, since that is where a switch looks.
    game::Utilities::SavePlayerState(
        &d, PlayerActionState::Action,
        [this](engine::GameObject* who) -> engine::Routine {
          // The lambda writes to the fixture, so it must not be run after the test ends. Its
          // co_return makes it a coroutine that finishes on its first run, so each release adds 1.
          releasedFor = who;
          ++releases;
          co_return;
        },
        controlAllowed, cam);
  }
  void ReturnToInteraction(bool controlAllowed);
  engine::GameObject* releasedFor = nullptr;
  int releases = 0;
};

// The parked character is expected at mass 1000 and constraints 114, the controlled one at 50 and
// 112. The second half switches back to show that the values follow control and don't stay with a
// character.
TEST_F(Hub, SwitchParksTheCharacterLeftBehindAndFreesTheOther) {
  StartLevel();
  ExpectControlled(p1);
  hub->OnClickControlChange();
  ExpectControlled(p2);
  EXPECT_FLOAT_EQ(p1->rigidbody()->mass(), 1000.f);
  EXPECT_EQ(p1->rigidbody()->constraints(), 114);
  EXPECT_TRUE(InputsOff(p1));
  EXPECT_FLOAT_EQ(p2->rigidbody()->mass(), 50.f);
  EXPECT_EQ(p2->rigidbody()->constraints(), 112);
  EXPECT_TRUE(InputsOn(p2));
  EXPECT_TRUE(SoundPlayed("UI_Click_2"));
  EXPECT_TRUE(ui->player2_HUDBasic->activeSelf());
  EXPECT_FALSE(ui->player1_HUDBasic->activeSelf());

  // Waits out the half-second refusal; without it the next click would be ignored.
  RunFor(0.6);
  hub->OnClickControlChange();
  ExpectControlled(p1);
  EXPECT_FLOAT_EQ(p2->rigidbody()->mass(), 1000.f);
  EXPECT_EQ(p2->rigidbody()->constraints(), 114);
  EXPECT_FLOAT_EQ(p1->rigidbody()->mass(), 50.f);
  EXPECT_TRUE(InputsOn(p1));
}

// The click at 0.45 s is refused and the one at 0.55 s accepted. A refused click therefore doesn't
// restart the window, or the last one would come just 0.1 s into a new window and fail.
TEST_F(Hub, ASecondSwitchWithinHalfASecondOfRealTimeIsRefused) {
  StartLevel();
  hub->OnClickControlChange();
  RunFor(0.45);
  hub->OnClickControlChange();
  ExpectControlled(p2);
  RunFor(0.1);
  hub->OnClickControlChange();
  ExpectControlled(p1);
}

TEST_F(Hub, TheDebounceRunsOnRealTimeAndIsSharedWithTheHintBook) {
  StartLevel();
  engine::Time::SetTimeScale(0.f);
  RunFor(0.6);  // scaled time stands still; real time does not
  hub->OnClickControlChange();
  ExpectControlled(p2);
  // By now the window opened by the last switch has passed, so the book's press is accepted. The
  // refusal that follows can come from that press alone, which shows that both buttons share one
  // timer.
  RunFor(0.6);
  ui->OnClickHintSystem();
  EXPECT_EQ(ui->currentStateName, GameplayUIEnum::HintSystemUI);
  hub->OnClickControlChange();  // 0 s after the book's press
  EXPECT_EQ(Controlled(), GameplayUIEnum::Player2Control);
}

// Away from player 1 inside an interaction and back: the exit and camera come back; its inputs
// come back only when the interaction leaves control on.
void Hub::ReturnToInteraction(bool controlAllowed) {
  StartLevel();
  auto* cam = MakeInteractionCamera("PushCamera");
  // No release has been made yet; the exit is only stored here, to be run by the button at the
  // end.
  EnterInteraction(players->player1Data, cam, controlAllowed);
  // Inputs are turned off by hand so that finding them on after the return proves that the switch
  // restored them.
  game::Utilities::FreezCharacterMovement(p1->gameObject(), false);
  actionButton->gameObject()->SetActive(true);

  // Leaving hides the button and the camera but keeps the interaction in the record, which is what
  // makes the return possible.
  hub->OnClickControlChange();
  EXPECT_FALSE(actionButton->gameObject()->activeSelf());
  EXPECT_FALSE(cam->activeSelf());
  EXPECT_EQ(players->player1Data.playerActionState, PlayerActionState::Action);  // not ended by the switch

  RunFor(0.6);
  hub->OnClickControlChange();
  EXPECT_TRUE(actionButton->gameObject()->activeSelf());
  EXPECT_TRUE(cam->activeSelf());
  // Both checks are needed, as a partly enabled set of inputs would make InputsOn and InputsOff
  // false together.
  EXPECT_EQ(InputsOn(p1), controlAllowed);
  EXPECT_EQ(InputsOff(p1), !controlAllowed);
  // The test adds no listener of its own, so one release for player 1 shows that the switch tied
  // the button to the stored exit.
  actionButton->onClick.Invoke();
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(releasedFor, p1->gameObject());
}

TEST_F(Hub, BackToAnInteractionThatTookControl) { ReturnToInteraction(false); }
TEST_F(Hub, BackToAnInteractionThatLeftControlOn) { ReturnToInteraction(true); }

TEST_F(Hub, TheRebindReplacesEarlierListenersOfTheActionButton) {
  StartLevel();
  int stale = 0;
  // Added before the switches, so the rebind has to remove it. If listeners piled up, one press
  // would run this one as well as the current exit.
  actionButton->onClick.AddListener([&] { ++stale; });
  EnterInteraction(players->player1Data, nullptr, false);
  hub->OnClickControlChange();
  RunFor(0.6);
  hub->OnClickControlChange();
  actionButton->onClick.Invoke();
  EXPECT_EQ(stale, 0);
  EXPECT_EQ(releases, 1);
}

// The bound listener has to check for the manager when the button is pressed, not when it is
// bound, because the manager disappears in between.
TEST_F(Hub, TheRebindDoesNothingOnceThePlayerManagerIsGone) {
  StartLevel();
  EnterInteraction(players->player1Data, nullptr, false);
  hub->OnClickControlChange();
  RunFor(0.6);
  hub->OnClickControlChange();
  // Destroys the manager at once, so that it is already gone when the button is pressed on the
  // next line.
  engine::Object::DestroyImmediate(players);
  actionButton->onClick.Invoke();
  EXPECT_EQ(releases, 0);
}

TEST_F(Hub, UpdatingACharacterToFreeLetsGoOfItsHandsAsAReleaseDoes) {
  StartLevel();
  auto* ik = p1->gameObject()->AddComponent<engine::BodyIK>();
  players->player1Data.fullBodyBipedIK = ik;
  engine::Transform* hand = Create("Hand")->transform();
  engine::Transform* elbow = Create("Elbow")->transform();
  // Both arms share one hand target and one elbow target, which lets the checks below sample left
  // and right in turn.
  game::Utilities::SetupIK(ik, hand, elbow, hand, elbow, 1.f, 1.f, 1.f);
  // Leaves time for the weights to be up; the check that one is still above 0.5 just after the
  // release depends on it.
  RunFor(0.6);
  // Release has two stages: targets and bend goals are dropped immediately, while the weights fade
  // and reach 0 within 0.4 s. The component stays enabled until then, since switching it off
  // sooner would cut the fade short.
  players->UpdatePlayerState(p1->gameObject(), PlayerActionState::Free);
  EXPECT_FALSE(ik->leftHandEffector().target);
  EXPECT_FALSE(ik->rightArmBendGoal().bendGoal);
  EXPECT_TRUE(ik->enabled());  // until the weights are down
  EXPECT_GT(ik->rightHandEffector().positionWeight, 0.5f);
  RunFor(0.4);
  EXPECT_EQ(ik->leftHandEffector().rotationWeight, 0.f);
  EXPECT_EQ(ik->rightArmBendGoal().weight, 0.f);
  EXPECT_FALSE(ik->enabled());
}

// The choice has to rest on the action state, not on whether the record holds a camera. The
// leftover camera starts active and is still expected to be off after the switch.
TEST_F(Hub, SwitchingToAFreeCharacterTurnsNoInteractionCameraOn) {
  StartLevel();
  auto* cam1 = MakeInteractionCamera("PulleyCamera");
  EnterInteraction(players->player1Data, cam1, false);
  auto* stale = MakeInteractionCamera("StaleCamera");
  players->player2Data.virtualCamera = stale;  // free, but with a camera left in its record
  hub->OnClickControlChange();
  EXPECT_FALSE(cam1->activeSelf());
  EXPECT_FALSE(stale->activeSelf());
  EXPECT_FALSE(actionButton->gameObject()->activeSelf());
}

// True marks a step as pending. The first switch ends IsControlSwitch; the second changes nothing
// because IsMalePully is still set; once that is cleared, the third ends IsControlSwitchToFemale.
TEST_F(Hub, SwitchesEndTheTutorialsSwitchStepsInTurn) {
  StartLevel();
  game::TutorialManager* t = hub->Tutorial();
  hub->OnClickControlChange();
  EXPECT_FALSE(t->IsControlSwitch);
  EXPECT_TRUE(t->IsControlSwitchToFemale);  // the pulley step is still pending
  RunFor(0.6);
  hub->OnClickControlChange();
  EXPECT_TRUE(t->IsControlSwitchToFemale);
  t->IsMalePully = false;
  RunFor(0.6);
  hub->OnClickControlChange();
  EXPECT_FALSE(t->IsControlSwitchToFemale);
}

// Traces the delay from death to failure: the panel is still hidden 2.45 s after the first death
// and showing at 2.55 s. A second death during the wait must neither replace the character to
// revive nor cause another failure.
TEST_F(Hub, ADeadCharacterGetsTheDeathCutsceneAndTheLevelFailsOnce) {
  StartLevel();
  int failures = 0;
  // Counts only changes to showing, so hiding the panel further down doesn't add to it.
  ui->levelFailedPanel->ShowStateChanged.Subscribe([&](engine::Object*, bool on) { failures += on ? 1 : 0; });
  // Health is set before the event is raised because the handler goes by the character's current
  // health, not by the size of the damage.
  p1->SetCurrentHealth(0.f);
  engine::CharacterSystem::RaiseDamageApplied(p1->gameObject(), engine::Damage(100.f));
  EXPECT_TRUE(players->IsPlayerDead);
  EXPECT_EQ(ui->currentStateName, GameplayUIEnum::WastedcutSceneUI);
  EXPECT_TRUE(ui->wastedCutsceneUIPanel->Showing());
  EXPECT_TRUE(camera->isFrozen());
  EXPECT_EQ(players->ReviveDeadPlayer.Get(), p1->gameObject());
  EXPECT_FLOAT_EQ(players->player1Data.health, 0.f);

  RunFor(1.0);
  p2->SetCurrentHealth(0.f);
  engine::CharacterSystem::RaiseDamageApplied(p2->gameObject(), engine::Damage(100.f));
  EXPECT_EQ(players->ReviveDeadPlayer.Get(), p1->gameObject());

  RunFor(1.45);  // 2.45 s after the first death
  EXPECT_FALSE(ui->levelFailedPanel->Showing());
  RunFor(0.1);
  EXPECT_TRUE(ui->levelFailedPanel->Showing());
  EXPECT_FALSE(hud->enabled());
  EXPECT_TRUE(SoundPlayed("level_fail"));
  // Hidden again so that a second failure would be visible. The second death came 1 s after the
  // first, so its own delay ends inside the 3 s run below.
  ui->levelFailedPanel->Hide(false);
  RunFor(3.0);  // the second check, 1 s later, added no failure of its own
  EXPECT_FALSE(ui->levelFailedPanel->Showing());
  EXPECT_EQ(failures, 1);
  // The cutscene isn't remembered as the last state; the control panel that was up before the
  // death is.
  EXPECT_EQ(ui->lastState.Get(), ui->player1_UIControl.Get());
  EXPECT_EQ(ui->lastStateName, GameplayUIEnum::Player1Control);
}

TEST_F(Hub, ADeathCheckOnSomethingElseOrALiveCharacterEndsAtOnce) {
  StartLevel();
  auto* crate = Create("Crate");
  // The crate is neither player, so its event has to be ignored rather than matched to one of
  // them.
  engine::CharacterSystem::RaiseDamageApplied(crate, engine::Damage(30.f));
  p2->SetCurrentHealth(40.f);
  // The event only reports damage and subtracts nothing: the record ends at the character's
  // current 40, not at 40 - 30 = 10.
  engine::CharacterSystem::RaiseDamageApplied(p2->gameObject(), engine::Damage(30.f));
  // Longer than the delay of about 2.5 s before a failure, so a wrongly started one would show.
  RunFor(3.0);
  EXPECT_FALSE(players->IsPlayerDead);
  EXPECT_FALSE(ui->levelFailedPanel->Showing());
  EXPECT_EQ(ui->currentStateName, GameplayUIEnum::Player1Control);
  EXPECT_FLOAT_EQ(players->player2Data.health, 40.f);
}

TEST_F(Hub, BothDiedOnlyWhenBothHealthsAreExactlyZero) {
  StartLevel();
  p1->SetCurrentHealth(0.f);
  // Even 0.01 counts as alive; the check doesn't round small values to zero.
  p2->SetCurrentHealth(0.01f);
  EXPECT_FALSE(hub->CheckBothPlayerDied());
  p2->SetCurrentHealth(0.f);
  EXPECT_TRUE(hub->CheckBothPlayerDied());
}

TEST_F(Hub, SceneStartPlaysTheMusicAndShowsTheBackHammerInTheThirdSeason) {
  // A fresh hub in the third season.
  engine::Object::DestroyImmediate(hub->gameObject());
  // The static instance is cleared along with the destroyed hub, so that the new hub can take its
  // place.
  game::FiniteStateHandler::instance.Reset();
  // The index starts at 0, so 2 is the third season. It is set before the new hub exists and so is
  // in place for its first frame.
  game::SeasonSelectionPanel::CurrentSeasonIndex = 2;
  BuildScene();
  auto* hammer = Create("BackHammer");
  hammer->SetActive(false);
  // Assigned after BuildScene has activated the hub but before the first step, so the hammer must
  // be looked up on the first frame and not on activation.
  players->OuterHamer = hammer;
  Step();
  EXPECT_TRUE(hammer->activeSelf());
  EXPECT_TRUE(record->_gameData.IsFirstTimeRestartPanelShown);
  // The music starts after a delay of about 0.3 s: there is no clip after 0.25 s and there is one
  // 0.1 s later.
  RunFor(0.25);
  EXPECT_EQ(audio->musicAudioSource->clip(), nullptr);
  RunFor(0.1);
  ASSERT_NE(audio->musicAudioSource->clip(), nullptr);
  EXPECT_EQ(audio->musicAudioSource->clip()->name(), "Game Play Music");
  EXPECT_TRUE(audio->musicAudioSource->loop());
  EXPECT_EQ(engine::Application::sleepTimeout(), engine::Application::kNeverSleep);
}

// Each counter must end at exactly 1. If a call raised both events, two calls would leave both
// counters at 2.
TEST_F(Hub, WaterFreezeSetsTheFlagAndRaisesTheMatchingEvent) {
  int frozen = 0, thawed = 0;
  game::AppEventManager::OnWaterFreezed.Subscribe([&] { ++frozen; });
  game::AppEventManager::OnWaterUnfreezed.Subscribe([&] { ++thawed; });
  game::AppEventManager::SetWaterFreezeState(true);
  EXPECT_TRUE(game::AppConstant::IsWaterFreezed);
  game::AppEventManager::SetWaterFreezeState(false);
  EXPECT_FALSE(game::AppConstant::IsWaterFreezed);
  EXPECT_EQ(frozen, 1);
  EXPECT_EQ(thawed, 1);
}

// Player 2 is put in control so that the answers differ: Both follows the controlled character,
// while None gives player 1 regardless of control.
TEST_F(Hub, CurrentPlayerBySelection) {
  StartLevel(game::PlayerControl::Player_2);
  using S = game::PlayerPerformTriggerAction;
  EXPECT_EQ(players->CurrentPlayer(S::Both), p2->transform());
  EXPECT_EQ(players->CurrentPlayer(S::Player_2), p2->transform());
  EXPECT_EQ(players->CurrentPlayer(S::Player_1), p1->transform());
  EXPECT_EQ(players->CurrentPlayer(S::None), p1->transform());
  // An object that is neither player yields null, so callers must check the result. For a player
  // the returned pointer is the manager's own record, not a copy, so writing through it changes
  // the live data.
  EXPECT_EQ(players->CurrentPlayerData(Create("Other")), nullptr);
  EXPECT_EQ(players->CurrentPlayerData(p2->gameObject()), &players->player2Data);
}

}  // namespace

namespace {

class HubControls : public gameplay_test::GameplayWorld {};

TEST_F(HubControls, TheCameraButtonTogglesBothCharactersBetweenDefaultAnd360) {
  StartLevel();
  struct Case {
    const char* from;
    const char* to;
  };
  // The third pair shows that it isn't a plain two-way swap: from LevelStart the button goes to
  // Default.
  for (Case c : {Case{"Default", "Camera360"}, Case{"Camera360", "Default"}, Case{"LevelStart", "Default"}}) {
    SCOPED_TRACE(c.from);
    camera->ChangeState(c.from, false);
    hub->OnClickCameraStateChange();
    EXPECT_EQ(camera->currentStateName(), c.to);
  }
}

// Runs without StartLevel: the call works on player 2 whoever is in control.
TEST_F(HubControls, ClimbingGivesPlayer2ItsVerticalAxisAndHidesTheTunnelJump) {
  auto* jump = Create("TunnelJump");
  ui->tunnelUIPanel->JumpButton = jump;
  auto* in = p2->GetComponent<engine::CharacterInput>();
  // All inputs start off, so the ones found on were enabled by the climbing call.
  game::Utilities::FreezCharacterMovement(p2->gameObject(), false);
  hub->EnableClimbingState(true);
  EXPECT_TRUE(in->horizontalInput().useInput && in->jumpInput().useInput && in->verticalInput().useInput);
  EXPECT_FALSE(jump->activeSelf());
  // Ending the climb takes away the vertical axis alone and keeps horizontal and jump. InputsOn
  // and InputsOff would both be false here, so the flags are read one by one.
  hub->EnableClimbingState(false);
  EXPECT_TRUE(in->horizontalInput().useInput && in->jumpInput().useInput);
  EXPECT_FALSE(in->verticalInput().useInput);
  EXPECT_TRUE(jump->activeSelf());
}

TEST_F(HubControls, TheCagePushTakesPlayer1sJumpAndReportsTheObjective) {
  StartLevel();
  // The argument says whether jumping is allowed: false starts the push, takes player 1's jump and
  // reports the objective; true gives the jump back and clears the in-action flag.
  hub->FreezJumpWhilePush(false);
  EXPECT_FALSE(p1->GetComponent<engine::CharacterInput>()->jumpInput().useInput);
  EXPECT_TRUE(game::AppConstant::IsPlayerInAction);
  EXPECT_TRUE(game::AppConstant::IsPlayerIntractWithObject);
  // Checked before the push ends, so the single count belongs to its start.
  EXPECT_EQ(engine::DesignAnalytics::Count("Start:Level_1:_Objective_1_PushCage"), 1);
  EXPECT_TRUE(Logged("[Firebase] ui_interaction logged:  Interaction: Level_1_Objective_1_PushCage"));
  hub->FreezJumpWhilePush(true);
  EXPECT_TRUE(p1->GetComponent<engine::CharacterInput>()->jumpInput().useInput);
  EXPECT_FALSE(game::AppConstant::IsPlayerInAction);
}

}  // namespace

namespace {

// Uses the bare simulated world, because the toggling component needs no hub, characters or
// panels.
class Toggles : public testing_support::SimWorld {};

TEST_F(Toggles, ASwitchRestoresExactlyTheComponentsItSwitchedOff) {
  auto* go = Create("Character");
  auto* toggles = go->AddComponent<game::ToggleScripts>();
  auto* on = go->AddComponent<engine::CharacterInput>();
  auto* off = go->AddComponent<engine::FollowCamera>();
  off->SetEnabled(false);
  // One enabled component, one disabled and one null cover the three kinds of entry; the null has
  // to be skipped in both directions.
  toggles->scriptsToToggle = {on, off, nullptr};
  toggles->DisableAllScripts();
  EXPECT_FALSE(on->enabled());
  // Switches on only what DisableAllScripts found enabled, so the two calls belong together in
  // this order. Enabling the whole list would wrongly turn on the second component.
  toggles->EnableAllScripts();
  EXPECT_TRUE(on->enabled());
  EXPECT_FALSE(off->enabled());  // it was off before the switch
  EXPECT_TRUE(Logged("Previously enabled scripts have been re-enabled."));
}

}  // namespace
