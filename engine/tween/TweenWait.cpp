#include "engine/tween/TweenWait.h"

namespace engine {

TweenWait WaitForCompletion(const Tween& tween) {
  std::shared_ptr<TweenCore> core = tween.core();
  if (!core || core->killed() || core->complete()) {
    Wait done;
    done.ready = true;
    return done;
  }
  const int finishesBefore = core->finishes();
  auto finished = [core, finishesBefore] { return core->killed() || core->finishes() > finishesBefore; };
  return WaitUntil(finished);
}

}  // namespace engine
