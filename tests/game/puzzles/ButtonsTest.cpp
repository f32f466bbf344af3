// Floor buttons: the fence door and its block, the handle button and its holder, the water pair
// and the pressure plate.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/tween/TweenClip.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Movement/PushingObject.h"
#include "game/Puzzles/Mechanical/BlockHandler.h"
#include "game/Puzzles/Mechanical/ButtonTrigger.h"
#include "game/Puzzles/Mechanical/ButtonsWaterHandler.h"
#include "game/Puzzles/Mechanical/FenceGateTriggerButton.h"
#include "game/Puzzles/Mechanical/PressurePlatePress.h"
#include "game/Puzzles/Mechanical/RotatorHandleButtonHandler.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace game {
namespace {

// A fence door, the button that moves it, and two triggers that start off so the tests can see
// when they come on. The door sinks from height 0 to -3 after a press and rises again on release,
// unless a block stops it.
class FenceButtonTest : public PuzzleWorld {
 protected:
  FenceButtonTest() {
    door = Create("FenceDoor");
    auto* box = door->AddComponent<engine::BoxCollider>();
    // A height of 2 around a centre of 1 puts the box from the door's foot to 2 above it, so its
    // top is at Height() + 2. The block test relies on this.
    box->SetSize({2.f, 2.f, 0.2f});
    box->SetCenter({0.f, 1.f, 0.f});
    button = Create("FenceButton")->AddComponent<FenceGateTriggerButton>();
    button->fenceDoor = door;
    button->_deathTrigger = Create("Death");
    button->_deathTrigger->SetActive(false);
    button->_crouchTrigger = Create("Crouch");
    button->_crouchTrigger->SetActive(false);
  }
  float Height() const { return door->transform()->localPosition().y; }

