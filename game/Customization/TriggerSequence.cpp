/*
 * Waits, fires one trigger, waits again and fires the other; without an animator only the waits
 * remain.
 */
#include "game/Customization/TriggerSequence.h"

namespace game {

engine::Routine TriggerSequence::Sequence() {
  co_await engine::WaitForSeconds(WalkTime);
  if (animator) animator->SetTrigger("canWalk");
  co_await engine::WaitForSeconds(IdleTime);
  if (animator) animator->SetTrigger("canIdle");
}

}  // namespace game
