/*
 * Lays the grid by working out its lowest x and z corner from the midpoint, then stepping by the
 * spacing through columns and, within each, rows. The tiles take the midpoint's height and no
 * rotation.
 */
#include "game/Gameplay/Behaviours/GridGenerator.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneFile.h"

namespace game {

void GridGenerator::GenerateGrid() {
  if (!_prefab || !_midpoint) {
    engine::Log::Warning("[GridGenerator] '{0}' needs a template and a midpoint; no grid is laid", name());
    return;
  }
  const engine::Vector3 m = _midpoint->position();
  // n tiles span n - 1 gaps, so half of that span lies on each side: 10 columns at spacing 1 run
  // from m.x - 4.5 to m.x + 4.5.
  const float left = m.x - _spacing * static_cast<float>(_columns - 1) / 2.f;
  const float back = m.z - _spacing * static_cast<float>(_rows - 1) / 2.f;
  for (int c = 0; c < _columns; ++c) {
    for (int r = 0; r < _rows; ++r) {
      const engine::Vector3 at(left + _spacing * static_cast<float>(c), m.y, back + _spacing * static_cast<float>(r));
      engine::GameObject* tile = engine::Instantiate(_prefab.Get(), at, engine::Quat::Identity);
      // The parent is optional.
      if (tile && _gridParent) tile->transform()->SetParent(_gridParent.Get(), true);
    }
  }
}

void GridGenerator::Bind(engine::ClassBinder<GridGenerator>& b) {
  using G = GridGenerator;
  b.Field("_columns", &G::_columns)
      .Field("_rows", &G::_rows)
      .Field("_spacing", &G::_spacing)
      .Field("_prefab", &G::_prefab)
      .Field("_midpoint", &G::_midpoint)
      .Field("_gridParent", &G::_gridParent)
      .Method("GenerateGrid", &G::GenerateGrid);
}

}  // namespace game
