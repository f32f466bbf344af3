// The light tower: its shot on matched block buttons, the handle hold and the door sensor.
#include <gtest/gtest.h>

#include "engine/anim/TimelineDirector.h"
#include "engine/input/Input.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenClip.h"
#include "game/Puzzles/Light/LightTowerDoorOpen.h"
#include "game/Puzzles/Light/LightTowerHandler.h"
#include "game/Puzzles/Light/TowerLightController.h"
#include "tests/game/light/LightWorld.h"

namespace game {
namespace {

// Drives the light tower through its whole course, calling its components directly and letting
// simulated time run between checks. TowerTest wires a tower with three block buttons, a camera
// and one handle, and checks the timed shot that switches the handle on and then the hold in which
// a player turns the head. DoorTest builds on that world with a sensor that opens the exit after a
// long enough stay of the light. The handle is the shared piece: the shot enables it, the hold
// runs on it and the door ends the hold.
class TowerTest : public LightWorld {
 protected:
  // The handle starts with both its component and its trigger box off, so the later checks that
  // they are enabled can only pass through the shot. Tests of the hold itself skip the shot and
  // enable the component by hand.
  TowerTest() {
    tower = Create("Tower")->AddComponent<LightTowerHandler>();
    tower->virtualCamera = Create("TowerCam");
    tower->virtualCamera->SetActive(false);
    for (int i = 0; i < 3; ++i)
      tower->blockbuttonTrigger.emplace_back(Create("BlockButton")->AddComponent<BlockButtonTrigger>());
    auto* handleObject = Create("Handle");
    auto* box = handleObject->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetEnabled(false);
    handle = handleObject->AddComponent<TowerLightController>();
    handle->SetEnabled(false);
    handle->inputAction = TriggerAction::GetButtonDown;
    handle->playerSelection = PlayerPerformTriggerAction::Both;
    handle->playerTransformPosition = Create("Stand")->transform();
    handle->playerTransformPosition->SetPosition({1.f, 0.f, 2.f});
    handle->craneMidArea = Create("Head")->transform();
    tower->Handles.emplace_back(handleObject);
  }
  // Sets the three flags first and reports once afterwards, so the tower sees a complete match in
  // a single check.
  void MatchAll() {
    for (auto& b : tower->blockbuttonTrigger) b->canBlockMatch = true;
    tower->CheckTowerLightEnable();
  }

