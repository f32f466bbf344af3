/*
 * Ties the turn settings to their names for reflection. CurrentRotation is bound alongside the
 * limits, so the running total can be reached by name just like the settings.
 */
#include "game/Movement/TransformRotationSettings.h"

namespace game {

void TransformRotationSettings::Bind(engine::ClassBinder<TransformRotationSettings>& b) {
  using S = TransformRotationSettings;
  b.Field("IsSmoothRotationClamp", &S::IsSmoothRotationClamp)
      .Field("RotationDuration", &S::RotationDuration)
      .Field("RotationAngle", &S::RotationAngle)
      .Field("Rotationdelay", &S::Rotationdelay)
      .Field("RotationWithAngle", &S::RotationWithAngle)
      .Field("IsRotationLimited", &S::IsRotationLimited)
      .Field("MaxRotationAngle", &S::MaxRotationAngle)
      .Field("MinRotationAngle", &S::MinRotationAngle)
      .Field("CurrentRotation", &S::CurrentRotation);
}

}  // namespace game
