// Bridge plates: one and two plates on a bridge, the counted presses, the thaw wait, the push walk
// and its input freeze, the camera shot and the relock of a rotating puzzle.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/AppEventManager.h"
#include "game/Puzzles/Mechanical/BridgePuzzleTriggerHandler.h"
#include "game/Puzzles/Mechanical/PullyBridgeManager.h"
#include "game/Puzzles/Mechanical/StatuePuzzleTriggerHandlerL29.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace game {
namespace {

// Runs the same tests against both plate handlers. Two plates share one bridge, so a press on
// either shows up in the same Attach flag, death collider and count. The base class depends on the
// template parameter, which is why the tests reach inherited members through this->.
template <class Plate>
class BridgePlateTest : public PuzzleWorld {
 protected:
  BridgePlateTest() {
    auto* bridgeObject = Create("Bridge");
    bridgeAnimator = bridgeObject->AddComponent<engine::Animator>();
    bridgeAnimator->SetController(engine::AnimatorController::FromText(
        R"({"parameters": [{"name": "Attach", "type": "Bool"}],
            "layers": [{"name": "Base", "defaultState": "Away", "states": [{"name": "Away", "length": 1}]}]})"));
    bridge = bridgeObject->AddComponent<PullyBridgeManager>();
    bridge->Bridge = bridgeAnimator;
    bridge->_isDeathCollider = true;
    bridge->deathCollider = Create("Death");
    // Starts on, so the first attach has something to switch off and a detach something to bring
    // back.
    bridge->deathCollider->SetActive(true);
    a = MakePlate("PlateA", 1);
    b = MakePlate("PlateB", 2);
  }

  // Builds a plate wired to the shared bridge that either player can work. The tests call
  // PerformAction directly, so no collision has to be simulated.
  Plate* MakePlate(const char* name, int index) {
    auto* go = Create(name);
    go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* plate = go->AddComponent<Plate>();
    plate->inputAction = TriggerAction::AutoAction;
    plate->playerSelection = PlayerPerformTriggerAction::Both;
    plate->bridgeManager = bridge;
    plate->_bridgeButtonIndex = index;
    plate->cameraOff_Delay = 0.f;
    return plate;
  }

  bool Attached() const { return bridgeAnimator->GetBool("Attach"); }
  bool DeathOn() const { return bridge->deathCollider->activeSelf(); }

  engine::Animator* bridgeAnimator = nullptr;
  PullyBridgeManager* bridge = nullptr;
  Plate* a = nullptr;
  Plate* b = nullptr;
};

using Plates = ::testing::Types<BridgePuzzleTriggerHandler, StatuePuzzleTriggerHandlerL29>;
TYPED_TEST_SUITE(BridgePlateTest, Plates);

// The checks follow the press with no time run in between, so attaching the bridge and switching
// off the death collider must happen within the call. The same holds for the release.
TYPED_TEST(BridgePlateTest, OnePlateBringsTheBridgeAndTakesItAway) {
  this->a->PerformAction(this->p1);
  EXPECT_TRUE(this->Attached());
  EXPECT_FALSE(this->DeathOn());
  EXPECT_TRUE(this->Sounds("bridge_open"));
  EXPECT_EQ(this->Milestones("Level_4_Objective_1_BridgeButton1"), 1);
  EXPECT_EQ(engine::DesignAnalytics::Count("Start:Level_4:_Objective_1_BridgeButton1"), 1);
  this->RunFor(0.5);

  this->a->PerformActionOnExit(this->p1);
  EXPECT_FALSE(this->Attached());
  EXPECT_TRUE(this->DeathOn());
  EXPECT_TRUE(this->Sounds("bridge_close"));
  EXPECT_EQ(this->bridge->_triggerIndex, 0);
}

TYPED_TEST(BridgePlateTest, TwoPlatesHoldTheBridgeUntilBothAreFreed) {
  struct Step {
    const char* what;
    bool pressA, pressB, releaseA, releaseB;
    bool attached;
    int count;
  };
  // The rows build on each other: the count goes 1, 2, 1, 0 and the bridge lets go only at 0.
  // Reordering them would change the expected values.
  const Step steps[] = {
      {"press A", true, false, false, false, true, 1},
      {"press B", false, true, false, false, true, 2},
      {"release A", false, false, true, false, true, 1},
      {"release B", false, false, false, true, false, 0},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.pressA) this->a->PerformAction(this->p1);
    if (s.pressB) this->b->PerformAction(this->p2);
    if (s.releaseA) this->a->PerformActionOnExit(this->p1);
    if (s.releaseB) this->b->PerformActionOnExit(this->p2);
    this->Step();
    EXPECT_EQ(this->Attached(), s.attached);
    EXPECT_EQ(this->bridge->_triggerIndex, s.count);
  }
}

