// The memory bridge with its spears, and the tilt maze.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/Gameplay/UI/UIBaseState.h"
#include "game/Puzzles/Mechanical/BallTriggerInHole.h"
#include "game/Puzzles/Mechanical/MazeIKPointDiscover.h"
#include "game/Puzzles/Mechanical/MemoryPuzzleBridgeTrigger.h"
#include "game/Puzzles/Mechanical/MemoryPuzzleManager.h"
#include "game/Puzzles/Mechanical/SpearHandler.h"
#include "game/Puzzles/Mechanical/SpearTriggerHandler.h"
#include "game/Puzzles/Mechanical/TiltMazePuzzle.h"
#include "game/Puzzles/PuzzleSteps.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace game {
namespace {

using engine::Vector3;

// Sets up two puzzles and drives them through their trigger handlers: a tile bridge guarded by
// spears, and a board tilted by the device's acceleration. On the bridge, tiles report to a shared
// manager, which counts players on safe tiles, raises the next group at two and fires the spears
// for a wrong tile. For the maze, two handle points must both be held before the board is enabled,
// and a ball in the hole ends it. Several waits run with time scale 0, to tell delays on real time
// from those on game time.
class MemoryTest : public PuzzleWorld {
 protected:
  MemoryTest() {
    stage = Create("Stage")->AddComponent<MemoryPuzzleManager>();
    stage->_nextBridgeGroup = Create("NextGroup");
    // Hidden first, so that being active later shows the manager raised it.
    stage->_nextBridgeGroup->SetActive(false);
    auto* holder = Create("Spears");
    auto* group = holder->AddComponent<SpearHandler>();
    for (int i = 0; i < 2; ++i) {
      auto* spear = Create("Spear", holder->transform());
      spear->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
      spears.push_back(spear->AddComponent<SpearTriggerHandler>());
      // The place a spear returns to: a hit hangs it under the player's spine, and the reset must
      // bring it back here.
      spears.back()->_spearParent = holder->transform();
      group->_spears.emplace_back(spear);
    }
    stage->SpearsHolder.emplace_back(holder);
    safeA = MakeTile("SafeA", true);
    safeB = MakeTile("SafeB", true);
    wrong = MakeTile("Wrong", false);
  }

  // The flag alone makes a tile safe or wrong; all tiles share one manager, so the count and the
  // spears are common to them.
  MemoryPuzzleBridgeTrigger* MakeTile(const char* name, bool safe) {
    auto* go = Create(name);
    auto* tile = go->AddComponent<MemoryPuzzleBridgeTrigger>();
    tile->_isCorrectWay = safe;
    tile->memoryPuzzleManager = stage;
    tile->_correctWayParticle = go->AddComponent<engine::ParticleSystem>();
    return tile;
  }
  float Height(int i) const { return spears[i]->transform()->localPosition().y; }

