/*
 * Decides from plain values what an entry or exit leads to: the character filter comes first, then
 * the object's action kind. The result depends on the arguments alone.
 */
#include "game/Gameplay/Triggers/TriggerDispatch.h"

namespace game {

namespace {

EntryOutcome ByAction(TriggerAction how, bool isTriggered) {
  switch (how) {
    // With the latch set a button object gives Nothing, while an AutoAction object still gives
    // Act.
    case TriggerAction::GetButtonDown: return isTriggered ? EntryOutcome::Nothing : EntryOutcome::BindButton;
    case TriggerAction::AutoAction: return EntryOutcome::Act;
    case TriggerAction::None: break;
  }
  return EntryOutcome::Nothing;
}

}  // namespace

EntryOutcome DecideEntry(PlayerPerformTriggerAction who, TriggerAction how, DispatchingPlayer player,
                         bool isTriggered) {
  switch (who) {
    case PlayerPerformTriggerAction::None: return EntryOutcome::Act;
    case PlayerPerformTriggerAction::Both: return ByAction(how, isTriggered);
    // Example: player 1 enters while player 2 is controlled. A Player_1 object gives Nothing, but
    // a Both object with GetButtonDown and no latch gives BindButton.
    case PlayerPerformTriggerAction::Player_1:
      return player.isPlayer1 && player.isControlled ? ByAction(how, isTriggered) : EntryOutcome::Nothing;
    case PlayerPerformTriggerAction::Player_2:
      return player.isPlayer2 && player.isControlled ? ByAction(how, isTriggered) : EntryOutcome::Nothing;
  }
  return EntryOutcome::Nothing;
}

bool ExitApplies(PlayerPerformTriggerAction who, DispatchingPlayer player, bool namedIsControlled) {
  bool accepted = who == PlayerPerformTriggerAction::Both ||
                  (who == PlayerPerformTriggerAction::Player_1 && player.isPlayer1) ||
                  (who == PlayerPerformTriggerAction::Player_2 && player.isPlayer2);
  return accepted && namedIsControlled;
}

}  // namespace game