  engine::GameObject* door = nullptr;
  FenceGateTriggerButton* button = nullptr;
};

// Releases in mid-move, so the door has to turn back from wherever it is.
TEST_F(FenceButtonTest, HeldForASecondThenReleasedTheDoorComesBack) {
  button->PerformAction(p1);
  EXPECT_TRUE(Sounds("Door_Open"));
  EXPECT_TRUE(AppConstant::IsPlayerInAction);
  EXPECT_EQ(Milestones("Level_4_Objective_2_OpenFenceDoor"), 1);
  RunFor(1.0);
  float lifted = Height();
  EXPECT_LT(lifted, -0.3f);
  EXPECT_GT(lifted, -3.f);

  button->PerformActionOnExit(p1);
  EXPECT_TRUE(Sounds("Door_Close"));
  EXPECT_FALSE(AppConstant::IsPlayerInAction);
  EXPECT_FALSE(button->_deathTrigger->activeSelf());
  RunFor(0.55);
  EXPECT_NEAR(Height(), 0.f, 1e-4f);
  // 1.0 + 0.55 + 0.5 makes 2.05 s since the press, just past the 2 s mark. A routine stopped or
  // restarted by the release would leave the death trigger off here.
  RunFor(0.5);
  EXPECT_TRUE(button->_deathTrigger->activeSelf()) << "the press routine still runs: 2 s after the press";
}

TEST_F(FenceButtonTest, ABlockInTheWayHoldsTheDoorAndCannotBeLiftedAgain) {
  auto* block = Create("Block");
  block->transform()->SetPosition({0.f, 1.f, 0.f});  // spans 0.5 to 1.5, in the way of the door
  auto* blockBox = block->AddComponent<engine::BoxCollider>();
  blockBox->SetSize({1.f, 1.f, 1.f});
  auto* handler = block->AddComponent<BlockHandler>();
  auto* pick = Create("PickUp", block->transform());
  auto* pickBox = pick->AddComponent<engine::BoxCollider>();
  pickBox->SetIsTrigger(true);
  handler->blockPickupTrigger.emplace_back(pick);
  // The one link the test sets between button and block. It is the solid box, not the pick-up
  // trigger, that stands in the door's way.
  button->_blockObject = blockBox;

  button->PerformAction(p1);
  RunFor(3.1);
  // An ASSERT, since the stop height below means something only if the door starts from its full
  // depth. At -3 its top is at -1, which is 1.5 under the block's bottom at 0.5.
  ASSERT_NEAR(Height(), -3.f, 1e-3f);
  button->PerformActionOnExit(p1);
  RunFor(1.0);
  // The door's box reaches 2 above its foot: it stops where its top meets the block's bottom.
  EXPECT_NEAR(Height(), -1.5f, 0.15f);
  EXPECT_TRUE(button->_crouchTrigger->activeSelf());
  EXPECT_FALSE(handler->enabled());
  EXPECT_FALSE(pickBox->enabled());
  EXPECT_FALSE(AppConstant::IsPlayerInAction);
}

TEST_F(FenceButtonTest, OnceTheDoorIsOpenTheButtonChangesNothing) {
  button->PerformAction(p1);
  RunFor(1.0);
  float at = Height();
  // Set by hand in mid-move. The release and the second press that follow must both be ignored,
  // although the tween of the first press is still running.
  button->IsDoorOpen = true;
  button->PerformActionOnExit(p1);
  button->PerformAction(p1);
  RunFor(0.01);
  EXPECT_FALSE(Sounds("Door_Close"));
  engine::Log::ClearCapture();
  RunFor(3.0);
  // The press tween runs on to its end; no new move was started by the button.
  EXPECT_EQ(Milestones("Level_4_Objective_2_OpenFenceDoor"), 1);
  // The running tween takes the door further down, so a height above at would mean the release had
  // sent it back up.
  EXPECT_LE(Height(), at);
}

class HandleButtonTest : public PuzzleWorld {
 protected:
  HandleButtonTest() {
    auto* handleObject = Create("Handle");
    // The object stays inactive until its components are added and set, so activation finds the
    // final values, with autoPlay and the PushingObject already off.
    handleObject->SetActive(false);
    handleBox = handleObject->AddComponent<engine::BoxCollider>();
    handleBox->SetIsTrigger(true);
    handleBox->SetEnabled(false);
    clip = handleObject->AddComponent<engine::TweenClip>();
    clip->kind = engine::TweenClipKind::LocalMove;
    clip->endValue = {0.f, 1.f, 0.f};
    clip->duration = 0.5f;
    clip->autoPlay = false;
    // The same clip serves twice, to y = 1 on the press and back to 0 on the release, so it has to
    // outlive its first run.
    clip->autoKill = false;
    push = handleObject->AddComponent<PushingObject>();
    push->inputAction = TriggerAction::GetButtonDown;
    push->playerSelection = PlayerPerformTriggerAction::Both;
    push->selectInputAction = InputAction::Rotation;
    push->SetEnabled(false);
    handleObject->SetActive(true);
    button = Create("HandleButton")->AddComponent<RotatorHandleButtonHandler>();
    button->handleObjects.emplace_back(clip);
    button->cameraRendererDoorPosition = Create("ShotCamera");
    button->cameraRendererDoorPosition->SetActive(false);
    button->particleObject = Create("Glow");
    button->particleObject->SetActive(false);
  }

