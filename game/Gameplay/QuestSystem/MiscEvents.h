#pragma once
// The pick-up group of the event hub; silent in the game.
#include "engine/core/Event.h"

namespace game {

class MiscEvents {
 public:
  engine::Event<> onCoinCollected;
  engine::Event<> onGemCollected;

  void CoinCollected() { onCoinCollected.Raise(); }
  void GemCollected() { onGemCollected.Raise(); }
};

}  // namespace game
