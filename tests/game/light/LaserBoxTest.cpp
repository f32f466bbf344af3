// The laser box chain (source, boxes, goal, button) and the pushing grid.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/Puzzles/Light/BoxDirectionPoint.h"
#include "game/Puzzles/Light/FinalLightSource.h"
#include "game/Puzzles/Light/InitialLightSource.h"
#include "game/Puzzles/Light/LightActivatorTrigger.h"
#include "game/Puzzles/Light/LightEmissionBoxHandler.h"
#include "game/Puzzles/Light/LightEmissionBoxPushingTrigger.h"
#include "game/Puzzles/Light/LightRedirector.h"
#include "tests/game/light/LightWorld.h"

namespace game {
namespace {

// Provides a light source at the origin shining along positive z, and a helper for boxes that
// catch the beam and send it on from their exit point. The beams are read back from the line
// renderers.
class ChainTest : public LightWorld {
 protected:
  ChainTest() {
    auto* go = Create("Source");
    source = go->AddComponent<InitialLightSource>();
    source->lightBeam = go->AddComponent<engine::LineRenderer>();
  }

  // A unit box at `at` whose exit point stands `out` from its centre, facing `yaw`.
  LightRedirector* Box(const engine::Vector3& at, const engine::Vector3& out, float yaw) {
    auto* go = Create("Prism");
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider>();
    auto* box = go->AddComponent<LightRedirector>();
    box->lightBeam = go->AddComponent<engine::LineRenderer>();
    // Off at first, so an enabled beam shows that light has reached this box.
    box->lightBeam->SetEnabled(false);
    auto* exitPoint = Create("Exit", go->transform());
    // The exit is placed in world space. With an offset of 0.6 it stands 0.1 outside the face of a
    // unit box, whose half width is 0.5, so the outgoing beam starts clear of its own collider.
    exitPoint->transform()->SetPosition(at + out);
    exitPoint->transform()->SetEulerAngles({0.f, yaw, 0.f});
    box->nextPoint = exitPoint->transform();
    return box;
  }

