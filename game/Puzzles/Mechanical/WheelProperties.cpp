/*
 * Lists the wheel's settings by name for the class binder, so each string must stay in step with
 * whatever refers to it.
 */
#include "game/Puzzles/Mechanical/WheelProperties.h"

namespace game {

void WheelProperties::Bind(engine::ClassBinder<WheelProperties>& b) {
  using P = WheelProperties;
  b.Field("WheelTransform", &P::WheelTransform)
      .Field("StandTransforms", &P::StandTransforms)
      .Field("rotationDuration", &P::rotationDuration)
      .Field("rotationdelay", &P::rotationdelay)
      .Field("isRotating", &P::isRotating);
}

}  // namespace game
