// The lock-pick riddle: taps against the swinging pointer, the count and its reset, and the end.
#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/input/Input.h"
#include "game/Puzzles/Mechanical/RiddleTrigger.h"
#include "game/Puzzles/Mechanical/TrigGreen.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace game {
namespace {

// Plays a lock-pick riddle by injecting touches and setting by hand whether the pointer is inside
// the green zone. The fixture builds the riddle switched off; Open lets the trigger switch it on,
// and the following step starts the zone. A tap then either raises the zone's counter, resets it
// or changes nothing, depending on the flag and on whether the pointer moves. The tests follow
// that counter through the lock's animator, the sounds and the pointer's speed to the end, where
// the camera returns. Open must come before the first tap.
class LockPickTest : public PuzzleWorld {
 protected:
  LockPickTest() {
    playerCam = Create("PlayerCam");
    riddle = Create("Riddle");
    auto* pointer = Create("Pointer", riddle->transform());
    pointer->AddComponent<engine::Animator>();
    pointerSound = pointer->AddComponent<engine::AudioSource>();
    auto* lock = Create("Lock", riddle->transform());
    lockAnimator = lock->AddComponent<engine::Animator>();
    // The zone copies its count into the integer parameter State, so the lock's animator needs a
    // controller that has it. The pointer's animator gets none, as only its speed is read.
    lockAnimator->SetController(engine::AnimatorController::FromText(
        R"({"parameters": [{"name": "State", "type": "Int"}],
            "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1}]}]})"));
    lockSound = lock->AddComponent<engine::AudioSource>();
    auto* lockpick = Create("Lockpick", riddle->transform());
    pickSound = lockpick->AddComponent<engine::AudioSource>();
    auto* cam = Create("RiddleCam", riddle->transform());
    openSound = cam->AddComponent<engine::AudioSource>();
    // The tests tell the outcome of a tap by isPlaying, so every source needs a clip it can play.
    for (auto* source : {pointerSound, lockSound, pickSound, openSound})
      source->SetClip(engine::AudioClip::Create("click", 0.1f));

    auto* zone = Create("Green", riddle->transform());
    green = zone->AddComponent<TrigGreen>();
    green->gPointer = pointer->transform();
    green->gLock = lock->transform();
    green->gLockpick = lockpick->transform();
    green->gCam = cam->transform();
    green->PointerSpeed = 1.5f;
    green->blockTime = 0.5f;

    auto* triggerObject = Create("RiddleTrigger");
    trigger = triggerObject->AddComponent<RiddleTrigger>();
    trigger->riddle = riddle;
    trigger->playerCam = playerCam;
    green->riddleTrig = trigger;
    // Switched off last, with all references set, so the zone starts only when Open switches the
    // riddle on.
    riddle->SetActive(false);
  }

  void Open() {
    trigger->PerformAction(p1);
    // Read before the step, so it records the UI state that PerformAction itself has set.
    cutsceneAtOpen = screen->currentStateName == GameplayUIEnum::PlaycutSceneUI;
    Step();  // the zone starts: it finds its animators and sources and sets the pointer going
  }
  // A tap, stepped until the frame in which the zone sees the touch begin has run.
  void Tap() {
    engine::Input::TouchDown(0, {500.f, 900.f});
    // Down and up are queued together; the loop returns right after the step whose touch phase is
    // Began, so the caller sees the state that frame left behind.
    engine::Input::TouchUp(0);
    for (int i = 0; i < 4; ++i) {
      Step();
      if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) return;
    }
    ADD_FAILURE() << "the tap never began";
  }
  // A tap with the pointer inside or outside, then the stand-still waited out.
  void GoodTap() {
    // Sets the flag directly instead of waiting for the pointer to swing in. The 0.55 s afterwards
    // outlasts the block time of 0.5 s, so the next tap meets a moving pointer.
    green->hasEntered = true;
    Tap();
    RunFor(0.55);
  }
  float PointerSpeedNow() const { return green->bAnim->speed(); }

  engine::GameObject* playerCam = nullptr;
  engine::GameObject* riddle = nullptr;
  engine::Animator* lockAnimator = nullptr;
  engine::AudioSource* pointerSound = nullptr;
  engine::AudioSource* lockSound = nullptr;
  engine::AudioSource* pickSound = nullptr;
  engine::AudioSource* openSound = nullptr;
  TrigGreen* green = nullptr;
  RiddleTrigger* trigger = nullptr;
  bool cutsceneAtOpen = false;
  int errorsBefore = 0;
};

TEST_F(LockPickTest, TheTriggerSwapsTheCameraForTheRiddleAndTheZoneSetsThePointerGoing) {
  Open();
  EXPECT_TRUE(riddle->activeSelf());
  EXPECT_FALSE(playerCam->activeSelf());
  EXPECT_FALSE(ActionShown());
  EXPECT_TRUE(cutsceneAtOpen) << "the controls go for the riddle";
  ASSERT_TRUE(green->bAnim);
  EXPECT_EQ(green->cAnim.Get(), lockAnimator);
  EXPECT_EQ(green->dSource.Get(), openSound);
  EXPECT_FLOAT_EQ(PointerSpeedNow(), 1.5f);
}

