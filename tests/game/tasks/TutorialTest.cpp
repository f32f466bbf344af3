// The first-level tutorial: step starts and ends as tables, nothing sent or changed on a replay,
// the ghost hint's wait, the ability showcase's timing, the exit-plate ghosts, the push release
// and the placement of a record's dialogue and hand.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/device/Prefs.h"
#include "engine/input/Input.h"
#include "engine/ui/Localization.h"
#include "game/Gameplay/Tutorial/PushableActionTutorial.h"
#include "game/Gameplay/Tutorial/TutorialTrigger.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "tests/game/tasks/TutorialWorld.h"

namespace {

using game::TutorialState;
using S = TutorialState;

// Takes the tutorial manager through its steps: a state is started with Begin or ended with
// OnCompleteTutorial, simulated time runs, and the tests read step flags, player input, panels,
// sent events and saved progress. Two tables cover the starts and the ends, with FlagOf linking a
// state to its flag, and single tests cover timing and side effects. StartTutorial comes before
// the calls under test. The saved IsTutorialComplete reads inverted throughout: true while the
// tutorial is pending, false once it is played.
class TutorialSteps : public tasks_test::TutorialWorld {};

// Gives the flag's address, so a test can set the flag as well as read it. States not listed give
// null, among them HintBook, whose flag is in the saved record, so a caller must check the pointer
// unless it knows that the state is listed.
bool* FlagOf(game::TutorialManager& t, S s) {
  switch (s) {
    case S::ShowJoystick: return &t.IsJoystick;
    case S::FemaleJump: return &t.IsFemaleJump;
    case S::IntractionSign: return &t.IsIntractionSign;
    case S::ActionEnter: return &t.IsActionEnter;
    case S::CageMovement: return &t.IsCageMovement;
    case S::ActionExit: return &t.IsActionExit;
    case S::ControlSwitch: return &t.IsControlSwitch;
    case S::BoySpecialJump: return &t.IsBoySpecialJump;
    case S::MaleOnCage: return &t.IsMaleOnCage;
    case S::MalePully: return &t.IsMalePully;
    case S::ControlSwitchToFemale: return &t.IsControlSwitchToFemale;
    case S::LevelCompletor: return &t.IsLevelCompletor;
    case S::ShowCameraMovement: return &t.IsCameraMovement;
    case S::TunnelClimb: return &t.IsTunnel;
    case S::TunnelJump: return &t.IsTunnelJump;
    default: return nullptr;
  }
}

// ---- starting a step ----------------------------------------------------------------------------

struct StartCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  S state;
  bool flag;   // the step's flag (for HintBook: the saved IsHintShow)
  // Handed to Begin. With false, FemaleJump locks nobody and opens nothing, yet its button lists
  // are still applied.
  bool show;
  int locks;   // the player whose movement is taken: 0 none
  bool opens;  // TextCompletionCheck switched on
  bool dark;   // onboarding panel (and for steps that open, the black panel)
  bool record; // the step's record shown after 0.5 s
  // The step's button lists applied. This is separate from the record: FemaleJumpDone shows no
  // record but still applies its buttons.
  bool buttons;
};

class StepStarts : public tasks_test::TutorialWorld, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StepStarts, FollowTheStartTable) {
  const StartCase& c = GetParam();
  StartTutorial();
  // HintBook is set apart because FlagOf has no flag for it. For a state with no flag at all, such
  // as none, neither branch acts and the row's flag value has no effect.
  if (c.state == S::HintBook) record->_gameData.IsHintShow = c.flag;
  else if (bool* flag = FlagOf(*tm, c.state)) *flag = c.flag;
  Begin(c.state, c.show);
  // Just past the 0.5 s after which a record appears, so a record that is still hidden now was
  // held back and is not merely late.
  RunFor(0.6);
  const std::string name = game::TutorialStateName(c.state);
  EXPECT_EQ(Ftue(static_cast<int>(c.state), "start"), 1) << "sent for every state while pending";
  EXPECT_EQ(InputsOff(p1), c.locks == 1);
  EXPECT_EQ(InputsOff(p2), c.locks == 2);
  EXPECT_EQ(tm->TextCompletionCheck->activeSelf(), c.opens);
  EXPECT_EQ(ui->OnBoardingPanel->activeSelf(), c.dark);
  EXPECT_EQ(Shown(name), c.record);
  EXPECT_EQ(ButtonsApplied(name), c.buttons);
}

