// The ring control pad: turning with the hold controls, the selection, the opening sweep and the
// one-time binding of its own handlers.
#include <gtest/gtest.h>

#include "game/Puzzles/Light/SignPuzzleTriggerHandler.h"
#include "tests/game/ringpuzzles/RingWorld.h"

namespace game {
namespace {

// Rings made by RingWorld are bound to the pad, and its controls are then worked by pointer events
// and clicks while frames are stepped. Open has to come before any input, since the pad attaches
// its own handlers only some time after it is first shown. Turning happens frame by frame between
// press and release, so expected angles follow from the number of frames stepped. The last tests
// look at that delayed binding itself.
class PadTest : public RingWorld {
 protected:
  // Shows the pad with these rings and lets its own handlers bind.
  void Open(std::vector<SignPuzzleMeshProperties> rings, bool x, bool y, bool z) {
    // The panel is shown first because the pad starts only when active; its handlers attach half a
    // second later, which the 0.6 s wait covers.
    screen->SwitchSignMatchUIPanel();
    pad->BindRings(rings, x, y, z);
    RunFor(0.6);
  }
  void SetZ(const SignPuzzleMeshProperties& ring, float x, float z) {
    ring.PuzzleMesh->transform()->SetEulerAngles(engine::Vector3(x, 0, z));
  }
};

TEST_F(PadTest, HeldFramesTurnTheSelectedRingAboutZByTheAxisFlags) {
  struct Case {
    bool x, z;
    float startX, startZ;
    bool clockwise;
    int frames;
    float expectZ;
  } cases[] = {
      {false, true, 0, 359, true, 1, 1},   // wraps up
      {false, true, 0, 1, false, 1, 359},  // wraps down
      {false, true, 0, 10, true, 3, 16},   // 2 degrees a frame
      {true, false, 30, 0, true, 3, 32},   // X + 2 afresh each frame: no turning on
      {false, false, 0, 50, true, 2, 0},   // no flag: 0
  };
  // Each case binds a fresh ring in place of the last one. Held for three frames, a ring at 10
  // reaches 10 + 3 x 2 = 16; one at 359 passes 360 and reads 1 after a single frame.
  for (const Case& c : cases) {
    auto ring = MakeRing<SignPuzzleTriggerHandler>("Ring");
    Open({ring}, c.x, false, c.z);
    SetZ(ring, c.startX, c.startZ);
    Down(c.clockwise ? pad->clockWiseButton.Get() : pad->antiClockWiseButton.Get());
    Step(c.frames);
    Up(c.clockwise ? pad->clockWiseButton.Get() : pad->antiClockWiseButton.Get());
    EXPECT_NEAR(ZOf(ring), c.expectZ, 0.01f) << "from " << c.startZ << " x " << c.x << " z " << c.z;
    Step();
    // The angle is sampled one frame after the release, and three more frames must not change it.
    const float after = ZOf(ring);
    Step(3);
    EXPECT_NEAR(ZOf(ring), after, 0.01f) << "released, the ring stays";
  }
}

TEST_F(PadTest, ALockedRingStaysStillWhileTheTurningSoundPlays) {
  auto ring = MakeRing<SignPuzzleTriggerHandler>("Ring");
  // The flag is cleared before Open, so the pad is given a ring that is already locked.
  ring._isRotate = false;
  Open({ring}, false, false, true);
  SetZ(ring, 0, 45);
  Down(pad->clockWiseButton.Get());
  Step(5);
  EXPECT_NEAR(ZOf(ring), 45, 0.01f);
  // The sound follows the held control and not the ring's movement, so it plays even though the
  // angle stays at 45.
  EXPECT_TRUE(Sounds("platform_loop"));
  Up(pad->clockWiseButton.Get());
  EXPECT_FALSE(Sounds("platform_loop"));
}

TEST_F(PadTest, TheSecondControlSwitchesDirectionAndReleasingEitherStopsBoth) {
  auto ring = MakeRing<SignPuzzleTriggerHandler>("Ring");
  Open({ring}, false, false, true);
  SetZ(ring, 0, 100);
  Down(pad->clockWiseButton.Get());
  Step(2);
  Down(pad->antiClockWiseButton.Get());
  Step(3);
  // Two frames up take 100 to 104, then three frames down take it to 98.
  EXPECT_NEAR(ZOf(ring), 98, 0.01f);
  // The control released here is the one pressed first, and its release still ends the turning
  // that the other one started.
  Up(pad->clockWiseButton.Get());
  EXPECT_FALSE(pad->isClockwiseRotating);
  EXPECT_FALSE(pad->isAntiClockwiseRotating);
}

TEST_F(PadTest, SelectionStopsAtBothEndsSilently) {
  auto a = MakeRing<SignPuzzleTriggerHandler>("A");
  auto b = MakeRing<SignPuzzleTriggerHandler>("B");
  Open({a, b}, false, false, true);
  pad->CurrentCircleIndex = 0;
  Click(pad->downBtn.Get());
  EXPECT_EQ(pad->CurrentCircleIndex, 0);
  EXPECT_FALSE(Sounds("UI_Click_1"));
  Click(pad->upBtn.Get());
  EXPECT_EQ(pad->CurrentCircleIndex, 1);
  EXPECT_TRUE(Lit(b));
  EXPECT_FALSE(Lit(a));
  // The click clip is created with a length of 0.4 s, so after this wait the sound of the
  // successful step can't be mistaken for one from the refused step.
  RunFor(0.5);
  Click(pad->upBtn.Get());
  EXPECT_EQ(pad->CurrentCircleIndex, 1);
  EXPECT_FALSE(Sounds("UI_Click_1"));
}

TEST_F(PadTest, TheSweepShowsTheButtonsAfterItsLength) {
  struct Case {
    int rings;
    double seconds;
  } cases[] = {{3, 1.5}, {1, 0.9}};
  // Two further rings lengthen the sweep by 0.6 s, which is 0.3 s for each.
  for (const Case& c : cases) {
    std::vector<SignPuzzleMeshProperties> rings;
    for (int i = 0; i < c.rings; ++i) rings.push_back(MakeRing<SignPuzzleTriggerHandler>("Ring"));
    Open(rings, false, false, true);
    auto* host = Create("Host")->AddComponent<SignPuzzleTriggerHandler>();
    // The host serves only to run the pad's coroutine.
    host->StartCoroutine(pad->OnStartPuzzle());
    EXPECT_FALSE(ButtonsShown());
    // For three rings the buttons must still be hidden at 1.45 s and be shown by 1.6 s.
    RunFor(c.seconds - 0.05);
    EXPECT_FALSE(ButtonsShown()) << c.rings << " rings";
    RunFor(0.15);  // each of the sweep's waits ends on a frame
    EXPECT_TRUE(ButtonsShown()) << c.rings << " rings";
    EXPECT_TRUE(Lit(rings[static_cast<size_t>(pad->CurrentCircleIndex)]));
  }
}

TEST_F(PadTest, ABindingBringsAKeptSelectionIntoRangeAndAnEmptyListDoesNothing) {
  auto a = MakeRing<SignPuzzleTriggerHandler>("A");
  auto b = MakeRing<SignPuzzleTriggerHandler>("B");
  auto c = MakeRing<SignPuzzleTriggerHandler>("C");
  Open({a, b, c}, false, false, true);
  // Index 2 is valid for three rings but past the end of the one-ring list bound next, so it has
  // to be brought back to 0 before a held frame uses it.
  pad->CurrentCircleIndex = 2;
  pad->BindRings({a}, false, false, true);
  EXPECT_EQ(pad->CurrentCircleIndex, 0);
  SetZ(a, 0, 10);
  Down(pad->clockWiseButton.Get());
  Step();
  EXPECT_NEAR(ZOf(a), 12, 0.01f);
  Up(pad->clockWiseButton.Get());

  // Errors are counted from here, so the comparison at the end covers only the work with the empty
  // list.
  const int errorsBefore = Errors();
  pad->BindRings({}, false, false, true);
  Down(pad->clockWiseButton.Get());
  Step(2);
  Up(pad->clockWiseButton.Get());
  auto* host = Create("Host")->AddComponent<SignPuzzleTriggerHandler>();
  host->StartCoroutine(pad->OnStartPuzzle());
  RunFor(1.0);
  // With no rings to light, the sweep still has to finish by showing the buttons.
  EXPECT_TRUE(ButtonsShown());
  for (const auto& ring : {a, b, c}) EXPECT_FALSE(Lit(ring));
  EXPECT_EQ(Errors(), errorsBefore);
}

TEST_F(PadTest, OwnHandlersBindOnceHalfASecondAfterTheFirstStart) {
  screen->SwitchSignMatchUIPanel();
  Step();  // the pad starts
  // This stops just short of the half second, and the next wait goes just past it.
  RunFor(0.45);
  EXPECT_TRUE(pad->clockWiseButton->triggers.empty());
  RunFor(0.1);
  EXPECT_EQ(pad->clockWiseButton->triggers.size(), 2u);
  EXPECT_EQ(pad->upBtn->onClick.listenerCount(), 1);
  // Switching the object off and on would bind a second time if the binding were tied to
  // activation; the trigger count has to stay at two.
  pad->gameObject()->SetActive(false);
  pad->gameObject()->SetActive(true);
  RunFor(1.0);
  EXPECT_EQ(pad->clockWiseButton->triggers.size(), 2u) << "never again";
}

TEST_F(PadTest, AClearedFlagBeforeTheFirstStartBindsNothing) {
  screen->SwitchSignMatchUIPanel();
  // The flag is cleared before any frame has run on the shown panel, so the pad already finds it
  // false when it starts.
  pad->isChangeListner = false;
  RunFor(1.0);
  EXPECT_TRUE(pad->clockWiseButton->triggers.empty());
  EXPECT_EQ(pad->upBtn->onClick.listenerCount(), 0);
}

}  // namespace
}  // namespace game
