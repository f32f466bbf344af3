#pragma once
// GridGenerator: on its first frame lays copies of a template in a grid of columns by rows,
// centred on a midpoint in the horizontal plane, under a parent.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class GridGenerator : public engine::Script {
 public:
  int _columns = 10;
  int _rows = 10;
  float _spacing = 1.f;
  engine::Ref<engine::GameObject> _prefab;
  engine::Ref<engine::Transform> _midpoint;
  engine::Ref<engine::Transform> _gridParent;

  void Start() override { GenerateGrid(); }
  void GenerateGrid();

  static void Bind(engine::ClassBinder<GridGenerator>& b);
};

}  // namespace game
