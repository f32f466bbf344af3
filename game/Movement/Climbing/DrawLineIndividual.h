#pragma once
// The editor's drawing of one point's links; like DrawLine it keeps only its list.
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Movement/Climbing/Neighbour.h"

namespace game::Climbing {

class DrawLineIndividual : public engine::Script {
 public:
  std::vector<Neighbour> ConnectedPoints;
  bool refresh = false;

  void Update() override;

  static void Bind(engine::ClassBinder<DrawLineIndividual>& b);
};

}  // namespace game::Climbing
