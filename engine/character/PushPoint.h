#pragma once
// PushPoint: a place on a pushable object where a character takes hold to push and pull it. Its
// forward is the push direction (into the object); the allowed directions are in its own frame.
//
// The point can be used while it is switched on, its pushable object exists and is not stopping,
// and the object's body is at rest. A direction is allowed when its flag is set and the object is
// not blocked. The pushable object is the one set, else the nearest one up the parents.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class BoxCollider;
class PushableObject;
class Rigidbody;

class PushPoint : public Behaviour {
 public:
  bool canUse() const;
  bool canPushForward() const { return Allowed(pushForward_); }
  bool canPushBack() const { return Allowed(pushBack_); }
  bool canPushLeft() const { return Allowed(pushLeft_); }
  bool canPushRight() const { return Allowed(pushRight_); }
  void SetAllowedDirections(bool forward, bool back, bool left, bool right);

  bool pushPointInCenter() const { return pushPointInCenter_; }
  void SetPushPointInCenter(bool on) { pushPointInCenter_ = on; }
  // Where the hands go, when set.
  Transform* targetHandsReference() const { return handsReference_.Get(); }
  void SetTargetHandsReference(Transform* t) { handsReference_ = t; }

  PushableObject* pushableObject() const;
  void SetPushableObject(PushableObject* p);
  // The box collider on the point (or, without one, on its object).
  BoxCollider* boxCollider() const;
  Rigidbody* body() const;
  Vector3 bodyPosition() const;

  static void Bind(ClassBinder<PushPoint>& b);

 private:
  bool Allowed(bool flag) const;

  bool pushForward_ = true, pushBack_ = true, pushLeft_ = true, pushRight_ = true;
  bool pushPointInCenter_ = false;
  Ref<Transform> handsReference_;
  Ref<PushableObject> pushable_;
};

}  // namespace engine
