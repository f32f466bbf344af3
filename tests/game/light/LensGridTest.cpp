// Lens sorting on the ring pad, and the grid light's detector, tiles and rotation pad.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EventTrigger.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/UI/GamePlayPanel.h"
#include "game/Gameplay/UI/GameplayPanels.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/Light/GridBlockDetectorHandler.h"
#include "game/Puzzles/Light/GridBlockPuzzleHandler.h"
#include "game/Puzzles/Light/GridBlocksHandler.h"
#include "game/Puzzles/Light/LensSortingPuzzleTriggerHandler.h"
#include "game/Puzzles/Light/RotateAndChangeDirection.h"
#include "tests/game/light/LightWorld.h"

namespace game {
namespace {

// Sets up two lenses whose angles are set by the tests, and counts how often completion is
// reported.
class LensTest : public LightWorld {
 protected:
  LensTest() {
    puzzleObject = Create("Lenses");
    // The object stays inactive until its lenses and the listener are in place, so whatever runs
    // on activation sees the finished setup.
    puzzleObject->SetActive(false);
    puzzleObject->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    lens = puzzleObject->AddComponent<LensSortingPuzzleTriggerHandler>();
    for (int i = 0; i < 2; ++i) {
      Mirror m;
      m.mirrorTransform = Create("Lens", puzzleObject->transform())->transform();
      // No random turn on start, so a lens holds the angle a test gives it.
      m.hasRandomRotateOnStart = false;
      lens->mirrors.push_back(m);
    }
    lens->OnPuzzleComplete.AddListener([this] { ++completed; });
    puzzleObject->SetActive(true);
  }
  void Set(int i, float angle) {
    LensSortingPuzzle::SetAxisRotation(lens->mirrors[static_cast<size_t>(i)].mirrorTransform.Get(), RotationAxis::Z, angle);
  }
  float Get(int i) const {
    return LensSortingPuzzle::GetAxisRotation(lens->mirrors[static_cast<size_t>(i)].mirrorTransform.Get(), RotationAxis::Z);
  }

  engine::GameObject* puzzleObject = nullptr;
  LensSortingPuzzleTriggerHandler* lens = nullptr;
  int completed = 0;
};

TEST_F(LensTest, TheAngleTestWithItsTolerance) {
  struct Case {
    float angle;
    bool passes;
  };
  // A lens passes within 5 degrees of zero, measured the short way round: 357 is 3 degrees off and
  // passes, 354 is 6 off and fails. 355 and 5 are exactly 5 off, so the limit itself still counts.
  for (const Case c : {Case{357.f, true}, Case{354.f, false}, Case{355.f, true}, Case{5.f, true}, Case{5.5f, false}}) {
    SCOPED_TRACE(c.angle);
    // The counter adds up over the life of the test, so it is cleared for each angle.
    completed = 0;
    Set(0, c.angle);
    // The second lens sits at zero and passes, which leaves the result to the first one.
    Set(1, 0.f);
    lens->CheckPuzzleCompletion();
    EXPECT_EQ(completed, c.passes ? 1 : 0);
  }
}

TEST_F(LensTest, AFixedStepEndsOnItsTargetEvenWhenFastAndIgnoresPressesMeanwhile) {
  lens->movementMode = MovementMode::FixedMovement;
  Set(0, 10.f);
  lens->StartRotateRight();
  lens->StartRotateRight();  // ignored: a step runs
  RunFor(0.6);
  EXPECT_FALSE(lens->isRotatingFixed);
  // A fixed step is 45 degrees: 10 + 45 = 55, so one press accounts for the whole turn.
  EXPECT_NEAR(Get(0), 55.f, 1e-3f);

  // Far faster than a degree a frame: the last turn takes only what remains.
  lens->rotationSpeed = 5000.f;
  lens->StartRotateLeft();
  // At most five frames are given, so a step that kept missing its target would fail the next
  // check instead of looping for good.
  for (int i = 0; i < 5 && lens->isRotatingFixed; ++i) Step();
  EXPECT_FALSE(lens->isRotatingFixed) << "no swinging past the target";
  // The step back undoes the first one: 55 - 45 = 10.
  EXPECT_NEAR(Get(0), 10.f, 1e-3f);
}

TEST_F(LensTest, OpeningBindsThePadAndThePadTurnsTheSelectedLens) {
  auto* padObject = Create("Pad");
  auto* pad = padObject->AddComponent<SignMatchUIPanel>();
  pad->upBtn = Create("Up")->AddComponent<engine::Button>();
  pad->downBtn = Create("Down")->AddComponent<engine::Button>();
  pad->clockWiseButton = Create("Cw")->AddComponent<engine::EventTrigger>();
  pad->antiClockWiseButton = Create("Acw")->AddComponent<engine::EventTrigger>();
  pad->triggerActionButton = Create("PadAction")->AddComponent<engine::Button>();
  // Hidden beforehand, so finding it active later shows that opening the puzzle brought the pad
  // up.
  pad->triggerActionButton->gameObject()->SetActive(false);
  screen->signMatchUIPanel = pad;
  lens->PerformAction(p1);
  // Opening turns the puzzle's own trigger off; closing the pad has to turn it on again.
  EXPECT_FALSE(lens->GetComponent<engine::BoxCollider>()->enabled());
  RunFor(0.6);
  ASSERT_TRUE(pad->triggerActionButton->gameObject()->activeSelf());
  EXPECT_FALSE(pad->isChangeListner);
  pad->downBtn->onClick.Invoke();
  // Selection moves from the first lens, index 0, to the second. With two lenses that is already
  // the end of the list, and the next press must neither run past it nor wrap to 0.
  EXPECT_EQ(lens->selectedIndex, 1);
  pad->downBtn->onClick.Invoke();
  EXPECT_EQ(lens->selectedIndex, 1) << "the last lens stays selected";
  // The start angle is read rather than assumed, because the check below is about how far the lens
  // turns.
  const float before = Get(1);
  // The lens turns from pointer down to pointer up, with no further events in between.
  pad->clockWiseButton->OnPointerEvent(engine::PointerEventType::PointerDown, {});
  RunFor(0.5);
  pad->clockWiseButton->OnPointerEvent(engine::PointerEventType::PointerUp, {});
  // Half a second at about 90 degrees a second gives 45; the 3 degrees of slack absorb whole-frame
  // timing. The signed difference keeps the result right if the turn crosses 360.
  EXPECT_NEAR(LensSortingPuzzle::SignedDifference(before, Get(1)), 45.f, 3.f);
  // Releasing must bring the direction back to 0, or the lens would go on turning by itself.
  EXPECT_EQ(lens->rotateDirection, 0);
  // The action button serves as the way out: it hides itself and gives the puzzle its trigger
  // back.
  pad->triggerActionButton->onClick.Invoke();
  EXPECT_FALSE(pad->triggerActionButton->gameObject()->activeSelf());
  EXPECT_TRUE(lens->GetComponent<engine::BoxCollider>()->enabled()) << "the puzzle can be opened again";
}

// Lays out a 4 by 4 grid with one unit between tile centres; tile (x, z) stands at world (x, 0,
// z), so expected tiles can be read straight from coordinates.
class GridTest : public LightWorld {
 protected:
  static constexpr int kBlockLayer = 20;

