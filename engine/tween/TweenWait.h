#pragma once
// Awaiting a tween from a routine:  co_await WaitForCompletion(tween);
// The routine goes on once the tween completes or is killed (a kill counts as done, and so does
// a tween that dies with its target). A tween that is already complete, killed or empty does not
// wait at all. The check runs in the routine phase of each frame, so a tween completing in
// frame N resumes its waiter in frame N + 1.
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {

struct TweenWait : Wait {
  bool done = false;
  bool await_ready() const noexcept { return done; }
};

TweenWait WaitForCompletion(const Tween& tween);

}  // namespace engine
