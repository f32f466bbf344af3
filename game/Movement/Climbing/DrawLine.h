#pragma once
// The editor's drawing of the links of a HandlePointConnection. Here it keeps only its list,
// emptied whenever the links change (`refresh`).
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Movement/Climbing/Connection.h"

namespace game::Climbing {

class DrawLine : public engine::Script {
 public:
  std::vector<Connection> ConnectedPoints;
  bool refresh = false;

  void Update() override;

  static void Bind(engine::ClassBinder<DrawLine>& b);
};

}  // namespace game::Climbing