// A release whose press was ignored (the relock of a rotating puzzle) counts nothing: the count
// never goes below 0 and a two-plate bridge still holds afterwards.
TYPED_TEST(BridgePlateTest, AnIgnoredPressIsNotCountedDownByItsRelease) {
  this->a->_isRotatingPuzzle = true;
  this->a->PerformAction(this->p1);
  this->a->PerformActionOnExit(this->p1);
  this->RunFor(0.5);
  this->a->PerformAction(this->p1);  // inside the 1.5 s relock: ignored
  this->a->PerformActionOnExit(this->p1);
  // A counted release would leave -1 here. The two presses below would then reach 1 instead of 2,
  // and freeing plate A would drop the bridge at 0 with plate B still pressed.
  EXPECT_EQ(this->bridge->_triggerIndex, 0);
  // Brings the time since the first press to 2.5 s, past the 1.5 s relock, so the next press
  // counts.
  this->RunFor(2.0);

  this->a->PerformAction(this->p1);
  this->b->PerformAction(this->p2);
  EXPECT_TRUE(this->bridge->IsBridgePassing);
  this->a->PerformActionOnExit(this->p1);
  this->Step();
  EXPECT_TRUE(this->Attached());
  EXPECT_EQ(this->bridge->_triggerIndex, 1);
}

// A release on frozen water is held back until the thaw, and its effect then depends on whether
// the plate has been pressed again. The first half thaws with the plate free, the second with it
// pressed.
TYPED_TEST(BridgePlateTest, AWaterDependentReleaseWaitsForTheThawAndSparesAPressedBridge) {
  this->a->_isWaterDependent = true;
  AppEventManager::SetWaterFreezeState(true);
  this->a->PerformAction(this->p1);
  this->a->PerformActionOnExit(this->p1);
  this->RunFor(1.0);
  EXPECT_TRUE(this->Attached()) << "frozen: the bridge stays";
  AppEventManager::SetWaterFreezeState(false);
  this->Step(2);
  EXPECT_FALSE(this->Attached());

  // Released while frozen, pressed again before the thaw: the bridge stays after the thaw.
  this->a->PerformAction(this->p1);
  // The freeze has to come before the release. Otherwise the bridge would leave at once and no
  // waiting release would be left for the second press to overrule.
  AppEventManager::SetWaterFreezeState(true);
  this->a->PerformActionOnExit(this->p1);
  this->Step();
  this->a->PerformAction(this->p1);
  AppEventManager::SetWaterFreezeState(false);
  this->Step(2);
  EXPECT_TRUE(this->Attached());
  EXPECT_EQ(this->bridge->_triggerIndex, 1);
}

// Brackets the 1.55 s from both sides: at 1.5 s the input is still taken and the bridge away, at
// 1.6 s both have changed.
TYPED_TEST(BridgePlateTest, APushWalkTakesTheInputsFor155Seconds) {
  this->a->_playPushAnimation = true;
  engine::NamedInput& vertical = this->players->player1Data.input->verticalInput();
  this->a->PerformAction(this->p1);
  EXPECT_FALSE(vertical.useInput);
  this->RunFor(1.5);
  EXPECT_FALSE(vertical.useInput);
  EXPECT_FALSE(this->Attached()) << "the bridge comes after the push";
  this->RunFor(0.1);
  EXPECT_TRUE(vertical.useInput);
  EXPECT_TRUE(this->Attached());

  // Control passed to the other character meanwhile: the inputs are not given back.
  this->b->_playPushAnimation = true;
  engine::NamedInput& his = this->players->player2Data.input->verticalInput();
  this->b->PerformAction(this->p2);
  // Control changes hands after the press, while the push is running. By 1.6 s the push is over,
  // but player 2 is no longer in control, so his input stays off.
  this->Control(this->p1);
  this->RunFor(1.6);
  EXPECT_FALSE(his.useInput);
}

TYPED_TEST(BridgePlateTest, TheCameraShotEndsAfterItsDelaysAndMayCloseThePlate) {
  this->a->virtualCamera = this->Create("BridgeCamera");
  this->a->virtualCamera->SetActive(false);
  this->a->cameraOff_Delay = 2.f;
  this->a->canInteractAgain = false;
  this->a->PerformAction(this->p1);
  EXPECT_TRUE(this->a->virtualCamera->activeSelf());
  EXPECT_FALSE(this->Attached()) << "the bridge moves 1 s into the shot";
  this->RunFor(1.05);
  EXPECT_TRUE(this->Attached());
  this->RunFor(2.9);
  EXPECT_TRUE(this->a->virtualCamera->activeSelf());
  this->RunFor(0.2);
  EXPECT_FALSE(this->a->virtualCamera->activeSelf());
  // With canInteractAgain false, the end of the shot also closes the plate's trigger. The template
  // keyword is needed because the type of a depends on the test's parameter.
  EXPECT_FALSE(this->a->template GetComponent<engine::BoxCollider>()->enabled());

  // Without a camera the collider stays whatever canInteractAgain says.
  this->b->canInteractAgain = false;
  this->b->PerformAction(this->p2);
  this->RunFor(3.5);
  EXPECT_TRUE(this->b->template GetComponent<engine::BoxCollider>()->enabled());
}

// With _doActionOnly set, press and release reach the listeners within the calls, while the
// bridge's flag and count stay as they were.
TYPED_TEST(BridgePlateTest, AnActionOnlyPlateRunsItsEventsAndLeavesTheBridge) {
  int entered = 0, exited = 0;
  this->a->_doActionOnly = true;
  this->a->onTriggerEnterAction.AddListener([&] { ++entered; });
  this->a->onTriggerExitAction.AddListener([&] { ++exited; });
  this->a->PerformAction(this->p1);
  this->a->PerformActionOnExit(this->p1);
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(exited, 1);
  EXPECT_FALSE(this->Attached());
  EXPECT_EQ(this->bridge->_triggerIndex, 0);
}

}  // namespace
}  // namespace game
