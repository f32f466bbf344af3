#pragma once
// WaterPit: a freezable pit of randomly drifting water textures (see FreezableWater).
#include "game/Gameplay/Behaviours/FreezableWater.h"

namespace game {

class WaterPit : public FreezableWater<RandomUVAnimator> {
 public:
  static void Bind(engine::ClassBinder<WaterPit>& b) { BindWater(b); }

 protected:
  const char* kind() const override { return "WaterPit"; }
};

}  // namespace game