// For most of these steps the flag says that the step is still to be done: FemaleJump with true
// locks player 1 and shows its record, with false it only applies buttons. CageMovement differs,
// as it is shown with its flag false and there the show argument decides. HintBookDone does not
// even apply buttons, and ShowCameraMovement is shown although show is false.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepStarts,
    ::testing::Values(
        StartCase{"FemaleJump", S::FemaleJump, true, true, 1, true, true, true, true},
        StartCase{"FemaleJumpWithoutShow", S::FemaleJump, true, false, 0, false, false, false, true},
        StartCase{"FemaleJumpDone", S::FemaleJump, false, true, 0, false, false, false, true},
        StartCase{"IntractionSign", S::IntractionSign, true, true, 1, true, true, true, true},
        StartCase{"ActionEnterStartsWithThePushControls", S::ActionEnter, true, true, 0, false, false, false, false},
        StartCase{"CageMovement", S::CageMovement, false, true, 0, false, true, true, false},
        StartCase{"CageMovementWithoutShow", S::CageMovement, false, false, 0, false, false, false, false},
        StartCase{"ActionExit", S::ActionExit, true, true, 1, true, true, true, true},
        StartCase{"ActionExitDone", S::ActionExit, false, true, 0, false, false, false, true},
        StartCase{"ControlSwitch", S::ControlSwitch, true, true, 1, true, true, true, true},
        StartCase{"HintBook", S::HintBook, true, true, 2, true, true, true, true},
        StartCase{"HintBookWithoutShow", S::HintBook, true, false, 0, false, false, false, true},
        StartCase{"HintBookDone", S::HintBook, false, true, 0, false, false, false, false},
        StartCase{"MalePullyHasNoStart", S::MalePully, true, true, 0, false, false, false, false},
        StartCase{"ControlSwitchToFemale", S::ControlSwitchToFemale, true, true, 2, true, true, true, true},
        StartCase{"ControlSwitchToFemaleDone", S::ControlSwitchToFemale, false, true, 0, false, false, false, true},
        StartCase{"LevelCompletor", S::LevelCompletor, true, true, 0, false, false, true, false},
        StartCase{"LevelCompletorDone", S::LevelCompletor, false, true, 0, false, false, false, false},
        StartCase{"ShowCameraMovementIgnoresShow", S::ShowCameraMovement, true, false, 1, false, true, true, true},
        StartCase{"ShowCameraMovementDone", S::ShowCameraMovement, false, true, 0, false, false, false, true},
        StartCase{"TunnelClimb", S::TunnelClimb, true, true, 2, false, true, true, false},
        StartCase{"TunnelJump", S::TunnelJump, true, true, 2, false, true, true, false},
        StartCase{"FemaleFreezeEffect", S::FemaleFreezeEffect, true, true, 0, false, false, false, false},
        StartCase{"None", S::none, true, true, 0, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialSteps, TheSignStepEndsItself3sAfterItsRecordAndTheLevelCompletorStartsTheGhostWait) {
  StartTutorial();
  Begin(S::IntractionSign);
  // The record comes at 0.5 s and the step ends 3 s after it, at 3.5 s: still pending at 3.4 s,
  // over at 3.6 s.
  RunFor(3.4);
  EXPECT_TRUE(tm->IsIntractionSign);
  RunFor(0.2);
  EXPECT_FALSE(tm->IsIntractionSign);
  EXPECT_FALSE(InputsOff(p1));
  EXPECT_EQ(record->_gameData.TutorialStateValue, 2);

  Begin(S::LevelCompletor);
  // The wait has two controls: this flag, which has to stay set for the ghost to appear at the
  // end, and the handle, which blocks a second wait while it is held.
  EXPECT_TRUE(tm->isNextTutorialStart);
  EXPECT_TRUE(tm->nextTutorialCoroutine);
}

TEST_F(TutorialSteps, TheJoystickStepShowsAfterItsPausesAndEndsAtTheFirstMoveSaving0Then15) {
  tm->controller = p1;
  StartTutorial(false);
  EXPECT_TRUE(ButtonsApplied("ShowJoystick"));
  EXPECT_TRUE(tm->TextCompletionCheck->activeSelf());
  EXPECT_FALSE(tm->Joystick->activeSelf());
  EXPECT_TRUE(record->_gameData.IsHintShow);
  // Two pauses run one after the other: at 1.05 s the black panel is up and the joystick still
  // hidden, at 1.55 s the joystick and its record are there.
  RunFor(1.05);
  EXPECT_TRUE(tm->BlackPanel->activeSelf());
  EXPECT_FALSE(tm->Joystick->activeSelf());
  RunFor(0.5);
  EXPECT_TRUE(tm->Joystick->activeSelf());
  EXPECT_TRUE(Shown("ShowJoystick"));
  EXPECT_TRUE(tm->IsJoystick);

  engine::Input::SetAxis("Vertical", 1.f);
  RunFor(0.1);
  // Put back to 0 because the axis is static input state that later frames would go on reading as
  // a move.
  engine::Input::SetAxis("Vertical", 0.f);
  EXPECT_FALSE(tm->IsJoystick);
  // One move closes two steps. With this flag cleared too, the camera-movement start at the end of
  // the test shows no record.
  EXPECT_FALSE(tm->IsCameraMovement);
  EXPECT_FALSE(tm->BlackPanel->activeSelf());
  EXPECT_FALSE(dialogue->gameObject()->activeSelf());
  EXPECT_EQ(tm->nextTutorial, S::FemaleJump);
  EXPECT_EQ(Ftue(0, "complete"), 1);
  // Read from the stored text, so the progress was really saved and not just changed in the
  // record. The joystick's end saves twice, and the later value, 15, is the one left.
  EXPECT_NE(engine::Prefs::GetString("data").find("\"TutorialStateValue\":15"), std::string::npos);

  // A later camera-movement start only applies its button lists.
  Begin(S::ShowCameraMovement);
  RunFor(0.6);
  EXPECT_TRUE(ButtonsApplied("ShowCameraMovement"));
  EXPECT_FALSE(Shown("ShowCameraMovement"));
}

// ---- ending a step ------------------------------------------------------------------------------

struct EndCase {
  const char* name;
  S state;
  // Flags that must be false afterwards. The test dereferences FlagOf's result without a check, so
  // only states listed there may appear. An empty list checks no flag.
  std::vector<S> cleared;
  int freed;     // the player whose movement comes back: 0 none, 3 the controlled one
  int saved;     // TutorialStateValue afterwards; -1: unchanged
  // The value of nextTutorial afterwards. TunnelJump means untouched, since the test puts it there
  // before the end.
  S next;
};

class StepEnds : public tasks_test::TutorialWorld, public ::testing::WithParamInterface<EndCase> {
 protected:
  // Movement is back (the grab's end keeps the jump locked while pushing).
  static bool Walks(engine::CharacterController* c) {
    auto* in = c->GetComponent<engine::CharacterInput>();
    return in->horizontalInput().useInput && in->verticalInput().useInput;
  }
};

TEST_P(StepEnds, FollowTheEndTable) {
  const EndCase& c = GetParam();
  StartTutorial();
  // Raised by hand so that the CageMovement row has something to clear, as this flag is false when
  // its step starts.
  tm->IsCageMovement = true;
  // No row saves 99, so finding it again proves that the end saved nothing. TunnelJump below does
  // the same job for the next step.
  record->_gameData.TutorialStateValue = 99;
  tm->nextTutorial = S::TunnelJump;
  // Passing false takes the movement away. Both players are locked first, so whoever walks
  // afterwards was freed by the end under test.
  game::Utilities::FreezCharacterMovement(p1->gameObject(), false);
  game::Utilities::FreezCharacterMovement(p2->gameObject(), false);
  tm->OnCompleteTutorial(c.state);
  EXPECT_EQ(Ftue(static_cast<int>(c.state), "complete"), 1);
  for (S s : c.cleared) EXPECT_FALSE(*FlagOf(*tm, s)) << game::TutorialStateName(s);
  const bool p1Free = c.freed == 1 || c.freed == 3;  // player 1 is the controlled one here
  EXPECT_EQ(Walks(p1), p1Free);
  EXPECT_EQ(Walks(p2), c.freed == 2);
  EXPECT_EQ(record->_gameData.TutorialStateValue, c.saved < 0 ? 99 : c.saved);
  EXPECT_EQ(tm->nextTutorial, c.next);
}

// Take ControlSwitch: both players start locked, its end frees player 2 and leaves player 1
// locked, the saved value goes from 99 to 6 and the next step becomes BoySpecialJump. It also
// clears the flag of ActionExit, whose own row lists no cleared flag. HintBook frees the
// controlled player, here player 1. The last three rows change neither the saved value nor the
// next step.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepEnds,
    ::testing::Values(
        EndCase{"ShowJoystick", S::ShowJoystick, {S::ShowJoystick, S::ShowCameraMovement}, 1, 15, S::FemaleJump},
        EndCase{"FemaleJump", S::FemaleJump, {S::FemaleJump}, 1, 1, S::IntractionSign},
        EndCase{"IntractionSign", S::IntractionSign, {S::IntractionSign}, 1, 2, S::ActionEnter},
        EndCase{"ActionEnter", S::ActionEnter, {S::ActionEnter}, 1, 3, S::CageMovement},
        EndCase{"CageMovement", S::CageMovement, {S::CageMovement}, 1, 4, S::ActionExit},
        EndCase{"ActionExit", S::ActionExit, {}, 1, 5, S::ControlSwitch},
        EndCase{"ControlSwitch", S::ControlSwitch, {S::ActionExit, S::ControlSwitch}, 2, 6, S::BoySpecialJump},
        EndCase{"BoySpecialJump", S::BoySpecialJump, {S::BoySpecialJump}, 2, 7, S::HintBook},
        EndCase{"HintBook", S::HintBook, {}, 3, 8, S::MaleOnCage},
        EndCase{"MaleOnCage", S::MaleOnCage, {S::MaleOnCage}, 0, 9, S::MalePully},
        EndCase{"MalePully", S::MalePully, {S::MalePully}, 0, 10, S::LevelCompletor},
        EndCase{"ControlSwitchToFemale", S::ControlSwitchToFemale, {S::ControlSwitchToFemale}, 1, 11,
                S::LevelCompletor},
        EndCase{"LevelCompletor", S::LevelCompletor, {S::LevelCompletor}, 0, -1, S::TunnelJump},
        EndCase{"ShowCameraMovement", S::ShowCameraMovement, {S::ShowCameraMovement}, 1, 15, S::TunnelJump},
        EndCase{"TunnelClimb", S::TunnelClimb, {}, 2, 16, S::TunnelJump},
        EndCase{"TunnelJump", S::TunnelJump, {}, 0, -1, S::TunnelJump},
        EndCase{"FemaleFreezeEffect", S::FemaleFreezeEffect, {}, 0, -1, S::TunnelJump},
        EndCase{"None", S::none, {}, 0, -1, S::TunnelJump}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialSteps, TheEndsThatDoMore) {
  StartTutorial();
  tm->OnCompleteTutorial(S::ControlSwitch);
  EXPECT_TRUE(tm->SpecialJumpPortal->activeSelf());
  // Set after the end has run, so only its delayed part can undo it: the button is still usable at
  // 1.0 s and no longer at 1.2 s.
  switchButton->SetInteractable(true);
  RunFor(1.0);
  EXPECT_TRUE(switchButton->interactable());
  RunFor(0.2);
  EXPECT_FALSE(switchButton->interactable()) << "1.1 s later the switch button is made not interactable";

  tm->SuperJumpPanel->SetActive(true);
  tm->OnCompleteTutorial(S::BoySpecialJump);
  EXPECT_FALSE(tm->SuperJumpPanel->activeSelf());

  // Disabled beforehand, so finding the canvas enabled shows that HintBook's end did it.
  ui->HudNavigationCanvas->SetEnabled(false);
  tm->OnCompleteTutorial(S::HintBook);
  EXPECT_FALSE(record->_gameData.IsHintShow);
  EXPECT_TRUE(ui->HudNavigationCanvas->enabled());
  EXPECT_TRUE(tm->HintSystemTrigger->activeSelf());
  EXPECT_TRUE(tm->isNextTutorialStart);

  tm->OnCompleteTutorial(S::LevelCompletor);
  EXPECT_FALSE(record->_gameData.IsTutorialComplete);
  EXPECT_EQ(engine::Prefs::GetString("data").find("\"IsTutorialComplete\":false"), std::string::npos)
      << "written by the next save, not by this end";
}

TEST_F(TutorialSteps, AReplayClearsEveryStepAndSendsNothing) {
  // The played value has to be in the record before StartTutorial, which then clears the step
  // flags instead of opening the first step.
  record->_gameData.IsTutorialComplete = false;
  StartTutorial(false);
  auto* trigger = Create("JumpTrigger")->AddComponent<game::TutorialTrigger>();  // the level starts after
  trigger->currentTutorialState = S::FemaleJump;
  // Gives the trigger its first frame, in which it finds the jump step done and switches itself
  // off without anyone touching it.
  Step();
  EXPECT_FALSE(tm->TextCompletionCheck->activeSelf());
  // Goes through the state numbers 0 to 17; those for which FlagOf gives null are skipped.
  for (int s = 0; s < 18; ++s)
    if (bool* flag = FlagOf(*tm, static_cast<S>(s))) {
      EXPECT_FALSE(*flag) << s;
    }
  EXPECT_FALSE(record->_gameData.IsHintShow);
  EXPECT_FALSE(trigger->gameObject()->activeSelf()) << "the trigger of a done step switches itself off";
  // One end and one start are tried on purpose. While the tutorial is pending both would send an
  // event, so a count of 0 shows that both were ignored.
  tm->OnCompleteTutorial(S::LevelCompletor);
  Begin(S::FemaleJump);
  RunFor(1.0);
  EXPECT_EQ(engine::Analytics::Count("ftue_step"), 0);
  EXPECT_EQ(record->_gameData.TutorialStateValue, 0);
}

TEST_F(TutorialSteps, ARecordNameMissingFromTheListIsAWarningAndDoesNothing) {
  // Emptied before the start, so no step can find its record by name.
  tm->Tutorials.clear();
  StartTutorial();
  Begin(S::FemaleJump);
  RunFor(0.6);
  EXPECT_TRUE(Logged("[Tutorial] No tutorial record named FemaleJump"));
  EXPECT_FALSE(dialogue->gameObject()->activeSelf());
  tm->nextTutorial = S::none;
  tm->NextTutorialStart();
  // Longer than the 7 s wait, so the wait reaches its end with no record to show. Getting past
  // this point unharmed is the real check, since nextTutorial was none already.
  RunFor(7.5);
  tm->StopNextTutorialCoroutine();
  EXPECT_EQ(tm->nextTutorial, S::none);
}

// ---- the ghost hint of the next step ------------------------------------------------------------

TEST_F(TutorialSteps, TheGhostHintWaits7sAndItsHeldHandleStartsNoSecondWait) {
  StartTutorial();
  engine::GameObject* ghost = ghosts["ActionEnter"];
  tm->nextTutorial = S::ActionEnter;
  tm->NextTutorialStart();
  // The ghost is still off at 6.9 s and on at 7.1 s, either side of the 7 s wait.
  RunFor(6.9);
  EXPECT_FALSE(ghost->activeSelf());
  RunFor(0.2);
  EXPECT_TRUE(ghost->activeSelf());

  // A wait that has ended leaves its handle in place. NextTutorialStart starts nothing while the
  // handle is held, so StopNextTutorialCoroutine has to run before another wait can begin.
  const engine::Coroutine held = tm->nextTutorialCoroutine;
  ghost->SetActive(false);
  tm->NextTutorialStart();
  EXPECT_TRUE(tm->nextTutorialCoroutine == held);
  RunFor(7.5);
  EXPECT_FALSE(ghost->activeSelf()) << "no new wait while the handle is held";

  tm->StopNextTutorialCoroutine();
  // Stopping also forgets the step, so nextTutorial must be set again before the next wait, as is
  // done below.
  EXPECT_EQ(tm->nextTutorial, S::none);
  EXPECT_FALSE(tm->nextTutorialCoroutine);

  // A wait stopped before its end shows nothing.
  tm->nextTutorial = S::CageMovement;
  tm->NextTutorialStart();
  RunFor(3.0);
  // Only the flag is dropped, 3 s into the wait. The check comes at 3.0 + 4.5 = 7.5 s, when the
  // ghost would otherwise be showing.
  tm->isNextTutorialStart = false;
  RunFor(4.5);
  EXPECT_FALSE(ghosts["CageMovement"]->activeSelf());
}

// ---- the ability showcase -----------------------------------------------------------------------

TEST_F(TutorialSteps, TheShowcaseWaitsTheLengthOfTheStateBeforePower) {
  auto* animator = p2->gameObject()->AddComponent<engine::Animator>();
  // Idle and Power have different lengths so that the timing tells which one was read: with Idle's
  // 2 s the camera goes off at 6 s, with Power's 5 s it would be 1.5 + 5 + 2.5 = 9 s.
  animator->SetController(engine::AnimatorController::FromText(R"({"layers": [{"name": "Base", "defaultState": "Idle",
      "states": [{"name": "Idle", "length": 2, "loop": true}, {"name": "Power", "length": 5}]}]})"));
  StartTutorial();
  Begin(S::BoySpecialJump);
  EXPECT_TRUE(tm->SpecialJumpCamera->activeSelf());
  EXPECT_TRUE(InputsOff(p2));
  // The showcase sets the camera blend to 1 s while it runs, and the blend reads 0.1 s once the
  // panel is open.
  EXPECT_FLOAT_EQ(hub->cameraBrain->defaultBlend().time, 1.f);
  RunFor(1.05);
  // Player 2 is in place by 1.05 s, before the Power state is seen at 1.55 s.
  EXPECT_NEAR(p2->transform()->position().x, 5.f, 1e-3f);
  RunFor(0.5);
  EXPECT_EQ(animator->GetCurrentState(0).name, "Power");
  RunFor(4.4);  // 1.5 + 2 (Idle, the state when the length was read) + 2.5 = 6
  EXPECT_TRUE(tm->SpecialJumpCamera->activeSelf());
  // Moves the clock from 5.95 s to 6.05 s, across the 6 s at which the camera goes off.
  RunFor(0.1);
  EXPECT_FALSE(tm->SpecialJumpCamera->activeSelf());
  // Now at 6.95 s. The panel is still closed here and open at 7.05 s, about 1 s after the camera
  // goes off.
  RunFor(0.9);
  EXPECT_FALSE(tm->SuperJumpPanel->activeSelf());
  RunFor(0.1);
  EXPECT_TRUE(tm->SuperJumpPanel->activeSelf());
  EXPECT_TRUE(tm->BlackPanel->activeSelf());
  EXPECT_TRUE(ui->OnBoardingPanel->activeSelf());
  EXPECT_FLOAT_EQ(hub->cameraBrain->defaultBlend().time, 0.1f);

  // The step's record and its usable button come after the panel is closed, not with the panel
  // itself.
  tm->OnCloseSuperJumpPanel();
  RunFor(0.6);
  EXPECT_FALSE(tm->SuperJumpPanel->activeSelf());
  EXPECT_TRUE(Shown("BoySpecialJump"));
  EXPECT_TRUE(tm->SpecialJumpButton->GetComponent<engine::Button>()->interactable());
}