  engine::BoxCollider* handleBox = nullptr;
  engine::TweenClip* clip = nullptr;
  PushingObject* push = nullptr;
  RotatorHandleButtonHandler* button = nullptr;
};

TEST_F(HandleButtonTest, OnlyTheHolderTakesTheHandlesBackAndTheOneInsideLetsGo) {
  button->PerformAction(p1);
  EXPECT_TRUE(Logged("Door Button opened Trigger Opened!!"));
  EXPECT_TRUE(handleBox->enabled());
  EXPECT_TRUE(push->enabled());
  EXPECT_TRUE(button->cameraRendererDoorPosition->activeSelf());
  RunFor(2.6);
  EXPECT_FALSE(button->cameraRendererDoorPosition->activeSelf());
  EXPECT_NEAR(clip->transform()->localPosition().y, 1.f, 1e-3f);

  // Player 2 takes hold of the handle while player 1 stands on the button.
  Control(p2);
  // Calls the trigger callback directly instead of walking player 2 into the box. Control was
  // passed to player 2 first so that Press() acts for him.
  h2->OnTriggerEnter(handleBox);
  Press();
  RunFor(0.9);
  // Without a grip at this point, the later check that he lets go would pass for nothing.
  ASSERT_TRUE(push->IsPushingObjectEnabled);

  button->PerformAction(p2);  // a second one on the button: nothing
  button->PerformActionOnExit(p2);
  EXPECT_TRUE(handleBox->enabled());

  // Player 1 pressed first and is the holder, so his release counts where player 2's did not. It
  // closes the trigger, ends player 2's grip and gives him back his controller; otherwise he would
  // stay stuck to a disabled handle.
  button->PerformActionOnExit(p1);
  EXPECT_FALSE(handleBox->enabled());
  EXPECT_FALSE(push->IsPushingObjectEnabled);
  EXPECT_EQ(players->player2Data.playerActionState, PlayerActionState::Free) << "the one inside is freed";
  EXPECT_TRUE(players->player2Data.controller->enabled());
  RunFor(0.6);
  EXPECT_NEAR(clip->transform()->localPosition().y, 0.f, 1e-3f);
}

// The water comes on when the second button is pressed while the first is held. actionDone marks
// that hold as handled, and releasing a button clears it so that the next full hold acts again.
TEST_F(PuzzleWorld, WaterButtonsSwitchTheWaterOnOncePerPairHold) {
  auto* pair = Create("Pair")->AddComponent<ButtonsWaterHandler>();
  auto* one = Create("One")->AddComponent<ButtonTrigger>();
  auto* two = Create("Two")->AddComponent<ButtonTrigger>();
  one->buttonsHandler = pair;
  two->buttonsHandler = pair;
  pair->button1 = one;
  pair->button2 = two;
  auto* water = Create("Water");
  water->SetActive(false);
  pair->waterObjects.emplace_back(water);

  one->PerformAction(p1);
  EXPECT_FALSE(water->activeSelf());
  two->PerformAction(p2);
  EXPECT_TRUE(water->activeSelf());
  EXPECT_TRUE(pair->actionDone);
  water->SetActive(false);  // a scene may hide it meanwhile
  one->PerformActionOnExit(p1);
  EXPECT_FALSE(pair->actionDone);
  EXPECT_FALSE(water->activeSelf()) << "a release switches nothing off or on";
  // Button two was not released, so pressing one again is enough to complete the pair.
  one->PerformAction(p1);
  EXPECT_TRUE(water->activeSelf()) << "held both again: on again";
}

TEST_F(PuzzleWorld, APressurePlateRunsItsListsAndShowsItsCamera) {
  auto* plate = Create("Plate")->AddComponent<PressurePlatePress>();
  plate->particle = Create("Dust");
  plate->particle->SetActive(false);
  plate->virtualCamera = Create("PlateCamera");
  plate->virtualCamera->SetActive(false);
  int entered = 0, exited = 0;
  plate->ActionOnEnter.AddListener([&] { ++entered; });
  plate->ActionOnExit.AddListener([&] { ++exited; });

  plate->PerformAction(p1);
  EXPECT_EQ(entered, 1);
  EXPECT_TRUE(plate->particle->activeSelf());
  EXPECT_TRUE(plate->virtualCamera->activeSelf());
  EXPECT_TRUE(Sounds("Pressure_Plate"));
  EXPECT_EQ(players->player1Data.playerActionState, PlayerActionState::Action);
  // Lets the press sound run out. Without the wait the last check could still hear it and would
  // say nothing about the release.
  RunFor(0.5);

  plate->PerformActionOnExit(p1);
  EXPECT_EQ(exited, 1);
  EXPECT_FALSE(plate->particle->activeSelf());
  EXPECT_FALSE(plate->virtualCamera->activeSelf());
  EXPECT_EQ(players->player1Data.playerActionState, PlayerActionState::Free);
  EXPECT_FALSE(Sounds("Pressure_Plate")) << "the release is silent (the press sound has ended)";
}

}  // namespace
}  // namespace game
