#pragma once
// Fountain: a freezable waterfall of texture scrollers (see FreezableWater).
#include "game/Gameplay/Behaviours/FreezableWater.h"

namespace game {

class Fountain : public FreezableWater<UVScroller> {
 public:
  static void Bind(engine::ClassBinder<Fountain>& b) { BindWater(b); }

 protected:
  const char* kind() const override { return "Fountain"; }
};

}  // namespace game