TEST_F(TutorialSteps, ClosingTheFreezePanelClearsBothAbilityFlags) {
  StartTutorial();
  // Made unusable first, so finding it interactable later shows that closing the panel did it.
  tm->FreezeEffectButton->GetComponent<engine::Button>()->SetInteractable(false);
  tm->FreezAbilityPanal->SetActive(true);
  tm->OnCloseFreezAbilityPanel();
  EXPECT_TRUE(tm->TextCompletionCheck->activeSelf());
  EXPECT_FALSE(tm->FreezAbilityPanal->activeSelf());
  RunFor(0.6);
  EXPECT_TRUE(tm->FreezeEffectButton->activeSelf());
  EXPECT_TRUE(tm->FreezeEffectButton->GetComponent<engine::Button>()->interactable());
  EXPECT_TRUE(Shown("FemaleFreeze"));
  EXPECT_FALSE(record->_gameData.IsFemaleFreeze);
  EXPECT_FALSE(record->_gameData.IsFemaleSmash);
  // Looks in the stored text, so the cleared flag was saved as well as changed in the record.
  EXPECT_NE(engine::Prefs::GetString("data").find("\"IsFemaleSmash\":false"), std::string::npos);

  // So the hammer showcase's trigger switches itself off when it starts.
  auto* trigger = Create("SmashTrigger")->AddComponent<game::TutorialTrigger>();
  trigger->currentTutorialState = S::FemaleSmashAbility;
  Step();
  EXPECT_FALSE(trigger->gameObject()->activeSelf());
}

