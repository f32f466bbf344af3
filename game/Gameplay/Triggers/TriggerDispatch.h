#pragma once
// The acceptance rules of the player's trigger handler, apart from the scene so that the whole
// table can be checked case by case. Entry: an object for both characters reacts to either
// (the one not controlled included), one for a single character reacts only to that character
// while it is the controlled one, one for neither acts at once whatever its action says. The
// carry latch (`IsTriggered`) blocks only the button binding. Exit: the same acceptance, and the
// character named by the object must be the controlled one; objects for neither get no exit.
#include "game/Gameplay/Triggers/ITriggerable.h"

namespace game {

enum class EntryOutcome { Nothing, BindButton, Act };

// Who the dispatching handler belongs to, at this moment.
struct DispatchingPlayer {
  bool isPlayer1 = false;
  bool isPlayer2 = false;
  bool isControlled = false;
};

EntryOutcome DecideEntry(PlayerPerformTriggerAction who, TriggerAction how, DispatchingPlayer player,
                         bool isTriggered);

// `namedIsControlled`: the character that the object's selection names is the controlled one.
bool ExitApplies(PlayerPerformTriggerAction who, DispatchingPlayer player, bool namedIsControlled);

}  // namespace game