  GridTest() {
    puzzle = Create("GridPuzzle")->AddComponent<GridBlockPuzzleHandler>();
    for (int x = 0; x < 4; ++x)
      for (int z = 0; z < 4; ++z) tiles[x][z] = Tile(x, z);
  }
  GridBlocksHandler* Tile(int x, int z) {
    auto* go = Create("Tile");
    go->SetLayer(kBlockLayer);
    go->transform()->SetPosition({static_cast<float>(x), 0.f, static_cast<float>(z)});
    // At 0.9 wide, a tile leaves a gap of 0.1 to its neighbour, so two colliders do not touch.
    go->AddComponent<engine::BoxCollider>()->SetSize({0.9f, 0.2f, 0.9f});
    go->AddComponent<engine::MeshRenderer>();
    auto* tile = go->AddComponent<GridBlocksHandler>();
    // The layer is an index but this field is a mask, hence the shift. Both come from the same
    // constant so that tiles can find each other.
    tile->blockLayer = 1 << kBlockLayer;
    tile->gridBlockPuzzleHandler = puzzle;
    return tile;
  }
  // A pass from tile (0, 0) as a detector facing `yaw` would make it.
  void Light(CheckMode mode, float yaw, float row = 10.f, float column = 10.f) {
    // The default distances of 10 reach well past the far edge at 3, so a test that leaves them
    // out is not limited by range.
    tiles[0][0]->CheckNeighbours(mode, tiles[0][0]->gameObject(), Utilities::GetRotationalDirection(yaw), row, column);
  }
  bool Lit(int x, int z) const { return tiles[x][z]->isLighted; }

