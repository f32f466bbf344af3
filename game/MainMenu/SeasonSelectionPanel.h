#pragma once
// The season chosen in the menus. Only the game-wide index lives here so far; the season panel's
// own behaviour comes with the menus.
#include "game/Gameplay/UI/UIBaseState.h"

namespace game {

class SeasonSelectionPanel : public UIBaseState {
 public:
  static int CurrentSeasonIndex;  // counted from 0

  static void Bind(engine::ClassBinder<SeasonSelectionPanel>& b) { b.Base<UIBaseState>(); }
};

}  // namespace game
