#pragma once
// BodyIK: the state of a full-body IK solver on a character: hand and foot effectors
// (a target, position and rotation weights, and a goal pose used when there is no target) and
// the arms' bend goals (elbow targets with a weight). It holds and exposes that state for game
// code and tweens to drive; it does not pose the rig.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {


class BodyIK : public Behaviour {
 public:
  struct Effector {
    Ref<Transform> target;
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
    Vector3 position{0.0f};
    Quaternion rotation = Quat::Identity;
    // The pose the effector pulls towards: its target's, or the goal pose without one.
    Vector3 GoalPosition() const;
    Quaternion GoalRotation() const;
    static void Bind(ClassBinder<Effector>& b);
  };
  struct BendGoal {
    Ref<Transform> bendGoal;
    float weight = 0.0f;
    static void Bind(ClassBinder<BendGoal>& b);
  };

  Effector& leftHandEffector() { return leftHand_; }
  Effector& rightHandEffector() { return rightHand_; }
  Effector& leftFootEffector() { return leftFoot_; }
  Effector& rightFootEffector() { return rightFoot_; }
  BendGoal& leftArmBendGoal() { return leftArm_; }
  BendGoal& rightArmBendGoal() { return rightArm_; }

  static void Bind(ClassBinder<BodyIK>& b);

 private:
  Effector leftHand_, rightHand_, leftFoot_, rightFoot_;
  BendGoal leftArm_, rightArm_;
};

}  // namespace engine
