/*
 * Answers questions about one hold on a pushable object by looking everything up on each call, so
 * nothing is cached. pushableObject() is the base: the collider, body and position lookups and
 * both permission checks go through it, or fall back on it. canUse() decides whether the hold can
 * be taken at all, while Allowed() decides for one direction flag.
 */
#include "engine/character/PushPoint.h"

#include "engine/character/PushableObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
constexpr float kPointRestSpeed = 0.01f;
}

PushableObject* PushPoint::pushableObject() const {
  // An explicit link wins; the parent search runs only when the link gives null.
  if (PushableObject* p = pushable_.Get()) return p;
  return GetComponentInParent<PushableObject>();
}

void PushPoint::SetPushableObject(PushableObject* p) { pushable_ = p; }

BoxCollider* PushPoint::boxCollider() const {
  if (BoxCollider* b = GetComponent<BoxCollider>()) return b;
  PushableObject* p = pushableObject();
  return p ? p->GetComponent<BoxCollider>() : nullptr;
}

Rigidbody* PushPoint::body() const {
  PushableObject* p = pushableObject();
  return p ? p->body() : nullptr;
}

Vector3 PushPoint::bodyPosition() const {
  if (Rigidbody* rb = body()) return rb->position();
  PushableObject* p = pushableObject();
  return p ? p->transform()->position() : transform()->position();
}

bool PushPoint::canUse() const {
  PushableObject* p = pushableObject();
  if (!isActiveAndEnabled() || !p || p->isStopping()) return false;
  // A missing or kinematic body has no motion to wait for and counts as at rest. A dynamic one
  // must be at 0.01 or slower: 0.005 passes, 0.02 does not.
  Rigidbody* rb = body();
  return !rb || rb->isKinematic() || Vec3::Magnitude(rb->velocity()) <= kPointRestSpeed;
}

bool PushPoint::Allowed(bool flag) const {
  PushableObject* p = pushableObject();
  return flag && p && !p->isBlocked();
}

void PushPoint::SetAllowedDirections(bool forward, bool back, bool left, bool right) {
  pushForward_ = forward;
  pushBack_ = back;
  pushLeft_ = left;
  pushRight_ = right;
}

void PushPoint::Bind(ClassBinder<PushPoint>& b) {
  b.Field("pushForward", &PushPoint::pushForward_);
  b.Field("pushBack", &PushPoint::pushBack_);
  b.Field("pushLeft", &PushPoint::pushLeft_);
  b.Field("pushRight", &PushPoint::pushRight_);
  b.Field("pushPointInCenter", &PushPoint::pushPointInCenter_);
  b.Field("targetHandsReference", &PushPoint::handsReference_);
  b.Field("pushableObject", &PushPoint::pushable_);
}

}  // namespace engine