  MemoryPuzzleManager* stage = nullptr;
  std::vector<SpearTriggerHandler*> spears;
  MemoryPuzzleBridgeTrigger *safeA = nullptr, *safeB = nullptr, *wrong = nullptr;
};

TEST_F(MemoryTest, OneTileCountsOnceAndBothPlayersSafeRaiseTheNextGroup) {
  safeA->PerformAction(p1);
  // The count is read only after a couple of steps, which gives the manager time to take in the
  // entry.
  Step(2);
  safeA->PerformAction(p2);
  Step(2);
  EXPECT_EQ(stage->countIndex, 1) << "the second player on the same tile changes nothing";
  EXPECT_FALSE(stage->_nextBridgeGroup->activeSelf());
  // Only the player the tile has counted may lower the count on leaving, so it stays at 1.
  safeA->PerformActionOnExit(p2);  // not the one counted
  EXPECT_EQ(stage->countIndex, 1);
  safeB->PerformAction(p2);
  Step(2);
  EXPECT_EQ(stage->countIndex, 2);
  EXPECT_TRUE(stage->_nextbridgeEnable);
  EXPECT_TRUE(stage->_nextBridgeGroup->activeSelf());
  // The count falls back from 2 to 1, but the raising is one-way.
  safeB->PerformActionOnExit(p2);
  EXPECT_EQ(stage->countIndex, 1);
  EXPECT_TRUE(stage->_nextBridgeGroup->activeSelf()) << "a raised group stays";
}

TEST_F(MemoryTest, AWrongTileFiresEverySpearAndTheyResetTwoSecondsLater) {
  safeA->PerformAction(p1);
  wrong->PerformAction(p2);
  Step(2);
  EXPECT_EQ(stage->countIndex, 1);
  // Enough for the full rise to a local height of 23.5. The next wait brings the total to 2.1 s,
  // past the reset that puts the spears back at 0.2.
  RunFor(0.6);
  EXPECT_NEAR(Height(0), 23.5f, 1e-3f);
  EXPECT_NEAR(Height(1), 23.5f, 1e-3f);
  RunFor(1.5);
  EXPECT_NEAR(Height(0), 0.2f, 1e-3f);
  wrong->PerformAction(p2);
  RunFor(0.6);
  EXPECT_NEAR(Height(1), 23.5f, 1e-3f) << "fires again on every entry";
}

TEST_F(MemoryTest, TheGlowPausesOneRealSecondAfterTheStepAndPlaysAgainOnLeaving) {
  // With game time stopped, only a delay on real time can pause the glow.
  engine::Time::SetTimeScale(0.f);
  safeA->PerformAction(p1);
  Step(2);
  ASSERT_TRUE(safeA->_correctWayParticle->isPlaying());
  RunFor(1.05);
  EXPECT_TRUE(safeA->_correctWayParticle->isPaused());
  safeA->PerformActionOnExit(p1);
  EXPECT_TRUE(safeA->_correctWayParticle->isPlaying());
  EXPECT_FALSE(safeA->_isPlayingCorrectWayParticle);
}

TEST_F(MemoryTest, AStageWithoutANextGroupStillCountsItRaised) {
  // An empty reference: the flag must still be set at two players, with no group to switch on.
  stage->_nextBridgeGroup = {};
  safeA->PerformAction(p1);
  safeB->PerformAction(p2);
  Step(2);
  EXPECT_TRUE(stage->_nextbridgeEnable);
  EXPECT_EQ(stage->countIndex, 2);
}

TEST_F(MemoryTest, ASpearStopsInAPlayerAndComesBackTwoSecondsLater) {
  p1->SetTag("Player");
  auto* spine = Create("Spine", p1->transform());
  h1->spineTransform = spine->transform();
  spears[0]->launchSpear();
  // Puts the spear in mid-flight, so the contact below has to stop its movement as well as attach
  // it.
  RunFor(0.2);
  spears[0]->OnTriggerEnter(p1->AddComponent<engine::BoxCollider>());
  RunFor(0.05);
  // Under the spine the spear moves with the player, and its collider is off so that it causes no
  // further contacts while stuck.
  EXPECT_EQ(spears[0]->transform()->parent(), spine->transform());
  EXPECT_FALSE(spears[0]->GetComponent<engine::BoxCollider>()->enabled());
  RunFor(2.0);
  EXPECT_EQ(spears[0]->transform()->parent(), spears[0]->_spearParent.Get());
  EXPECT_TRUE(spears[0]->GetComponent<engine::BoxCollider>()->enabled());
}

// Builds a board with a ball whose gravity is off, so its speed is what the test sets. The maze
// script starts disabled, since enabling it is part of what the tests check.
class MazeTest : public PuzzleWorld {
 protected:
  MazeTest() {
    auto* board = Create("Board");
    auto* ballObject = Create("Ball", board->transform());
    ballObject->transform()->SetPosition({0.f, 1.f, 0.f});
    ballObject->AddComponent<engine::SphereCollider>();
    ball = ballObject->AddComponent<engine::Rigidbody>();
    ball->SetUseGravity(false);
    maze = board->AddComponent<TiltMazePuzzle>();
    maze->speed = 10.f;
    maze->rb = ball;
    maze->ball = ballObject->transform();
    maze->resetBallPos = Create("ResetSpot")->transform();
    maze->resetBallPos->SetPosition({3.f, 1.f, 3.f});
    source = board->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::Create("rolling", 1.f));
    // Looping keeps the one-second clip going, so silence means that the script has stopped it.
    source->SetLoop(true);
    maze->SetEnabled(false);
    Step();
  }
  Vector3 Tilt() const { return maze->transform()->localEulerAngles(); }

