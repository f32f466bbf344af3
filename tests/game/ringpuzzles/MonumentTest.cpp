// Monument handles: statues turned while the stick is held, judged against their targets; the
// monument's completion releases the holder and opens the exit.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/Puzzles/Light/MonumentAlignHandler.h"
#include "game/Puzzles/Light/StatueHandleController.h"
#include "tests/game/ringpuzzles/RingWorld.h"

namespace game {
namespace {

// A handle with one lever and one statue is wired to a monument, and the tests hold the stick for
// a player and let simulated time turn the statue. TakeHold has to come first, because the stick
// counts only once the handle is held. The handle's entry then records whether its statue is on
// target, and the monument completes from those records. One plain test checks the signed-angle
// arithmetic without this world.
class MonumentTest : public RingWorld {
 protected:
  MonumentTest() {
    monument = Create("Monument")->AddComponent<MonumentAlignHandler>();
    auto* go = Create("Handle");
    box = go->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    handle = go->AddComponent<StatueHandleController>();
    handle->inputAction = TriggerAction::GetButtonDown;
    handle->playerSelection = PlayerPerformTriggerAction::Both;
    handle->statueObject = Create("Lever");
    handle->monumentAlignHandler = monument;
    statue = Create("Statue");
    StatueRotatorData d;
    d.TargetObject = statue;
    d.RotationDirection = game::RotationDirection::Up;
    // At 30 degrees a second and full deflection, the statue comes within 10 of its 90 degree
    // target at 80, after about 2.7 s.
    d.RotationSpeed = 30.f;
    d.TargetRotationValue = 90.f;
    d.ThresholdRange = 10.f;
    // The local d only fills the list, so tests read HasReachedTarget through the handle's own
    // entry.
    handle->rotatableObjects = {d};
    monument->statueHandles = {handle};
    Step();
  }

  // Brings the player to the holding state: control first, then the trigger contact, then the
  // button. The push is expected to be enabled within 0.85 s of the press, and callers move the
  // stick only after that.
  void TakeHold(engine::GameObject* player, TriggerHandler* h) {
    Control(player);
    h->OnTriggerEnter(box);
    Press();
    RunFor(0.85);
    ASSERT_TRUE(handle->isPushingObjectEnabled);
  }

  MonumentAlignHandler* monument = nullptr;
  StatueHandleController* handle = nullptr;
  engine::BoxCollider* box = nullptr;
  engine::GameObject* statue = nullptr;
};

TEST(StatueAngles, AStatueIsJudgedOnItsSignedAngleWithoutWrapping) {
  struct Case {
    float angle, target, tolerance;
    bool reached;
  } cases[] = {
      {350, -10, 10, true},   // 350 reads as -10
      {-175, 170, 10, false},  // 185 apart as numbers
      {181, -179, 1, true},
      {10, 25, 10, false},
  };
  // Signed brings an angle into the half-turn range before a plain subtraction: 181 becomes -179
  // and matches its target exactly, while 10 against 25 differs by 15 and misses a tolerance of
  // 10.
  for (const Case& c : cases)
    EXPECT_EQ(std::fabs(StatueRotatorData::Signed(c.angle) - c.target) <= c.tolerance, c.reached)
        << c.angle << " against " << c.target;
}

TEST_F(MonumentTest, HoldingTheStickTurnsTheStatueAndLeansTheHandleFullyBeyondATenth) {
  TakeHold(p1, h1);
  Hold(p1, "V", 0.5f);
  RunFor(1.0);
  // 30 degrees a second times 0.5 deflection over 1 s gives 15.
  EXPECT_NEAR(statue->transform()->localEulerAngles().y, 15.f, 1.5f) << "half speed at half deflection";
  float lean = 0;
  engine::Vector3 axis;
  engine::Quat::ToAngleAxis(handle->statueObject->transform()->rotation(), lean, axis);
  EXPECT_GT(lean, 20.f) << "it leans towards the full angle, past what half of it would give";
  EXPECT_FALSE(handle->rotatableObjects[0].HasReachedTarget);
  Hold(p1, "V", 1.f);
  // Full deflection adds 2.5 x 30 = 75 degrees to the first 15.
  RunFor(2.5);  // to about 90
  EXPECT_TRUE(handle->rotatableObjects[0].HasReachedTarget);
}

TEST_F(MonumentTest, TheHoldersPushFollowsTheStickSoItsSoundPlaysAtFullDeflection) {
  TakeHold(p1, h1);
  Hold(p1, "V", 1.f);
  RunFor(0.5);
  EXPECT_FLOAT_EQ(handle->smoothedVerticalInput, 1.f);
  EXPECT_TRUE(Sounds("crane_rotate"));
  Hold(p1, "V", 0.f);
  RunFor(0.5);
  EXPECT_FLOAT_EQ(handle->smoothedVerticalInput, 0.f);
  EXPECT_FALSE(Sounds("crane_rotate"));
}

TEST_F(MonumentTest, CompletionReleasesPlayerTwoWhenHeHoldsAndOpensTheExit) {
  TakeHold(p2, h2);
  Hold(p2, "V", 1.f);
  // The limit of 5 s leaves room beyond the roughly 2.7 s of turning needed to come within range.
  RunUntil([&] { return monument->puzzleCompleted; }, 5.0);
  ASSERT_TRUE(monument->puzzleCompleted);
  Hold(p2, "V", 0.f);
  EXPECT_TRUE(Logged("Puzzle Completed!"));
  Step();
  EXPECT_FALSE(handle->isPushingObjectEnabled);
  EXPECT_TRUE(players->player2Data.controller->enabled()) << "the holder is given back";
  // The waits add up to 5.8 s, with 0.1 s on top for frame rounding.
  RunFor(1.3 + 1.0 + 0.5 + 1.0 + 2.0 + 0.1);
  // The statue may count as reached up to 10 degrees away, so a tolerance of 0.1 shows that the
  // ending also brings it onto the target itself.
  EXPECT_NEAR(StatueRotatorData::Signed(statue->transform()->localEulerAngles().y), 90.f, 0.1f) << "exactly on target";
  EXPECT_TRUE(exit->activeSelf());
  EXPECT_FALSE(monument->currentStatueHandleController);
}

TEST_F(MonumentTest, AnEntryWithoutAStatueNeverLetsTheMonumentComplete) {
  handle->rotatableObjects.push_back(StatueRotatorData{});
  // The real entry is marked as reached, which leaves the entry without a statue as the one thing
  // holding completion back.
  handle->rotatableObjects[0].HasReachedTarget = true;
  RunFor(0.5);
  EXPECT_FALSE(monument->puzzleCompleted);
  monument->statueHandles.clear();
  Step();
  EXPECT_TRUE(monument->puzzleCompleted) << "no handles count as aligned";
}

}  // namespace
}  // namespace game
