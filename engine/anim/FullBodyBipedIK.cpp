/*
 * Works out where each effector should pull and binds effectors and bend goals to their serialized
 * keys. The goal getters read the target's transform at the time of the call and never write it
 * back to the stored pose.
 */
#include "engine/anim/FullBodyBipedIK.h"

#include "engine/core/Transform.h"

namespace engine {

// A live target overrides position completely; there is no blending by positionWeight.
Vector3 FullBodyBipedIK::Effector::GoalPosition() const {
  if (Transform* t = target.Get()) return t->position();
  return position;
}

// Falls back separately from GoalPosition, but on the same test, so both come from the same source
// while target is unchanged.
Quaternion FullBodyBipedIK::Effector::GoalRotation() const {
  if (Transform* t = target.Get()) return t->rotation();
  return rotation;
}

void FullBodyBipedIK::Effector::Bind(ClassBinder<Effector>& b) {
  b.Field("target", &Effector::target)
      .Field("positionWeight", &Effector::positionWeight)
      .Field("rotationWeight", &Effector::rotationWeight)
      .Field("position", &Effector::position)
      .Field("rotation", &Effector::rotation);
}

void FullBodyBipedIK::BendGoal::Bind(ClassBinder<BendGoal>& b) {
  b.Field("bendGoal", &BendGoal::bendGoal).Field("weight", &BendGoal::weight);
}

void FullBodyBipedIK::Bind(ClassBinder<FullBodyBipedIK>& b) {
  b.Field("leftHand", &FullBodyBipedIK::leftHand_)
      .Field("rightHand", &FullBodyBipedIK::rightHand_)
      .Field("leftFoot", &FullBodyBipedIK::leftFoot_)
      .Field("rightFoot", &FullBodyBipedIK::rightFoot_)
      .Field("leftArmBend", &FullBodyBipedIK::leftArm_)
      .Field("rightArmBend", &FullBodyBipedIK::rightArm_);
}

}  // namespace engine
