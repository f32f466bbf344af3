#pragma once
// PuzzleInteractive: the interactive shape every puzzle object shares: who may set it off
// (`playerSelection`) and how (`inputAction`), answered by the first two calls of the trigger
// contract. The puzzle itself answers the other two. It sits over a plain script or over the
// player's trigger handler, for the puzzles whose own volume dispatches as a player's does.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Triggers/ITriggerable.h"
#include "game/Gameplay/Triggers/TriggerHandler.h"

namespace game {

template <class Base>
class PuzzleInteractive : public Base, public ITriggerable {
 public:
  TriggerAction inputAction = TriggerAction::None;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::None;

  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }

  // The two fields under their names; a puzzle calls it where its own field list has them.
  template <class T>
  static void BindInteractive(engine::ClassBinder<T>& b) {
    b.Field("inputAction", &T::inputAction)
        .Field("playerSelection", &T::playerSelection);
  }
};

using PuzzleComponent = PuzzleInteractive<engine::Script>;
using PuzzleTriggerHandler = PuzzleInteractive<TriggerHandler>;

}  // namespace game
