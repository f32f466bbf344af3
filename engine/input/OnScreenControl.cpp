/*
 * Ignores repeated states, so OnPressChanged runs only on real changes.
 */
#include "engine/input/OnScreenControl.h"

namespace engine {

void OnScreenControl::SetPressed(bool on) {
  if (pressed_ == on) return;
  pressed_ = on;
  OnPressChanged(on);
}

}  // namespace engine