  engine::Rigidbody* ball = nullptr;
  TiltMazePuzzle* maze = nullptr;
  engine::AudioSource* source = nullptr;
};

TEST_F(MazeTest, SmallAccelerationKeepsTheBoardAndABigOneTiltsBothAxes) {
  maze->SetEnabled(true);
  engine::Input::SetAcceleration({0.05f, 0.08f, 0.f});
  Step(3);
  EXPECT_NEAR(engine::Vec3::Magnitude(Tilt()), 0.f, 1e-3f);
  // x keeps the 0.05 that did nothing before. Now that y is large enough, both axes apply: 0.2 *
  // 10 = 2 degrees about x, and -0.05 * 10 = -0.5 about z, read back as 359.5.
  engine::Input::SetAcceleration({0.05f, 0.2f, 0.f});
  Step(3);
  Vector3 e = Tilt();
  EXPECT_NEAR(e.x, 2.f, 1e-3f);   // y * speed
  EXPECT_NEAR(e.z, 359.5f, 1e-3f);  // -x * speed
  engine::Input::SetAcceleration({0.f, 0.f, 0.f});
  Step(3);
  EXPECT_NEAR(Tilt().x, 2.f, 1e-3f) << "the board keeps its last tilt";
}

TEST_F(MazeTest, TheRollingPitchFollowsTheBallSpeedBetweenItsBounds) {
  struct Case {
    float speed, pitch;
  };
  // The rows fit a tenth of the speed held between 0.5 and 2: 2 would give 0.2 and is raised to
  // 0.5, 7 gives 0.7, and 30 would give 3 and is held at 2.
  for (Case c : {Case{2.f, 0.5f}, Case{7.f, 0.7f}, Case{30.f, 2.f}}) EXPECT_FLOAT_EQ(maze->PitchFor(c.speed), c.pitch);
  maze->SetEnabled(true);
  ball->SetVelocity({7.f, 0.f, 0.f});
  Step();
  EXPECT_TRUE(source->isPlaying());
  ball->SetVelocity({0.f, 0.f, 0.f});
  Step(2);
  EXPECT_FALSE(source->isPlaying());
}

// Adds the goal hole and two handle points that share one maze and one camera. The hole also lists
// the points and the stairs, and the reset button starts hidden because the maze has to show it.
class MazeHoldTest : public MazeTest {
 protected:
  MazeHoldTest() {
    hole = Create("Hole")->AddComponent<BallTriggerInHole>();
    hole->tiltPuzzle = maze;
    hole->mazeViewCamera = Create("MazeView");
    hole->mazeViewCamera->SetActive(false);
    hole->mazePuzzleStairs = Create("Stairs");
    for (const char* name : {"LeftHold", "RightHold"}) {
      auto* point = Create(name)->AddComponent<MazeIKPointDiscover>();
      point->tiltPuzzleScript = maze;
      point->mazeCam = hole->mazeViewCamera;
      point->playerTransformPosition = Create("Stand")->transform();
      points.push_back(point);
      hole->mazeIKPointDiscovers.emplace_back(point);
    }
    auto* cutscene = Create("Cutscene")->AddComponent<CutsceneUI>();
    cutscene->_resetButton = Create("Reset", cutscene->transform())->AddComponent<engine::Button>();
    cutscene->_resetButton->gameObject()->SetActive(false);
    screen->cutscenePanel = cutscene;
    Step();
  }
  BallTriggerInHole* hole = nullptr;
  std::vector<MazeIKPointDiscover*> points;
};