  GridBlockPuzzleHandler* puzzle = nullptr;
  GridBlocksHandler* tiles[4][4] = {};
};

TEST_F(GridTest, ADetectorAtYawHundredLightsAlongPlusX) {
  // A yaw of 100 is no exact quarter turn, yet the light runs straight along +X, the direction of
  // yaw 90. Tile (0, 3) on the +Z side stays dark.
  Light(CheckMode::Column, 100.f);
  EXPECT_TRUE(Lit(0, 0));
  EXPECT_TRUE(Lit(3, 0));
  EXPECT_FALSE(Lit(0, 3));
}

TEST_F(GridTest, BothLightsTheColumnAndTheRowAndRowModeOnlyTheFacingUpToItsDistance) {
  Light(CheckMode::Both, 0.f);
  EXPECT_TRUE(Lit(0, 3));
  EXPECT_TRUE(Lit(3, 0));
  // Tile (1, 1) lies on neither line through (0, 0), so the light does not spread sideways from
  // lit tiles.
  EXPECT_FALSE(Lit(1, 1));
  // From the centre of (0, 0), tile 2 begins at 1.55 and tile 3 at 2.55, so a distance of 2.5
  // falls just between them.
  Light(CheckMode::Row, 0.f, 2.5f, 10.f);
  EXPECT_TRUE(Lit(0, 2));
  EXPECT_FALSE(Lit(0, 3)) << "beyond the row distance";
  EXPECT_FALSE(Lit(3, 0)) << "the earlier pass was cleared";
}

TEST_F(GridTest, ABreakTileStaysDarkAndTheTileBehindLights) {
  // The object's name is what marks a tile as broken. It is skipped without ending the pass.
  tiles[0][1]->gameObject()->SetName("BREAK");
  Light(CheckMode::Column, 0.f);
  EXPECT_FALSE(Lit(0, 1));
  EXPECT_TRUE(Lit(0, 2));
}

TEST_F(GridTest, EveryTileLitCompletesTheGridEachPass) {
  // One tile lies along +Z and one along +X, so the list is complete after both directions have
  // run. The other tiles of the grid are not listed and do not hold completion back.
  puzzle->tiles = {tiles[0][0], tiles[0][1], tiles[1][0]};
  auto* lightBox = Create("Lights")->AddComponent<engine::BoxCollider>();
  puzzle->lights.emplace_back(lightBox);
  int completed = 0;
  puzzle->onPuzzleComplete.AddListener([&] { ++completed; });
  Light(CheckMode::Both, 0.f);
  EXPECT_EQ(completed, 1) << "the row arrives with the second direction";
  EXPECT_FALSE(lightBox->enabled());
  EXPECT_TRUE(Logged("puzzle complete"));
}

TEST_F(GridTest, ADetectorSnapsOntoATileAndLightsOnceInPlace) {
  auto* go = Create("Detector");
  // The probe covers 0.2 to 0.4 in x and 0.1 to 0.3 in z, wholly inside tile (0, 0), which reaches
  // 0.45 from its centre.
  go->transform()->SetPosition({0.3f, 0.f, 0.2f});
  auto* probe = go->AddComponent<engine::BoxCollider>();
  probe->SetIsTrigger(true);
  probe->SetSize({0.2f, 0.2f, 0.2f});
  // Kinematic, so physics does not push the detector around and a change of position comes from
  // the snap.
  go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  auto* detector = go->AddComponent<GridBlockDetectorHandler>();
  detector->blockLayer = 1 << kBlockLayer;
  detector->checkMode = CheckMode::Column;
  RunFor(0.5);
  EXPECT_TRUE(detector->hasPlaced);
  ExpectNear(go->transform()->position(), {0.f, 0.f, 0.f});
  // The detector keeps its default facing, yaw 0, so its column runs along +Z.
  EXPECT_TRUE(Lit(0, 3));
}

TEST_F(GridTest, TheRotationPadTurnsToTheNextQuarter) {
  auto* pad = Create("Pad")->AddComponent<RotateAndChangeDirection>();
  pad->targetObject = Create("Facing")->transform();
  struct Case {
    float from, to;
  };
  // The turn counts from the nearest quarter: 270 + 90 is 360 and is kept as 0, 44 counts as 0 and
  // gives 90, 46 counts as 90 and gives 180.
  for (const Case c : {Case{270.f, 0.f}, Case{44.f, 90.f}, Case{46.f, 180.f}}) {
    SCOPED_TRACE(c.from);
    pad->targetObject->SetEulerAngles({0.f, c.from, 0.f});
    pad->RotateBy90();
    RunFor(0.4);
    EXPECT_FALSE(pad->isRotating);
    EXPECT_FLOAT_EQ(pad->currentYRotation, c.to);
    // Compared as a signed difference, because an angle next to 0 may be reported as nearly 360.
    EXPECT_NEAR(LensSortingPuzzle::SignedDifference(pad->targetObject->eulerAngles().y, c.to), 0.f, 1e-2f);
  }
}

TEST_F(GridTest, TheRotationButtonStaysAsItIsDuringACarry) {
  auto* pad = Create("Pad")->AddComponent<RotateAndChangeDirection>();
  auto* button = Create("Rotate")->AddComponent<engine::Button>();
  button->gameObject()->SetActive(false);
  panel->puzzleRotationButton = button;
  // While this flag is set, requests to show or hide are both ignored: the hidden button stays
  // hidden here, and the shown one stays shown at the end.
  AppConstant::IsTriggered = true;
  pad->SetRotationButton(true);
  EXPECT_FALSE(button->gameObject()->activeSelf());
  AppConstant::IsTriggered = false;
  pad->SetRotationButton(true);
  EXPECT_TRUE(button->gameObject()->activeSelf());
  AppConstant::IsTriggered = true;
  pad->SetRotationButton(false);
  EXPECT_TRUE(button->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
