#pragma once
// GridBlocksHandler: a tile of the grid light floor. As a holder (the tile a detector stands on)
// it lights itself and every tile a ray from it reaches along the detector's facing, its
// perpendicular or both; tiles named "BREAK" stay dark but do not stop the ray. The tiles it lit
// are remembered so that the next pass or the detector's leaving can darken them.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/Renderer.h"
#include "game/Gameplay/Utilities/GameplayEnums.h"

namespace game {

class GridBlockPuzzleHandler;

class GridBlocksHandler : public engine::Script {
 public:
  int blockLayer = 0;
  bool showDebugRays = true;
  engine::Ref<GridBlockPuzzleHandler> gridBlockPuzzleHandler;
  engine::Color highlightColor{1.f, 0.92156863f, 0.015686275f, 1.f};
  float emissionIntensity = 2.f;
  float tweenDuration = 0.3f;
  bool isLighted = false;
  std::vector<engine::Ref<engine::Renderer>> highlightedRenderers;
  std::string emissionColor = "_EmissionColor";

  void CheckNeighbours(CheckMode checkMode, engine::GameObject* holderBlock, const engine::Vector3& directionSource,
                       float rowRayDistance, float columnRayDistance);
  void CheckDirection(const engine::Vector3& dir, engine::GameObject* holderBlock, float rayDistance);
  void AddToHighlight(engine::GameObject* block);
  void ApplyHighlight();
  void ClearHighlights();

  static void Bind(engine::ClassBinder<GridBlocksHandler>& b);
};

}  // namespace game