// One row: the tap's conditions, the count before and after it, and whether the pointer's own
// source sounds, which marks a miss.
struct TapCase {
  const char* what;
  bool inside;
  bool duringStandStill;
  int before;
  int after;
  bool missSound;
};

class TapTable : public LockPickTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapTable, ATapCountsOnlyInsideWhileThePointerMoves) {
  const TapCase& c = GetParam();
  Open();
  // During a stand-still: the last good tap before the case is not waited out.
  for (int i = 0; i < c.before; ++i) {
    // With before = 2 the first tap is waited out and the second is not, so the count is 2 while
    // the pointer still stands.
    if (c.duringStandStill && i == c.before - 1) {
      green->hasEntered = true;
      Tap();
    } else {
      GoodTap();
    }
  }
  ASSERT_EQ(green->animState, c.before);
  // Makes sure the row's starting state was really reached; otherwise the results below would say
  // nothing about the case.
  ASSERT_EQ(PointerSpeedNow() == 0.f, c.duringStandStill);
  // Silences what the earlier taps started, so isPlaying below speaks for the tested tap alone.
  pointerSound->Stop();
  lockSound->Stop();
  green->hasEntered = c.inside;
  Tap();
  EXPECT_EQ(green->animState, c.after) << c.what;
  EXPECT_EQ(lockAnimator->GetInteger("State"), c.after) << c.what;
  EXPECT_EQ(pointerSound->isPlaying(), c.missSound) << c.what;
  EXPECT_EQ(lockSound->isPlaying(), c.after > c.before) << c.what;
  EXPECT_FLOAT_EQ(PointerSpeedNow(), 0.f) << c.what << ": every tap stops the pointer";
}

// No row goes beyond a count of 3, which keeps the scheduled end at four out of this table.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapTable,
    ::testing::Values(TapCase{"inside, moving: counts", true, false, 0, 1, false},
                      TapCase{"inside, moving, third good tap", true, false, 2, 3, false},
                      TapCase{"inside during a stand-still: nothing", true, true, 2, 2, false},
                      TapCase{"outside, moving: resets", false, false, 3, 0, true},
                      TapCase{"outside during a stand-still: resets", false, true, 2, 0, true}));

TEST_F(LockPickTest, TheStandStillLastsBlockTimeAndThePointerRunsAgainAtItsSpeed) {
  Open();
  green->hasEntered = true;
  Tap();
  RunFor(0.4);
  EXPECT_FLOAT_EQ(PointerSpeedNow(), 0.f);
  EXPECT_TRUE(green->stopBall);
  // 0.4 + 0.15 = 0.55 s, just past the block time of 0.5 s.
  RunFor(0.15);
  EXPECT_FLOAT_EQ(PointerSpeedNow(), 1.5f);
  EXPECT_FALSE(green->stopBall);
  EXPECT_FLOAT_EQ(green->T2, 0.f);
}

TEST_F(LockPickTest, ThreeGoodTapsAndAMissStartAgainAndFourGoodOnesCrackTheLock) {
  Open();
  for (int i = 0; i < 3; ++i) GoodTap();
  green->hasEntered = false;
  Tap();
  RunFor(0.55);
  EXPECT_EQ(lockAnimator->GetInteger("State"), 0);
  // Six good taps by now, yet no crack: the miss has set the count back to 0, and these three
  // bring it only to 3.
  for (int i = 0; i < 3; ++i) GoodTap();
  EXPECT_FALSE(Logged("lock cracked"));
  green->hasEntered = true;
  const int errors = Errors();
  Tap();
  EXPECT_TRUE(Logged("lock cracked"));
  EXPECT_EQ(Errors(), errors + 1) << "the line is written at error level";
  EXPECT_TRUE(openSound->isPlaying());

  engine::Time::SetTimeScale(0.5f);  // the end comes on scaled time, and gives the normal pace back
  // The end is due 2 s after the crack, which at half pace is 4 s of running: not yet at 3.8 s,
  // done at 3.8 + 0.3 = 4.1 s.
  RunFor(3.8);
  EXPECT_TRUE(riddle->activeSelf());
  RunFor(0.3);
  EXPECT_FALSE(riddle->activeSelf());
  EXPECT_TRUE(playerCam->activeSelf());
  EXPECT_FALSE(trigger->gameObject()->activeSelf()) << "the riddle cannot be started again";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f) << "control is back";
}

TEST_F(LockPickTest, OnlyTheStepToExactlyFourSchedulesTheEnd) {
  Open();
  const int errors = Errors();
  for (int i = 0; i < 4; ++i) GoodTap();
  // The fourth tap's wait took 0.55 s, so this one falls before the end and must neither schedule
  // it again nor cancel it.
  GoodTap();  // a fifth good tap within the 2 s
  EXPECT_EQ(green->animState, 5);
  RunFor(2.0);
  EXPECT_FALSE(riddle->activeSelf());
  EXPECT_EQ(Errors(), errors + 1) << "one line, at the step to four";
}

}  // namespace
}  // namespace game
