// The text ticker, tutorial triggers and the exit plates' ghost calls.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/Gameplay/LevelHandler/DoorButtonHandler.h"
#include "game/Gameplay/Tutorial/TutorialTrigger.h"
#include "tests/game/tasks/TutorialWorld.h"

namespace {

using game::TutorialState;

// Drives three parts of the tutorial through the calls the game makes and reads back the objects
// they switch: a text ticker, step and ability triggers, and exit plates with their ghost groups.
// The ticker's object is built switched off, so activating it is what writes the message. The
// trigger and plate tests call StartTutorial first, because both work through the tutorial
// manager, then run simulated time to see the delayed effects.
class Ticker : public testing_support::SimWorld {
 protected:
  Ticker() {
    auto* go = Create("Text");
    // Off before the ticker is added, so its switch-on work waits until the fields below are
    // filled and a test activates the object.
    go->SetActive(false);
    text = go->AddComponent<engine::Text>();
    ticker = go->AddComponent<game::TickerText>();
    ticker->uiText = text;
    ticker->TextCompletionText = Create("Typing");
    ticker->TextCompletionText->SetActive(false);
    ticker->message = "Move with the stick";
  }
  engine::Text* text = nullptr;
  game::TickerText* ticker = nullptr;
};

TEST_F(Ticker, WritesItsMessageOnSwitchOnAndMarksTheWritingForOneFrame) {
  ticker->gameObject()->SetActive(true);
  EXPECT_EQ(text->text(), "Move with the stick");
  EXPECT_TRUE(ticker->isTyping);
  EXPECT_TRUE(ticker->TextCompletionText->activeSelf());
  Step();
  EXPECT_FALSE(ticker->isTyping);
  EXPECT_FALSE(ticker->TextCompletionText->activeSelf());

  // Completing a finished ticker changes nothing.
  text->SetText("changed");
  // The writing is over by now, so a second write of the message would replace the changed text
  // and show up here.
  ticker->CompleteTextInstantly();
  EXPECT_EQ(text->text(), "changed");
}

TEST_F(Ticker, CompletingWhileWritingEndsTheMarkAtOnce) {
  ticker->gameObject()->SetActive(true);
  // Changed after the switch-on wrote the first message: reading Jump! proves that completing
  // writes the current message, not one kept from the start.
  ticker->message = "Jump!";
  ticker->CompleteTextInstantly();
  EXPECT_EQ(text->text(), "Jump!");
  EXPECT_FALSE(ticker->isTyping);
  EXPECT_FALSE(ticker->TextCompletionText->activeSelf());
  Step(2);
  EXPECT_FALSE(ticker->TextCompletionText->activeSelf());
}

class TutorialTriggers : public tasks_test::TutorialWorld {};

TEST_F(TutorialTriggers, AStepTriggerHandsItsPointAndCameraOverStartsItsStepAndLeaves3sLater) {
  StartTutorial();
  auto* go = Create("SignTrigger");
  auto* trigger = go->AddComponent<game::TutorialTrigger>();
  trigger->currentTutorialState = TutorialState::IntractionSign;
  trigger->IndicatorObject = Create("Marker");
  trigger->playerTargetPosition = Create("Point")->transform();
  trigger->virtualCamera = Create("Camera");
  // The point and camera reach the manager in this first frame, before a player touches the
  // trigger.
  Step();
  EXPECT_EQ(tm->AnimationPoint.Get(), trigger->playerTargetPosition.Get());
  EXPECT_EQ(tm->SpecialJumpCamera.Get(), trigger->virtualCamera.Get());
  trigger->PerformAction(p1->gameObject());
  EXPECT_FALSE(trigger->IndicatorObject->activeSelf());
  RunFor(0.6);
  EXPECT_TRUE(Shown("IntractionSign"));
  // 0.6 + 2.3 = 2.9 s after the action the trigger is still on, and at 3.1 s it is off, either
  // side of its 3 s.
  RunFor(2.3);
  EXPECT_TRUE(go->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(TutorialTriggers, AFreezeTriggerRunsTheShowcaseOnTheHubAndLocksTheFreezeTutorialButtons) {
  auto* freezeButton = Button("FreezeTutorial");
  ui->FemaleFreezeTutorialBtn.emplace_back(freezeButton->gameObject());
  StartTutorial();
  auto* trigger = Create("FreezeTrigger")->AddComponent<game::TutorialTrigger>();
  trigger->currentTutorialState = TutorialState::FemaleFreezeEffect;
  trigger->ability = game::Ability::FreezAbility;
  Step();
  trigger->PerformAction(p1->gameObject());
  EXPECT_FALSE(freezeButton->interactable());
  EXPECT_TRUE(tm->SpecialJumpCamera->activeSelf());
  RunFor(3.1);
  EXPECT_FALSE(trigger->gameObject()->activeSelf());
  // The panel is checked at 3.1 + 3.0 = 6.1 s, with the trigger already off, so the showcase
  // cannot depend on the trigger staying active.
  RunFor(3.0);  // the showcase runs on the hub, past its trigger
  EXPECT_TRUE(tm->FreezAbilityPanal->activeSelf());

  // Once the flag is cleared the trigger still locks the buttons but shows nothing.
  record->_gameData.IsFemaleFreeze = false;
  tm->FreezAbilityPanal->SetActive(false);
  freezeButton->SetInteractable(true);
  auto* again = Create("FreezeTrigger2")->AddComponent<game::TutorialTrigger>();
  // The state keeps its default here, so the ability alone leads to the button lock.
  again->ability = game::Ability::FreezAbility;
  again->PerformAction(p1->gameObject());
  EXPECT_FALSE(freezeButton->interactable());
  RunFor(6.0);
  EXPECT_FALSE(tm->FreezAbilityPanal->activeSelf());
}

// The exit plates follow the tutorial's ghost groups only while it is pending, and the press that
// opens the door ends the tutorial.
TEST_F(TutorialTriggers, ExitPlatesDriveTheGhostGroupsAndTheOpeningEndsTheTutorial) {
  for (auto* g : {&tm->GhostLevelButtonPropertiesGroup_1, &tm->GhostLevelButtonPropertiesGroup_2}) {
    g->Parent = Mark("Group", true);
    g->FemaleGhost = Mark("Female", true);
    g->MaleGhost = Mark("Male", true);
  }
  BuildLevel(1);
  // BuildLevel fills the loader's level array but not this field.
  loader->currentLevelHandler = level;
  level->isFirstTimeTrigger = true;  // the door was tried already
  // With a limit of 2, the press on the second plate is the one that opens the door.
  level->doorOpenPlayerLimit = 2;
  StartTutorial();
  auto* plate1 = Create("Plate1")->AddComponent<game::DoorButtonHandler>();
  plate1->_group = game::GhostLevelButtonsGroup::Group_1;
  auto* plate2 = Create("Plate2")->AddComponent<game::DoorButtonHandler>();
  plate2->_group = game::GhostLevelButtonsGroup::Group_2;

  plate1->PerformAction(p1->gameObject());
  EXPECT_FALSE(tm->GhostLevelButtonPropertiesGroup_1.FemaleGhost->activeSelf());
  EXPECT_TRUE(tm->GhostLevelButtonPropertiesGroup_2.MaleGhost->activeSelf());
  plate2->PerformAction(p2->gameObject());
  EXPECT_FALSE(tm->GhostLevelButtonPropertiesGroup_1.Parent->activeSelf());
  // The flag reads inverted: true while the tutorial is pending, false once it is played.
  EXPECT_FALSE(record->_gameData.IsTutorialComplete);

  // Played: the plates leave the ghosts alone.
  tm->GhostLevelButtonPropertiesGroup_1.FemaleGhost->SetActive(true);
  // The same press switched this ghost off while the tutorial was pending, so leaving and pressing
  // again shows the difference.
  plate1->PerformActionOnExit(p1->gameObject());
  plate1->PerformAction(p1->gameObject());
  EXPECT_TRUE(tm->GhostLevelButtonPropertiesGroup_1.FemaleGhost->activeSelf());
}

}  // namespace