TEST_F(MazeHoldTest, TheFirstToHoldHandsOverAndBothHoldingStartTheMaze) {
  points[0]->PerformAction(p1);
  // The counter is static, one number for both points, so this relies on it standing at 0 when the
  // test begins.
  EXPECT_EQ(MazeIKPointDiscover::checkerCount, 1);
  EXPECT_FALSE(switchButton->interactable());
  // The handover takes about a second. The second player's hold needs the same wait before the
  // maze is enabled.
  RunFor(1.05);
  EXPECT_TRUE(PuzzleSteps::IsControlled(p2)) << "control passed to the other";
  points[1]->PerformAction(p2);
  RunFor(1.05);
  EXPECT_TRUE(maze->enabled());
  EXPECT_TRUE(hole->mazeViewCamera->activeSelf());
  engine::Button* reset = screen->cutscenePanel->_resetButton.Get();
  ASSERT_TRUE(reset->gameObject()->activeSelf());
  EXPECT_FALSE(switchButton->interactable()) << "until the ball is in";

  engine::Input::SetAcceleration({0.f, 0.3f, 0.f});
  Step(2);
  // Taken after the board has tilted by 0.3 * 10 = 3 degrees, so the last check can tell a kept
  // tilt from a levelled board.
  Vector3 tilt = Tilt();
  // Moves the ball well away from the reset spot at (3, 1, 3), so the button has something to
  // undo.
  maze->ball->SetPosition({-2.f, 1.f, -2.f});
  reset->onClick.Invoke();
  EXPECT_NEAR(engine::Vec3::Distance(maze->ball->position(), {3.f, 1.f, 3.f}), 0.f, 1e-4f);
  EXPECT_NEAR(engine::Vec3::Distance(Tilt(), tilt), 0.f, 1e-4f);
}

TEST_F(MazeHoldTest, TheGoalEndsOnRealTimeAndRaisesTheStairs) {
  maze->SetEnabled(true);
  // The ending has to come although game time stands still; it also sets the scale back to 1,
  // without which the stairs could not rise.
  engine::Time::SetTimeScale(0.f);
  hole->PerformAction(maze->ball->gameObject());
  EXPECT_FALSE(maze->ball->gameObject()->activeSelf());
  EXPECT_FALSE(maze->enabled());
  EXPECT_TRUE(switchButton->interactable());
  RunFor(8.6);
  EXPECT_FALSE(hole->mazeViewCamera->activeSelf());
  EXPECT_EQ(Milestones("Level_4_Objective_3_MazePuzzle"), 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f) << "the controls came back";
  RunFor(5.1);  // the stairs' tween runs on game time
  EXPECT_NEAR(hole->mazePuzzleStairs->transform()->localPosition().y, BallTriggerInHole::kStairsHeight, 1e-3f);
}

TEST_F(MazeHoldTest, LeavingAHandlePointLowersTheCountAndHidingOneSendsNoExit) {
  points[0]->PerformAction(p1);
  points[0]->PerformActionOnExit(p1);
  // Entry and exit cancel out, so the second half starts again from 0.
  EXPECT_EQ(MazeIKPointDiscover::checkerCount, 0);
  points[1]->PerformAction(p2);
  RunFor(1.6);
  EXPECT_FALSE(points[1]->gameObject()->activeSelf());
  // The hidden point keeps its hold counted: an exit sent on hiding would have brought the count
  // down to 0.
  EXPECT_EQ(MazeIKPointDiscover::checkerCount, 1);
}

}  // namespace
}  // namespace game
