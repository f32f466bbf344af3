/*
 * Moves an object through idle, pushing and stopping, held in the two flags inPushMode_ and
 * isStopping_. EnterPushMode and ExitPushMode switch the flags and the body, and FixedUpdate does
 * work only while stopping, to find the moment when the object is idle again. The Notify methods
 * are driven from outside and raise events.
 */
#include "engine/character/PushableObject.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
constexpr float kRestSpeed = 0.01f;
constexpr float kFallSpeed = 0.1f;
}  // namespace

Rigidbody* PushableObject::body() const { return GetComponent<Rigidbody>(); }

bool PushableObject::isBlocked() const {
  Rigidbody* rb = body();
  // Only a fall faster than 0.1 blocks: a vertical speed of -0.05 is let through as jitter, -0.5
  // is not.
  return isStopping_ || (rb && !rb->isKinematic() && rb->velocity().y < -kFallSpeed);
}

void PushableObject::Start() {
  // Push mode may have been entered before Start ran; making the body kinematic then would take it
  // from the pusher.
  if (Rigidbody* rb = body(); rb && kinematicWhenIdle_ && !inPushMode_) rb->SetIsKinematic(true);
}

void PushableObject::EnterPushMode() {
  if (inPushMode_) return;
  inPushMode_ = true;
  isStopping_ = false;
  if (Rigidbody* rb = body()) {
    idleConstraints_ = rb->constraints();
    rb->SetIsKinematic(false);
    rb->SetConstraints(idleConstraints_ | RigidbodyConstraints::FreezeRotation);
  }
  onEnterPushMode.Invoke();
}

void PushableObject::ExitPushMode() {
  if (!inPushMode_) return;
  inPushMode_ = false;
  isStopping_ = true;
  stoppingSteps_ = 0;
  // A move still under way is closed first, so listeners get onStopMove before onExitPushMode.
  if (isMoving_) NotifyStopMove();
  if (Rigidbody* rb = body()) {
    Vector3 v = rb->velocity();
    // Drops sideways and upward speed but keeps a fall: y of -3 stays -3, y of 2 becomes 0.
    rb->SetVelocity({0.f, std::min(0.f, v.y), 0.f});  // it may still fall
  }
  onExitPushMode.Invoke();
}

void PushableObject::FixedUpdate() {
  if (!isStopping_) return;
  // A body let go of in mid-air may be still at that instant: give gravity a step before
  // calling it at rest.
  if (++stoppingSteps_ < 2) return;
  Rigidbody* rb = body();
  // A missing or kinematic body cannot be waited for, so stopping then ends at the second step.
  if (rb && !rb->isKinematic() && Vec3::Magnitude(rb->velocity()) > kRestSpeed) return;
  isStopping_ = false;
  if (rb) {
    rb->SetConstraints(idleConstraints_);
    if (kinematicWhenIdle_) rb->SetIsKinematic(true);
  }
}

void PushableObject::NotifyStartMove() {
  isMoving_ = true;
  onStartMove.Invoke();
}

void PushableObject::NotifyStopMove() {
  isMoving_ = false;
  onStopMove.Invoke();
}

void PushableObject::NotifySpeedChanged(float speed) { onSpeedChanged.Invoke(Mathf::Clamp01(speed)); }

void PushableObject::Bind(ClassBinder<PushableObject>& b) {
  b.Field("kinematicWhenIdle", &PushableObject::kinematicWhenIdle_);
  b.Field("onStartMove", &PushableObject::onStartMove);
  b.Field("onStopMove", &PushableObject::onStopMove);
  b.Field("onSpeedChanged", &PushableObject::onSpeedChanged);
  b.Field("onEnterPushMode", &PushableObject::onEnterPushMode);
  b.Field("onExitPushMode", &PushableObject::onExitPushMode);
  b.Method("EnterPushMode", &PushableObject::EnterPushMode);
  b.Method("ExitPushMode", &PushableObject::ExitPushMode);
}

}  // namespace engine
