// The statue ring puzzle: rings solved in order and locked, leaving and coming back, the fall.
#include <gtest/gtest.h>

#include "engine/tween/TweenClip.h"
#include "game/Puzzles/Light/SignPuzzleTriggerHandler.h"
#include "game/Puzzles/Light/StatuePuzzleTrigger.h"
#include "game/Puzzles/Light/StatuePuzzleTriggerHandler.h"
#include "tests/game/ringpuzzles/RingWorld.h"

namespace game {
namespace {

class StatueRingTest : public RingWorld {
 protected:
  StatueRingTest() {
    auto* go = Create("StatuePuzzle");
    go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    puzzle = go->AddComponent<StatuePuzzleTrigger>();
    puzzle->z = true;
    puzzle->_virtualCamera = Create("StatueCamera");
    puzzle->_virtualCamera->SetActive(false);
    // MakeRing returns the entry for `_circle` and hands out its sensor through the pointer, so
    // index i means the same ring in both lists.
    for (int i = 0; i < 3; ++i) puzzle->_circle.push_back(MakeRing<StatuePuzzleTriggerHandler>("Ring", &sensors[i]));
    // Each sensor is chained to the one before it. The first gets no lower ring here, which makes
    // it the one that can be solved at the start.
    sensors[1]->lowerPuzzleHandler = sensors[0];
    sensors[2]->lowerPuzzleHandler = sensors[1];
    target = Create("Target")->AddComponent<engine::BoxCollider>();
    target->SetIsTrigger(true);
    target->gameObject()->SetTag(SignPuzzleTriggerHandler::kTargetTag);
    Step();
  }
  // Calls the trigger callback directly with the tagged target, so a test passes a ring without
  // turning it or relying on a physics overlap.
  void Reach(int ring) { sensors[ring]->OnTriggerEnter(target); }

  StatuePuzzleTrigger* puzzle = nullptr;
  StatuePuzzleTriggerHandler* sensors[3] = {};
  engine::BoxCollider* target = nullptr;
};

TEST_F(StatueRingTest, ASensorWaitsForTheRingBelow) {
  Reach(1);
  EXPECT_FALSE(sensors[1]->_isTrigger) << "passed its target while the first ring is free";
  Reach(0);
  // The target is offered to the second ring again, now that the ring below has passed; the same
  // call was refused before.
  Reach(1);
  EXPECT_TRUE(sensors[0]->_isTrigger);
  EXPECT_TRUE(sensors[1]->_isTrigger);
  sensors[1]->OnTriggerEnter(Create("Untagged")->AddComponent<engine::BoxCollider>());
  EXPECT_FALSE(sensors[2]->_isTrigger);
}

TEST_F(StatueRingTest, TheCheckRunsFromTheFirstRingAndLocksTheAlignedOnes) {
  Reach(0);
  // Only the first ring has passed, so the check locks ring 0, finds ring 1 unaligned and stops
  // there. Ring 2 therefore keeps its freedom to turn.
  puzzle->CheckRotation();
  EXPECT_TRUE(puzzle->_circle[0]._isAlign);
  EXPECT_FALSE(puzzle->_circle[0]._isRotate) << "locked: the pad no longer turns it";
  EXPECT_FALSE(puzzle->_circle[1]._isAlign);
  EXPECT_TRUE(puzzle->_circle[2]._isRotate) << "the check stopped at the second ring";
}

TEST_F(StatueRingTest, LeavingAndComingBackKeepsTheRings) {
  puzzle->PerformAction(p1);
  // The collider goes off while the puzzle is in use and must come back on leaving, or the player
  // could not enter it again.
  EXPECT_FALSE(puzzle->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_FALSE(ActionShown());
  RunFor(1.05);
  ASSERT_TRUE(ActionShown());
  // A ring is solved before leaving, so that there is progress to lose on the way out and back in.
  Reach(0);
  Step();
  Press();
  Step();
  EXPECT_FALSE(puzzle->_virtualCamera->activeSelf());
  EXPECT_TRUE(puzzle->GetComponent<engine::BoxCollider>()->enabled()) << "it can be entered again";
  EXPECT_FALSE(ActionShown());
  puzzle->PerformAction(p1);
  RunFor(1.05);
  EXPECT_TRUE(puzzle->_circle[0]._isAlign);
  // The pad's entry is checked as well as the puzzle's own: if it came back unlocked, the solved
  // ring could be turned again.
  EXPECT_FALSE(pad->SignPuzzleMeshProperties[0]._isRotate);
}

TEST_F(StatueRingTest, SolvedRingsFallOverTwoAndAHalfRealSecondsThenControlComesBack) {
  puzzle->PerformAction(p1);
  RunFor(1.5);
  // Order matters, since a sensor refuses its target until the ring below has passed: going from 2
  // down to 0 would solve ring 0 alone.
  for (int i = 0; i < 3; ++i) Reach(i);
  Step();
  ASSERT_TRUE(puzzle->_isPuzzleComplete);
  EXPECT_TRUE(Logged("Puzzle Complete"));
  EXPECT_EQ(screen->currentStateName, GameplayUIEnum::PlaycutSceneUI);
  // The two runs bracket the 2.5 s: at about 2.4 s the camera must still be on, at about 2.6 s it
  // must be off and the cutscene screen gone.
  RunFor(2.4);
  EXPECT_TRUE(puzzle->_virtualCamera->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(puzzle->_virtualCamera->activeSelf());
  EXPECT_NE(screen->currentStateName, GameplayUIEnum::PlaycutSceneUI);
}

TEST_F(StatueRingTest, AnAlignedRingBringsItsPiecesOntoTheStatue) {
  auto* carrier = Create("Carrier");
  auto* clip = carrier->AddComponent<engine::TweenClip>();
  clip->id = "Action";
  clip->kind = engine::TweenClipKind::LocalMove;
  clip->endValue = engine::Vector3(0, 2, 0);
  clip->duration = 0.5f;
  // Without auto-play the clip does not move by itself, which leaves its start to the sensor.
  clip->autoPlay = false;
  auto* statue = Create("Statue");
  auto* piece = Create("Piece");
  piece->transform()->SetPosition(engine::Vector3(1, 0, 0));
  sensors[0]->parentTransform = clip;
  sensors[0]->mainModel = statue->transform();
  sensors[0]->ChildObject = {piece->transform()};
  Reach(0);
  // The piece changes parent twice: under the clip's object as soon as the ring passes, so that
  // the move carries it, then under the statue once the move is over.
  EXPECT_EQ(piece->transform()->parent(), carrier->transform());
  EXPECT_TRUE(Logged("A1"));
  EXPECT_FALSE(sensors[0]->GetComponent<engine::BoxCollider>()->enabled());
  // Twice the clip's 0.5 s, which leaves room for the move to end and the piece to be handed over.
  RunFor(1.0);
  EXPECT_EQ(piece->transform()->parent(), statue->transform());
  EXPECT_TRUE(Logged("A2"));
}

}  // namespace
}  // namespace game