// ---- exit-plate ghosts --------------------------------------------------------------------------

struct GhostButtonCase {
  const char* name;
  game::GhostLevelButtonsGroup group;
  // True puts player 1 on the plate, false player 2.
  bool female;
  // True for stepping on the plate, false for stepping off.
  bool enter;
  // Ghosts expected to be on afterwards: female and male of group 1, then female and male of group
  // 2.
  bool g1f, g1m, g2f, g2m;
};

class PlateGhosts : public tasks_test::TutorialWorld, public ::testing::WithParamInterface<GhostButtonCase> {};

TEST_P(PlateGhosts, FollowTheCharacterOnThePlates) {
  const GhostButtonCase& c = GetParam();
  game::GhostLevelButtonProperties* groups[2] = {&tm->GhostLevelButtonPropertiesGroup_1,
                                                 &tm->GhostLevelButtonPropertiesGroup_2};
  // All ghosts start switched on, so one that is expected off was switched off by the call, and
  // one expected on was at least left on.
  for (int g = 0; g < 2; ++g) {
    groups[g]->Parent = Mark("Group" + std::to_string(g), true);
    groups[g]->FemaleGhost = Mark("Female" + std::to_string(g), true);
    groups[g]->MaleGhost = Mark("Male" + std::to_string(g), true);
  }
  StartTutorial();
  tm->CheckGroup(c.female ? p1->gameObject() : p2->gameObject(), c.group, c.enter);
  EXPECT_EQ(groups[0]->FemaleGhost->activeSelf(), c.g1f);
  EXPECT_EQ(groups[0]->MaleGhost->activeSelf(), c.g1m);
  EXPECT_EQ(groups[1]->FemaleGhost->activeSelf(), c.g2f);
  EXPECT_EQ(groups[1]->MaleGhost->activeSelf(), c.g2m);
}