  LightTowerHandler* tower = nullptr;
  TowerLightController* handle = nullptr;
};

// Counted from the full match, the camera comes on between 1.95 and 2.05 s, the handle between
// 2.95 and 3.05 s, and the camera goes off between 9.85 and 10.05 s. The repeated report at 3.05 s
// must not restart this clock, which would hold the camera on past 10.05 s.
TEST_F(TowerTest, AllButtonsMatchedRunTheShotOnceOnItsClock) {
  tower->blockbuttonTrigger[0]->canBlockMatch = true;
  tower->CheckTowerLightEnable();
  EXPECT_FALSE(tower->temp) << "two buttons still wait for their blocks";
  MatchAll();
  RunFor(1.95);
  EXPECT_FALSE(tower->virtualCamera->activeSelf());
  RunFor(0.1);
  EXPECT_TRUE(tower->virtualCamera->activeSelf());
  RunFor(0.9);
  EXPECT_FALSE(handle->enabled());
  RunFor(0.1);
  EXPECT_TRUE(handle->enabled());
  EXPECT_TRUE(handle->GetComponent<engine::BoxCollider>()->enabled());
  MatchAll();  // a fourth report changes nothing
  RunFor(6.8);
  EXPECT_TRUE(tower->virtualCamera->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(tower->virtualCamera->activeSelf());
  EXPECT_EQ(Milestones("Level_4_Objective_3_TowerLightEnable"), 1);
  // Runs to about 20 s, long enough for a second shot begun at 3.05 s to have sent its own
  // milestone.
  RunFor(10.0);
  EXPECT_EQ(Milestones("Level_4_Objective_3_TowerLightEnable"), 1);
}

TEST_F(TowerTest, TheHoldDrivesTheHeadAndOnePressOnlyReleases) {
  handle->SetEnabled(true);
  // The dispatcher's binding is on the button when the hold starts.
  int setOff = 0;
  // Has to be added before PerformAction, so that the hold finds a foreign listener on the button
  // and must keep it from firing on the releasing press.
  actionButton->onClick.AddListener([&] { ++setOff; });
  handle->PerformAction(p1);
  EXPECT_FALSE(players->player1Data.controller->enabled());
  EXPECT_FALSE(switchButton->interactable());
  EXPECT_EQ(p1->transform()->parent(), handle->playerTransformPosition.Get());
  RunFor(1.05);
  ASSERT_TRUE(handle->_isTowerLightControllerEnable);
  ExpectNear(p1->transform()->position(), {1.f, 0.f, 2.f});
  Hold(p1, "V", 1.f);
  RunFor(1.0);
  // One second at 20 degrees a second takes z from 0 to -20, which the Euler angle reports as 360
  // - 20 = 340.
  const float z = handle->craneMidArea->localEulerAngles().z;
  EXPECT_NEAR(z, 340.f, 0.01f) << "turned about -Z, 20 a second at full deflection";
  Press();
  EXPECT_EQ(setOff, 0) << "the press only releases";
  EXPECT_FALSE(handle->_isTowerLightControllerEnable);
  EXPECT_EQ(p1->transform()->parent(), nullptr);
  EXPECT_TRUE(players->player1Data.controller->enabled());
  EXPECT_TRUE(switchButton->interactable());
}

TEST_F(TowerTest, LettingGoStopsTheTurnAtOnceWhileTheAnimatorValueEases) {
  handle->SetEnabled(true);
  handle->PerformAction(p1);
  RunFor(1.05);
  ASSERT_TRUE(handle->_isTowerLightControllerEnable);
  Hold(p1, "V", 1.f);
  RunFor(0.5);
  EXPECT_TRUE(Sounds("crane_rotate")) << "full deflection turns with its sound";
  EXPECT_FLOAT_EQ(handle->iVertical, 1.f);
  Hold(p1, "V", 0.f);
  // Read after the stick is released but before the next frame, so even one more frame of turning
  // would show as a difference.
  const float before = handle->craneMidArea->localEulerAngles().z;
  Step();
  EXPECT_FLOAT_EQ(handle->craneMidArea->localEulerAngles().z, before) << "the turn reads the raw value";
  EXPECT_FALSE(Sounds("crane_rotate"));
  const float eased = handle->iVertical;
  // At 10 a second the value needs 0.1 s to fall from 1 to 0. It is therefore still above zero
  // here, and the further 0.1 s below is enough to finish it.
  RunFor(0.05);
  EXPECT_GT(handle->iVertical, 0.f) << "10 a second towards the stick";
  EXPECT_LT(handle->iVertical, eased);
  RunFor(0.1);
  EXPECT_FLOAT_EQ(handle->iVertical, 0.f);
  EXPECT_FLOAT_EQ(handle->craneMidArea->localEulerAngles().z, before);
}

class DoorTest : public TowerTest {
 protected:
  // The door gets the same tower and handle as the base fixture, so opening it acts on a hold
  // started through that handle. The light carries the layer the door looks for, and one frame
  // passes before a test uses the sensor.
  DoorTest() {
    auto* go = Create("Sensor");
    go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    door = go->AddComponent<LightTowerDoorOpen>();
    door->_handler = tower;
    door->towerLightControllers.emplace_back(handle);
    door->lightTower = Create("TowerTop")->transform();
    door->DoorManager = Create("Doors");
    door->_Gem = Create("Gem");
    light = Create("Light");
    light->SetLayer(LightTowerDoorOpen::kLightLayer);
    lightBox = light->AddComponent<engine::BoxCollider>();
    Step();
  }
  // Feeds the callback by hand, one call for each fixed step. It stops once the door has switched
  // its own box off, as a disabled trigger would report no further stays.
  void Stay(int steps) {
    for (int i = 0; i < steps && door->GetComponent<engine::BoxCollider>()->enabled(); ++i) door->OnTriggerStay(lightBox);
  }
  LightTowerDoorOpen* door = nullptr;
  engine::GameObject* light = nullptr;
  engine::BoxCollider* lightBox = nullptr;
};

TEST_F(DoorTest, AStayBrokenForOneStepStartsAgain) {
  // Turns 4.9 s into whole fixed steps, about 245 at 0.02 s. One such run is too short to open the
  // door, while two without a break, 9.8 s, are enough.
  const int steps = static_cast<int>(4.9f / engine::Time::fixedDeltaTime());
  Stay(steps);
  door->OnTriggerExit(lightBox);
  EXPECT_EQ(door->stayTimer, 0.f);
  // Without the reset on exit this second run would bring the timer to about 9.8 s and open the
  // door. The third run follows with no exit between, so it continues the second.
  Stay(steps);
  EXPECT_FALSE(Logged("Level Completion Door Open"));
  EXPECT_TRUE(door->GetComponent<engine::BoxCollider>()->enabled());
  Stay(steps);
  EXPECT_FALSE(door->GetComponent<engine::BoxCollider>()->enabled()) << "a full stay opens once";
  EXPECT_EQ(Milestones("Level_4_Objective_4_TowerMatch"), 1);
}

// No time passes after DoorOpen, so the release of the player, the hidden gem, the exit and the
// log must come within that one call.
TEST_F(DoorTest, TheDoorEndsARunningHoldAndAsAnInteractionPlaysTheClipAtOnce) {
  tower->canUseAsInteraction = true;
  handle->SetEnabled(true);
  handle->PerformAction(p1);
  RunFor(1.05);
  ASSERT_TRUE(handle->_isTowerLightControllerEnable);
  door->DoorOpen();
  EXPECT_EQ(p1->transform()->parent(), nullptr);
  EXPECT_TRUE(players->player1Data.controller->enabled());
  EXPECT_FALSE(handle->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_FALSE(door->_Gem->activeSelf());
  EXPECT_TRUE(exit->activeSelf()) << "no timeline to wait for";
  EXPECT_TRUE(Logged("Level Completion Door Open"));
}

// The interaction flag keeps its default here, which leaves the timeline in charge. With a length
// of 2.5 s, the check at 0.55 + 1.9 = 2.45 s falls just before its end and the one at 2.55 s just
// after, while the tower top has made its half turn by 0.55 s.
TEST_F(DoorTest, WithoutTheInteractionTheExitWaitsForTheDoorTimeline) {
  auto* cutscene = Create("DoorCutscene")->AddComponent<engine::TimelineDirector>();
  cutscene->SetDuration(2.5);
  door->cutsene = cutscene;
  door->DoorOpen();
  EXPECT_EQ(cutscene->state(), engine::PlayState::Playing);
  RunFor(0.55);
  ExpectNear(door->lightTower->localEulerAngles(), {0.f, 0.f, 180.f});
  RunFor(1.9);
  EXPECT_FALSE(exit->activeSelf()) << "the timeline still plays";
  EXPECT_FALSE(Logged("Level Completion Door Open"));
  RunFor(0.1);
  EXPECT_TRUE(exit->activeSelf());
  EXPECT_TRUE(Logged("Level Completion Door Open"));
  EXPECT_TRUE(door->_Gem->activeSelf()) << "the gem is the short sequence's";
  EXPECT_TRUE(switchButton->interactable());
}

}  // namespace
}  // namespace game
