/*
 * Scales a per-second turning rate by the frame's time step, so the speed does not depend on the
 * frame rate.
 */
#include "engine/tween/AutoRotation.h"

#include "engine/core/Time.h"

namespace engine {

void AutoRotation::Update() {
  transform()->Rotate(degreesPerSecond * Time::deltaTime(), worldSpace ? Space::World : Space::Self);
}

void AutoRotation::Bind(ClassBinder<AutoRotation>& b) {
  b.Field("degreesPerSecond", &AutoRotation::degreesPerSecond).Field("worldSpace", &AutoRotation::worldSpace);
}

}  // namespace engine