  InitialLightSource* source = nullptr;
};

TEST_F(ChainTest, ASourceWithNothingAheadDrawsTenUnitsForItsDuration) {
  source->StartLightEmission(3.f);
  Step();
  ASSERT_EQ(source->lightBeam->positionCount(), 2);
  ExpectNear(source->lightBeam->GetPosition(1), {0.f, 0.f, 10.f});
  // Still lit shortly before the 3 s are over; the next 0.2 s take it past them, and the line must
  // go off together with the flag.
  RunFor(2.9);
  EXPECT_TRUE(source->isEmitting);
  RunFor(0.2);
  EXPECT_FALSE(source->isEmitting);
  EXPECT_FALSE(source->lightBeam->enabled());
}

TEST_F(ChainTest, LinksEndAtTheTargetsXAndZAtTheHeightStruckAndALoneBoxDrawsFifteen) {
  auto* box = Box({0.f, 0.5f, 5.f}, {0.6f, 0.f, 0.f}, 90.f);
  source->transform()->SetPosition({0.f, 0.2f, 0.f});
  source->StartLightEmission(3.f);
  Step();
  EXPECT_EQ(source->_nextPrismBeam.Get(), box);
  ExpectNear(source->lightBeam->GetPosition(1), {0.f, 0.5f, 5.f});
  EXPECT_TRUE(box->lightBeam->enabled());
  // The exit stands at x 0.6 and yaw 90 points along positive x, so an outgoing beam that meets
  // nothing ends 15 units on, at 15.6.
  ExpectNear(box->lightBeam->GetPosition(1), {0.6f + 15.f, 0.5f, 5.f});
}

TEST_F(ChainTest, TheGoalOpensTheExitSixPointSixFiveSecondsAfterTheFirstArrivalOnce) {
  // The beam runs along z to the box at z 5, turns to positive x there and meets the goal at x 6.
  Box({0.f, 0.f, 5.f}, {0.6f, 0.f, 0.f}, 90.f);
  auto* goalObject = Wall({6.f, 0.f, 5.f}, {1.f, 1.f, 1.f}, "", 0.f, "Goal");
  auto* goal = goalObject->AddComponent<FinalLightSource>();
  goal->_vCamera = Create("GoalCam");
  goal->_vCamera->SetActive(false);
  source->StartLightEmission(3.f);
  RunFor(6.6);
  EXPECT_FALSE(exit->activeSelf());
  RunFor(0.1);
  EXPECT_TRUE(exit->activeSelf());
  EXPECT_EQ(Milestones("Level_4_Objective_4_LaserBoxPuzzle"), 1);
  source->StartLightEmission(3.f);
  // Longer than the 6.65 s sequence, so a second one started by the new light would have reported
  // its milestone by now.
  RunFor(7.0);
  EXPECT_EQ(Milestones("Level_4_Objective_4_LaserBoxPuzzle"), 1) << "later arrivals start nothing";
}

TEST_F(ChainTest, AChainThatLoopsBackEndsAtTheHitAndSwitchesOffOnce) {
  // A sends the beam on to B, B sends it straight back into A.
  auto* a = Box({0.f, 0.f, 5.f}, {0.f, 0.f, 0.6f}, 0.f);
  // Yaw 180 with the exit on the near side sends the beam back along negative z. It stops at z
  // 5.5, the face of the unit box centred at 5, and no link back to that box is stored.
  auto* b = Box({0.f, 0.f, 10.f}, {0.f, 0.f, -0.6f}, 180.f);
  source->StartLightEmission(1.f);
  Step();
  EXPECT_EQ(a->_nextPrismBeam.Get(), b);
  EXPECT_FALSE(b->_nextPrismBeam) << "the looping link ends at its hit";
  ExpectNear(b->lightBeam->GetPosition(1), {0.f, 0.f, 5.5f});
  RunFor(1.1);
  EXPECT_FALSE(a->lightBeam->enabled());
  EXPECT_FALSE(b->lightBeam->enabled());
  // A loop left in the links by hand is walked once, not for ever.
  b->_nextPrismBeam = a;
  a->_nextPrismBeam = b;
  // With each box naming the other as its next, this call returns only if the walk stops at a box
  // it has already visited. The cleared link shows that the chain was taken apart.
  a->DisableChain();
  EXPECT_FALSE(a->_nextPrismBeam);
}

TEST_F(ChainTest, TheButtonsShotEndsASecondAfterTheLightAndLeavingKeepsTheLight) {
  auto* button = Create("Button")->AddComponent<LightActivatorTrigger>();
  button->lightSource = source;
  button->virtual_cam = Create("ButtonCam");
  button->virtual_cam->SetActive(false);
  button->PerformAction(p1);
  EXPECT_TRUE(button->virtual_cam->activeSelf());
  button->PerformActionOnExit(p1);
  // The light is still on at 2.9 s although the player has left. The camera is on at 3.9 s and off
  // at 4.1 s, one second after the 3 s of light.
  RunFor(2.9);
  EXPECT_TRUE(source->isEmitting) << "leaving the button lets the light run";
  RunFor(1.0);
  EXPECT_TRUE(button->virtual_cam->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(button->virtual_cam->activeSelf());
}

// Sets a box on a cell with two neighbours, one ahead at z 2 and one to the right at x 2, and a
// push side that allows both directions. The tests then choose the outcome by marking neighbours
// as taken.
class GridPushTest : public LightWorld {
 protected:
  GridPushTest() {
    box = Create("Box");
    box->SetTag("Box");
    box->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
    box->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    handler = box->AddComponent<LightEmissionBoxHandler>();
    here = Cell({0.f, 0.f, 0.f});
    ahead = Cell({0.f, 0.f, 2.f});
    right = Cell({2.f, 0.f, 0.f});
    here->direction.Forward = true;
    here->direction.ForwardPoint = ahead->transform();
    here->direction.Right = true;
    here->direction.RightPoint = right->transform();
    push = Create("PushSide")->AddComponent<LightEmissionBoxPushingTrigger>();
    push->lightEmissionBoxHandler = handler;
    push->directionPoint.Forward = true;
    push->directionPoint.Right = true;
    // Gives physics time to report the box inside its cell, which is how the handler learns the
    // neighbouring points. Without this wait a push would have no target.
    RunFor(0.1);
  }
  BoxDirectionPoint* Cell(const engine::Vector3& at) {
    auto* go = Create("Cell");
    go->transform()->SetPosition(at);
    auto* volume = go->AddComponent<engine::BoxCollider>();
    volume->SetIsTrigger(true);
    // Cell centres are 2 apart and each volume is 1.6 wide, which leaves a gap of 0.4. The 0.8
    // wide box at rest therefore touches one cell only.
    volume->SetSize({1.6f, 1.f, 1.6f});
    return go->AddComponent<BoxDirectionPoint>();
  }

  engine::GameObject* box = nullptr;
  LightEmissionBoxHandler* handler = nullptr;
  BoxDirectionPoint *here = nullptr, *ahead = nullptr, *right = nullptr;
  LightEmissionBoxPushingTrigger* push = nullptr;
};

TEST_F(GridPushTest, WithTheForwardCellTakenTheBoxMovesRight) {
  ASSERT_EQ(handler->directionTransform.ForwardTransform.Get(), ahead->transform());
  // In this flag true means that the cell is taken and false that a box can be pushed into it.
  ahead->isAreaFree = true;  // another box stands there
  push->PerformAction(p1);
  EXPECT_FALSE(players->player1Data.input->horizontalInput().useInput);
  // The move is finished by 1.6 s, but the player's horizontal input stays locked until the full 2
  // s have passed.
  RunFor(1.6);
  ExpectNear(box->transform()->position(), {2.f, 0.f, 0.f});
  RunFor(0.5);
  EXPECT_TRUE(players->player1Data.input->horizontalInput().useInput) << "every push takes 2 s";
}

TEST_F(GridPushTest, NoFreeCellIsARefusedPush) {
  ahead->isAreaFree = true;
  right->isAreaFree = true;
  push->PerformAction(p1);
  // A refused push locks the input just as long as a real one: still off at 1.9 s, back on at 2.1
  // s, with the box left where it was.
  RunFor(1.9);
  EXPECT_TRUE(Logged("Null Object"));
  ExpectNear(box->transform()->position(), {0.f, 0.f, 0.f});
  EXPECT_FALSE(players->player1Data.input->horizontalInput().useInput);
  RunFor(0.2);
  EXPECT_TRUE(players->player1Data.input->horizontalInput().useInput);
}

}  // namespace
}  // namespace game
