#pragma once
// TwoBoneIK: the state of a two-bone limb solver (upper bone, lower bone, end bone) reaching for a
// goal: a target transform, or a goal position, with a weight. It holds and exposes that state;
// it does not pose the bones.
#include "engine/anim/Humanoid.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class Animator;

class TwoBoneIK : public Behaviour {
 public:
  AvatarIKGoal goal() const { return goal_; }
  void SetGoal(AvatarIKGoal g) { goal_ = g; }
  Transform* target() const { return target_.Get(); }
  void SetTarget(Transform* t) { target_.Reset(t); }
  Vector3 goalPosition() const { return goalPosition_; }
  void SetGoalPosition(const Vector3& p) { goalPosition_ = p; }
  float positionWeight() const { return positionWeight_; }
  void SetPositionWeight(float w);
  // The position reached for: the target's, or the goal position without one.
  Vector3 ReachPosition() const;

  Transform* bone1() const { return bone1_.Get(); }
  Transform* bone2() const { return bone2_.Get(); }
  Transform* bone3() const { return bone3_.Get(); }
  void SetBones(Transform* upper, Transform* lower, Transform* end);
  // Takes the three bones of its goal's limb from the animator's rig; false when one is missing.
  bool AssignBones(const Animator& animator);

  static void Bind(ClassBinder<TwoBoneIK>& b);

 private:
  AvatarIKGoal goal_ = AvatarIKGoal::LeftHand;
  Ref<Transform> target_;
  Vector3 goalPosition_{0.0f};
  float positionWeight_ = 0.0f;
  Ref<Transform> bone1_, bone2_, bone3_;
};

}  // namespace engine
