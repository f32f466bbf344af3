/*
 * Supplies the two out-of-line pieces of the part record: the unit vector for an axis, and the
 * table that ties field names to members for reflection.
 */
#include "game/Movement/RotationPart.h"

namespace game {

engine::Vector3 RotationPart::Vector(RotationAxis a) {
  engine::Vector3 v{0.f, 0.f, 0.f};
  // The enum value doubles as the component index, so it must stay within 0 to 2; an axis whose
  // value is 1 gives (0, 1, 0).
  v[Index(a)] = 1.f;
  return v;
}

void RotationPart::Bind(engine::ClassBinder<RotationPart>& b) {
  using P = RotationPart;
  // The names are plain strings, so renaming a member does not change the name it is bound under.
  b.Field("target", &P::target)
      .Field("controlMode", &P::controlMode)
      .Field("axis", &P::axis)
      .Field("mode", &P::mode)
      .Field("rotationSpeed", &P::rotationSpeed)
      .Field("correctRotation", &P::correctRotation)
      .Field("isCheckRotation", &P::isCheckRotation)
      .Field("movementMode", &P::movementMode)
      .Field("fixedAngleStep", &P::fixedAngleStep)
      .Field("tolerance", &P::tolerance)
      .Field("clampRotation", &P::clampRotation)
      .Field("hasRandomRotateOnStart", &P::hasRandomRotateOnStart)
      .Field("moveSpeed", &P::moveSpeed)
      .Field("minMovement", &P::minMovement)
      .Field("maxMovement", &P::maxMovement)
      .Field("targetPosition", &P::targetPosition)
      .Field("isCheckMovement", &P::isCheckMovement)
      .Field("scaleSpeed", &P::scaleSpeed)
      .Field("scaleAxis", &P::scaleAxis)
      .Field("minScale", &P::minScale)
      .Field("maxScale", &P::maxScale)
      .Field("targetScale", &P::targetScale)
      .Field("isCheckScaling", &P::isCheckScaling)
      .Field("scaleTolerance", &P::scaleTolerance);
}

}  // namespace game
