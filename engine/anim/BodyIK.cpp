/*
 * Resolves effector goals and binds the solver state to its serialized keys. A goal is worked out
 * on each call, so it follows a moving target without being stored.
 */
#include "engine/anim/BodyIK.h"

#include "engine/core/Transform.h"

namespace engine {

// When target resolves to nothing, the stored position is used; the weights are not applied here.
Vector3 BodyIK::Effector::GoalPosition() const {
  if (Transform* t = target.Get()) return t->position();
  return position;
}

Quaternion BodyIK::Effector::GoalRotation() const {
  if (Transform* t = target.Get()) return t->rotation();
  return rotation;
}

void BodyIK::Effector::Bind(ClassBinder<Effector>& b) {
  b.Field("target", &Effector::target)
      .Field("positionWeight", &Effector::positionWeight)
      .Field("rotationWeight", &Effector::rotationWeight)
      .Field("position", &Effector::position)
      .Field("rotation", &Effector::rotation);
}

void BodyIK::BendGoal::Bind(ClassBinder<BendGoal>& b) {
  b.Field("bendGoal", &BendGoal::bendGoal).Field("weight", &BendGoal::weight);
}

// The arm keys end in "Bend" while the members do not, so match them by this table.
void BodyIK::Bind(ClassBinder<BodyIK>& b) {
  b.Field("leftHand", &BodyIK::leftHand_)
      .Field("rightHand", &BodyIK::rightHand_)
      .Field("leftFoot", &BodyIK::leftFoot_)
      .Field("rightFoot", &BodyIK::rightFoot_)
      .Field("leftArmBend", &BodyIK::leftArm_)
      .Field("rightArmBend", &BodyIK::rightArm_);
}

}  // namespace engine
