/*
 * Ties the field names of one follower record to its members for reflection. The strings are the
 * bound names, so "clamDirection" must keep its spelling for existing data to match. The nested
 * rotation settings are bound here as a single field.
 */
#include "game/Movement/TransformObjectProperties.h"

namespace game {

void TransformObjectProperties::Bind(engine::ClassBinder<TransformObjectProperties>& b) {
  using P = TransformObjectProperties;
  b.Field("TransformObject", &P::TransformObject)
      .Field("Particle", &P::Particle)
      .Field("EnableParticle", &P::EnableParticle)
      .Field("Speed", &P::Speed)
      .Field("RotationDirection", &P::RotationDirection)
      .Field("inputAction", &P::inputAction)
      .Field("isRotating", &P::isRotating)
      .Field("clamDirection", &P::clamDirection)
      .Field("clampMin", &P::clampMin)
      .Field("clampMax", &P::clampMax)
      .Field("CanRotateWhileFreeze", &P::CanRotateWhileFreeze)
      .Field("CanMoveWhileFreeze", &P::CanMoveWhileFreeze)
      .Field("RotateLimitProperties", &P::RotateLimitProperties);
}

}  // namespace game
