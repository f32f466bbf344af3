/*
 * Builds a wait whose condition shares ownership of the tween core, so the core can still be asked
 * after the tween has left the system's list.
 */
#include "engine/tween/TweenWait.h"

namespace engine {

TweenWait WaitForCompletion(const Tween& tween) {
  TweenWait w;
  std::shared_ptr<TweenCore> core = tween.core();
  if (!core || core->killed() || core->complete()) {
    w.done = true;
    return w;
  }
  // Counting finishes instead of testing complete() catches a tween restarted from its own
  // onComplete.
  const int finishesBefore = core->finishes();
  w.spec = WaitUntil([core, finishesBefore] { return core->killed() || core->finishes() > finishesBefore; }).spec;
  return w;
}

}  // namespace engine
