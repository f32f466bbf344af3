#pragma once
// The currency group of the event hub; silent in the game.
#include "engine/core/Event.h"

namespace game {

class GoldEvents {
 public:
  engine::Event<int> onGoldGained;
  engine::Event<int> onGoldChange;

  void GoldGained(int gold) { onGoldGained.Raise(gold); }
  void GoldChange(int gold) { onGoldChange.Raise(gold); }
};

}  // namespace game
