// The grid floor and its pattern.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/Puzzles/Mechanical/GridBlockHandler.h"
#include "game/Puzzles/Mechanical/GridTemplateSpawner.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace game {
namespace {

// Prepares a 3 by 3 spawner with a block prototype and a pattern cell, but does not start it. Each
// test passes its pattern to Build, pushes blocks by index and counts how often the puzzle reports
// completion.
class GridTest : public PuzzleWorld {
 protected:
  GridTest() {
    auto* block = Create("GridBlock");
    block->transform()->SetPosition({0.f, -50.f, 0.f});  // the prototype, out of the way
    block->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* handler = block->AddComponent<GridBlockHandler>();
    handler->_inputAction = TriggerAction::GetButtonDown;
    handler->_playerSelection = PlayerPerformTriggerAction::Both;
    auto* cell = Create("Cell");
    cell->AddComponent<engine::MeshRenderer>();
    auto* go = Create("Spawner");
    // Inactive until Build, because the spawner needs its templates, parents and pattern before it
    // creates the grid.
    go->SetActive(false);
    spawner = go->AddComponent<GridTemplateSpawner>();
    spawner->rowCount = 3;
    spawner->columnCount = 3;
    spawner->mainTemplate = block;
    spawner->patternTemplate = cell;
    spawner->gridCenter = Create("Centre")->transform();
    spawner->gridParentTransform = Create("Blocks")->transform();
    spawner->patternGridCenter = Create("PatternCentre")->transform();
    // Ten away along x, so the pattern's cells do not mix with the blocks around the origin.
    spawner->patternGridCenter->SetPosition({10.f, 0.f, 0.f});
    spawner->patternGridParentTransform = Create("Cells")->transform();
    marked = engine::Material::Create("Marked");
    spawner->patternGridMaterial = marked;
    spawner->OnPuzzleCompletion.AddListener([this] { ++completions; });
  }

  // The pattern has to be in place before SetActive. Its entries run row by row: entry 4 of nine
  // is the middle.
  void Build(std::vector<bool> pattern) {
    spawner->templateSpawnGrid = std::move(pattern);
    spawner->gameObject()->SetActive(true);
    Step();
  }
  // Calls the block directly, without the input or the player standing there. A push on a block
  // that is down lets it up again.
  void Push(int i) { spawner->_gridBlocks[i]->PerformAction(p1); }

  GridTemplateSpawner* spawner = nullptr;
  engine::Material* marked = nullptr;
  int completions = 0;
};

TEST_F(GridTest, ThreeByThreeAtSpacingOneSitsOnMinusOneZeroOne) {
  Build({false, false, false, false, true, false, false, false, false});
  ASSERT_EQ(spawner->_gridBlocks.size(), 9u);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      // Rows run along x and columns along z, centred on the origin: with three at spacing 1 the
      // offset is (3 - 1) / 2 = 1, so row 0 lies at -1 and row 2 at 1.
      engine::Vector3 p = spawner->_gridBlocks[r * 3 + c]->transform()->position();
      EXPECT_NEAR(p.x, r - 1.f, 1e-5f) << r << "," << c;
      EXPECT_NEAR(p.z, c - 1.f, 1e-5f) << r << "," << c;
    }
  EXPECT_EQ(spawner->_gridBlocks[0]->transform()->parent(), spawner->gridParentTransform.Get());
  EXPECT_EQ(spawner->gridParentTransform->parent(), spawner->gridCenter.Get());
  EXPECT_EQ(spawner->patternGridParentTransform->childCount(), 9);
  // Child 4 is row 1, column 1, the one entry marked above, so the cells are created in the same
  // order as the pattern.
  auto* middle = spawner->patternGridParentTransform->GetChild(4)->gameObject()->GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(middle->sharedMaterials().front().Get(), marked);
  EXPECT_EQ(spawner->spawnIndex, 0);
}

TEST_F(GridTest, WithNoMarkedCellNothingCompletes) {
  Build(std::vector<bool>(9, false));
  // Puts all nine down. With nothing marked, "each marked block is down" would hold by itself, so
  // the spawner has to treat an empty pattern as never complete.
  for (int i = 0; i < 9; ++i) Push(i);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(spawner->_canPuzzleComplete);
}

TEST_F(GridTest, AllMarkedDownCompletesOnEveryPushAndAReleaseCompletesNothing) {
  Build({true, false, false, false, false, false, false, false, true});
  Push(0);
  EXPECT_EQ(completions, 0);
  Push(8);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Logged("Completion:"));
  Push(4);  // an unmarked one: the check passes again
  EXPECT_EQ(completions, 2);
  // Gives block 8 time to become usable again before its second push; the button is back 0.55 s
  // after one.
  RunFor(0.6);
  Push(8);  // up again
  EXPECT_FALSE(spawner->_gridBlocks[8]->CanPushBlock);
  EXPECT_EQ(completions, 2);
  RunFor(0.6);
  Push(8);
  EXPECT_EQ(completions, 3);
}

TEST_F(GridTest, APatternShorterThanTheGridCountsTheRestUnmarked) {
  // Entries 0 and 1 are marked and cells 2 to 8 have no entry. Blocks 0 and 1 therefore complete
  // the puzzle, and pushing block 8 passes the check again without being required.
  Build({true, true});
  EXPECT_TRUE(LoggedPart("the pattern has 2 cells for a grid of 9"));
  Push(0);
  Push(1);
  EXPECT_EQ(completions, 1);
  Push(8);
  EXPECT_EQ(completions, 2);
}

TEST_F(GridTest, ThePressShowsTheButtonAgainBoundToTheBlockEvenAfterLeaving) {
  Build({true, false, false, false, false, false, false, false, false});
  Push(0);
  EXPECT_FALSE(ActionShown());
  RunFor(0.55);
  EXPECT_TRUE(ActionShown());
  // The press has to reach block 0, not just show a button: its CanPushBlock going back to false
  // proves the binding.
  Press();
  EXPECT_FALSE(spawner->_gridBlocks[0]->CanPushBlock) << "the press let it up again";
}

}  // namespace
}  // namespace game
