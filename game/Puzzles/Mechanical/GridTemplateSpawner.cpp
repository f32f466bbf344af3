/*
 * Builds both grids in one pass and stores the push blocks' handlers in the same row-by-row order
 * as templateSpawnGrid, so one index names a block, its display cell and its mark. Start runs
 * GenerateGrid, which subscribes CheckPuzzleCompletion to the blocks' OnEventTriggered, and from
 * then on pushes drive the check. Releases raise no event, so a block let up is noticed only at
 * the next push.
 */
#include "game/Puzzles/Mechanical/GridTemplateSpawner.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneFile.h"
#include "game/Puzzles/Mechanical/GridBlockHandler.h"

namespace game {

void GridTemplateSpawner::Start() { GenerateGrid(); }

bool GridTemplateSpawner::IsMarked(int index) const {
  return index >= 0 && index < static_cast<int>(templateSpawnGrid.size()) && templateSpawnGrid[index];
}

// Centres the grid on the given point by stepping back half its full width first. With 3 rows, a
// spacing of 2 and a centre at x 10, the rows stand at x 8, 10 and 12. Without a centre the grid
// is laid around the origin. The centre's rotation plays no part here.
engine::Vector3 GridTemplateSpawner::CellPosition(const engine::Transform* center, float spacing, int row,
                                                  int column) const {
  engine::Vector3 c = center ? center->position() : engine::Vector3{0.f, 0.f, 0.f};
  return {c.x - spacing * (rowCount - 1) / 2.f + spacing * row, c.y,
          c.z - spacing * (columnCount - 1) / 2.f + spacing * column};
}

void GridTemplateSpawner::GenerateGrid() {
  int cells = rowCount * columnCount;
  if (static_cast<int>(templateSpawnGrid.size()) < cells)
    engine::Log::Warning("GridTemplateSpawner: the pattern has {0} cells for a grid of {1}; the rest count as unmarked",
                         templateSpawnGrid.size(), cells);
  engine::Quaternion blockTurn = gridCenter ? gridCenter->rotation() : engine::Quaternion(1, 0, 0, 0);
  engine::Quaternion cellTurn = patternGridCenter ? patternGridCenter->rotation() : engine::Quaternion(1, 0, 0, 0);
  for (int r = 0; r < rowCount; ++r) {
    for (int c = 0; c < columnCount; ++c) {
      if (mainTemplate) {
        engine::GameObject* block =
            engine::Instantiate(mainTemplate.Get(), CellPosition(gridCenter.Get(), gridSpacing, r, c), blockTurn);
        if (block && gridParentTransform) block->transform()->SetParent(gridParentTransform.Get(), true);
        auto* handler = block ? block->GetComponent<GridBlockHandler>() : nullptr;
        // A block without a handler still takes a slot as a null entry. Skipping it would shift
        // the later blocks against the pattern table and judge them by the wrong marks.
        _gridBlocks.emplace_back(handler);
        engine::Ref<GridTemplateSpawner> self(this);
        if (handler)
          handler->OnEventTriggered.AddListener([self] {
            if (self) self->CheckPuzzleCompletion();
          });
      }
      engine::GameObject* cell =
          patternTemplate ? engine::Instantiate(patternTemplate.Get(),
                                                CellPosition(patternGridCenter.Get(), patternGridSpacing, r, c), cellTurn)
                          : nullptr;
      if (cell && patternGridParentTransform) cell->transform()->SetParent(patternGridParentTransform.Get(), true);
      // spawnIndex equals row times columnCount plus column: with 3 columns, row 1, column 2 reads
      // entry 5. It advances for each cell, even where a template is absent.
      if (IsMarked(spawnIndex)) {
        if (auto* renderer = cell ? cell->GetComponent<engine::MeshRenderer>() : nullptr)
          renderer->SetMaterial(patternGridMaterial.Get());
        engine::Log::Info("Pattern cell marked: row {0}, column {1}", r, c);
      }
      ++spawnIndex;
    }
  }
  // The counter is a field, so it goes back to zero for another GenerateGrid call to read the
  // table from its first entry.
  spawnIndex = 0;
  // This has to follow the loop: the cells hang under the parent and the parent under the centre,
  // so one turn of the centre carries them all. Cells laid out after the turn would miss it, as
  // CellPosition ignores rotation.
  if (gridParentTransform && gridCenter) {
    gridParentTransform->SetParent(gridCenter.Get(), true);
    gridCenter->SetEulerAngles(gridCenterAngle);
  }
  if (patternGridParentTransform && patternGridCenter) {
    patternGridParentTransform->SetParent(patternGridCenter.Get(), true);
    patternGridCenter->SetEulerAngles(patternGridCenterAngle);
  }
}

void GridTemplateSpawner::CheckPuzzleCompletion() {
  engine::Log::Info("Check_Completion");
  for (int i = 0; i < static_cast<int>(_gridBlocks.size()); ++i) {
    // Unmarked blocks are skipped, so extra blocks pushed down do not prevent completion. With no
    // marked cell at all, the flag keeps its earlier value, which is false by default.
    if (!IsMarked(i)) continue;
    // One marked block that is up or has no handler settles the answer, so the scan stops there
    // with the flag cleared.
    if (!_gridBlocks[i] || !_gridBlocks[i]->CanPushBlock) {
      _canPuzzleComplete = false;
      return;
    }
    _canPuzzleComplete = true;
  }
  if (!_canPuzzleComplete) return;
  OnPuzzleCompletion.Invoke();
  engine::Log::Info("Completion:");
}

void GridTemplateSpawner::Bind(engine::ClassBinder<GridTemplateSpawner>& b) {
  using T = GridTemplateSpawner;
  b.Field("rowCount", &T::rowCount)
      .Field("columnCount", &T::columnCount)
      .Field("templateSpawnGrid", &T::templateSpawnGrid)
      .Field("gridSpacing", &T::gridSpacing)
      .Field("mainTemplate", &T::mainTemplate)
      .Field("gridCenter", &T::gridCenter)
      .Field("gridCenterAngle", &T::gridCenterAngle)
      .Field("gridParentTransform", &T::gridParentTransform)
      .Field("patternGridSpacing", &T::patternGridSpacing)
      .Field("patternTemplate", &T::patternTemplate)
      .Field("patternGridCenter", &T::patternGridCenter)
      .Field("patternGridCenterAngle", &T::patternGridCenterAngle)
      .Field("patternGridParentTransform", &T::patternGridParentTransform)
      .Field("patternGridMaterial", &T::patternGridMaterial)
      .Field("OnPuzzleCompletion", &T::OnPuzzleCompletion)
      .Field("spawnIndex", &T::spawnIndex)
      .Field("_canPuzzleComplete", &T::_canPuzzleComplete)
      .Method("GenerateGrid", &T::GenerateGrid)
      .Method("CheckPuzzleCompletion", &T::CheckPuzzleCompletion);
}

}  // namespace game
