#pragma once
// PoseEpoch: tells cheaply whether any transform at all may have moved since the last look.
//
// Assumes (and checks once, falling back to "always moved" when it does not hold): transforms
// draw their pose versions from one counter that grows on every change anywhere. Touching a
// private transform then reads that counter: when it is exactly one past the previous reading,
// nothing else was touched in between.
// Data: the private transform (it belongs to no object) and the last reading.
#include "engine/core/Transform.h"

namespace engine {

class PoseEpoch {
 public:
  PoseEpoch();
  // True when some transform may have changed since the last call.
  bool Moved();

 private:
  unsigned long long Read();
  Transform probe_;
  bool shared_ = false;
  unsigned long long last_ = 0;
};

}  // namespace engine