using G = game::GhostLevelButtonsGroup;
// Stepping on plate 1 as the female clears both ghosts there and leaves just the male on plate 2,
// the place still to be filled. Stepping off again gives one ghost per plate: female on 1, male on
// 2. MaleOffPlate2 ends in that same state. None is handled like Group_2, so its row matches
// FemaleOnPlate2.
INSTANTIATE_TEST_SUITE_P(Cases, PlateGhosts,
                         ::testing::Values(GhostButtonCase{"FemaleOnPlate1", G::Group_1, true, true, false, false, false, true},
                                           GhostButtonCase{"MaleOnPlate1", G::Group_1, false, true, false, false, true, false},
                                           GhostButtonCase{"FemaleOffPlate1", G::Group_1, true, false, true, false, false, true},
                                           GhostButtonCase{"MaleOffPlate2", G::Group_2, false, false, true, false, false, true},
                                           GhostButtonCase{"FemaleOnPlate2", G::Group_2, true, true, false, true, false, false},
                                           GhostButtonCase{"NoneActsOnGroup2", G::None, true, true, false, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialSteps, BothOnThePlatesHidesTheGroupsAndEndsTheTutorial) {
  tm->GhostLevelButtonPropertiesGroup_1.Parent = Mark("Group1", true);
  tm->GhostLevelButtonPropertiesGroup_2.Parent = Mark("Group2", true);
  StartTutorial();
  // Only the two parents are set in this test, as hiding the groups needs no single ghost. The
  // tutorial finishes through the end of LevelCompletor, which is why one complete event for that
  // state is expected.
  tm->GroupOff();
  EXPECT_FALSE(tm->GhostLevelButtonPropertiesGroup_1.Parent->activeSelf());
  EXPECT_FALSE(tm->GhostLevelButtonPropertiesGroup_2.Parent->activeSelf());
  EXPECT_FALSE(record->_gameData.IsTutorialComplete);
  EXPECT_EQ(Ftue(static_cast<int>(S::LevelCompletor), "complete"), 1);
}

// ---- push steps ---------------------------------------------------------------------------------

TEST_F(TutorialSteps, ThePushReleaseEndsItsStepOnceAndStartsTheSwitch1Point5sLater) {
  StartTutorial();
  // An assert and not an expect: the rest of the test raises onFinish on this controller, which
  // means nothing unless the manager holds the same one.
  ASSERT_EQ(tm->cagePushcontroller.Get(), push);
  Begin(S::ActionExit);
  push->onFinish.Invoke();  // the controller lets go
  EXPECT_EQ(Ftue(static_cast<int>(S::ActionExit), "complete"), 1);
  EXPECT_EQ(record->_gameData.TutorialStateValue, 5);
  // An end called directly lets player 1 walk again, as the end table shows. After a push release
  // player 1 stays locked through the 1.5 s before the switch step starts.
  EXPECT_TRUE(InputsOff(p1));
  RunFor(1.4);
  EXPECT_EQ(Ftue(static_cast<int>(S::ControlSwitch), "start"), 0);
  RunFor(0.2);
  EXPECT_EQ(Ftue(static_cast<int>(S::ControlSwitch), "start"), 1);

  push->onFinish.Invoke();  // letting go a second time
  // Longer than the 1.5 s pause, so a second start of the switch step would be counted by now.
  RunFor(2.0);
  EXPECT_EQ(Ftue(static_cast<int>(S::ActionExit), "complete"), 1);
  EXPECT_EQ(Ftue(static_cast<int>(S::ControlSwitch), "start"), 1);
}

TEST_F(TutorialSteps, ThePushControlsOpenTheGrabStepAndItsButtonEndsIt) {
  StartTutorial();
  auto* pushButton = Button("PushButton");
  tm->PushObjectButton = pushButton;
  auto* controls = Create("PushControls");
  // Off while the component is added, so its first switch-on comes after PushObjectButton is set.
  controls->SetActive(false);
  controls->AddComponent<game::PushableActionTutorial>();
  controls->SetActive(true);
  // No time has passed: the lock and the record come with the switch-on itself. This is why the
  // ActionEnter row in the start table expects nothing from Begin.
  EXPECT_TRUE(InputsOff(p1));
  EXPECT_TRUE(Shown("ActionEnter"));
  controls->SetActive(false);  // closed before the grab: free again, still pending
  EXPECT_FALSE(InputsOff(p1));
  EXPECT_TRUE(tm->IsActionEnter);
  // Opening works a second time because closing left IsActionEnter set. The click is what clears
  // it and saves 3.
  controls->SetActive(true);
  pushButton->onClick.Invoke();
  EXPECT_FALSE(tm->IsActionEnter);
  EXPECT_EQ(record->_gameData.TutorialStateValue, 3);
}

// ---- placing a record ---------------------------------------------------------------------------

TEST_F(TutorialSteps, ARecordPlacesTheDialogueAndHandOnItsSpotsAndSetsTheText) {
  // A reference, so the values set below land in the manager's own record before SetValues reads
  // them. The name must be in the list, as the index is used without a check.
  game::Tutorial& t = tm->Tutorials[static_cast<size_t>(tm->GetIndexByName("HintBook"))];
  t.DialogueShownPositions->SetAnchorMin({0.f, 1.f});
  t.DialogueShownPositions->SetAnchorMax({1.f, 1.f});
  t.DialogueShownPositions->SetPivot({0.5f, 1.f});
  t.DialogueShownPositions->SetAnchoredPosition({0.f, -120.f});
  t.HandPositions->SetAnchoredPosition({200.f, -300.f});
  t.HandRotations = 45.f;
  t.HandShows = false;
  t.DescriptionTextWordIDs = 354;
  t.tutorialHandAnimationType = game::TutorialHandAnimationType::ButtonInteraction;
  StartTutorial();
  tm->SetValues("HintBook");
  EXPECT_EQ(dialogue->anchorMin(), engine::Vector2(0.f, 1.f));
  EXPECT_EQ(dialogue->pivot(), engine::Vector2(0.5f, 1.f));
  EXPECT_NEAR(dialogue->transform()->position().y, t.DialogueShownPositions->transform()->position().y, 1e-3f);
  // Anchor and pivot are both at the top edge, which lies at 960 here, so an anchored y of -120
  // puts the dialogue at 840.
  EXPECT_NEAR(dialogue->transform()->position().y, 960.f - 120.f, 1e-3f);
  auto* hand = tm->Hand->GetComponent<engine::RectTransform>();
  EXPECT_NEAR(hand->transform()->position().x, 200.f, 1e-3f);
  EXPECT_NEAR(hand->transform()->localEulerAngles().z, 45.f, 1e-3f);
  // HandShows only hides the hand; its position, rotation and animation name are set all the same.
  EXPECT_FALSE(tm->Hand->activeSelf());
  EXPECT_EQ(tm->Hand->GetComponent<game::TutorialHandController>()->AnimationName, "ButtonInteraction");
  EXPECT_TRUE(dialogue->gameObject()->activeSelf());
  Step();
  // Looked up by the record's word id, so the check does not depend on the wording itself.
  EXPECT_EQ(text->text(), engine::Localization::GetText(354));
}

}  // namespace
