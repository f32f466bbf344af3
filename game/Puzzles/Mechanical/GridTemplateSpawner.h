#pragma once
// GridTemplateSpawner: lays out a floor of push blocks and, beside it, a display grid whose marked
// cells show the pattern to push. Both are built axis-aligned around their centres (rows along x,
// columns along z), then turned as a whole. Every push judges the pattern; nothing latches, so a
// push while all marked blocks are down completes again.
//
// The pattern table is read row by row; a table shorter than the grid counts its missing cells as
// unmarked (with a warning) rather than reading past its end.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"
#include "engine/render/Material.h"
#include "game/Puzzles/Mechanical/FlagListCodec.h"

namespace game {

class GridBlockHandler;

class GridTemplateSpawner : public engine::Script {
 public:
  int rowCount = 1;
  int columnCount = 1;
  std::vector<bool> templateSpawnGrid;
  float gridSpacing = 1.f;
  engine::Ref<engine::GameObject> mainTemplate;
  engine::Ref<engine::Transform> gridCenter;
  engine::Vector3 gridCenterAngle{0.f, 0.f, 0.f};
  engine::Ref<engine::Transform> gridParentTransform;
  std::vector<engine::Ref<GridBlockHandler>> _gridBlocks;
  float patternGridSpacing = 1.f;
  engine::Ref<engine::GameObject> patternTemplate;
  engine::Ref<engine::Transform> patternGridCenter;
  engine::Vector3 patternGridCenterAngle{0.f, 0.f, 0.f};
  engine::Ref<engine::Transform> patternGridParentTransform;
  engine::Ref<engine::Material> patternGridMaterial;
  engine::SceneEvent<> OnPuzzleCompletion;
  int spawnIndex = 0;
  bool _canPuzzleComplete = false;

  void Start() override;
  void GenerateGrid();
  void CheckPuzzleCompletion();
  // Whether cell `index` is marked; cells past the table's end are not.
  bool IsMarked(int index) const;

  static void Bind(engine::ClassBinder<GridTemplateSpawner>& b);

 private:
  engine::Vector3 CellPosition(const engine::Transform* center, float spacing, int row, int column) const;
};

}  // namespace game
