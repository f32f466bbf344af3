/*
 * Carries a pushing object's events over to two other transforms. OnSubscribeEvent picks the
 * source and stores the handles needed to leave it again; after that, each event runs through both
 * records and reaches RotateTransform or MoveTransform according to the record's inputAction. Step
 * turns continue in a coroutine, with the record's isRotating as the gate against a second one.
 * The virtual hooks are asked at the moment of use.
 */
#include "game/Movement/PushingObjectFollower.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/Utilities/Utilities.h"

namespace game {

namespace {

// Serves both local positions and Euler angles, so a record's clampMin and clampMax are distances
// for a move and degrees for a turn.
void ClampToRecord(engine::Vector3& v, const TransformObjectProperties& record) {
  if (float* c = PushingObject::ClampedCoordinate(v, record.clamDirection)) *c = engine::Mathf::Clamp(*c, record.clampMin, record.clampMax);
}

}  // namespace

PushingObject* PushingObjectFollower::GetPushingObject() {
  for (auto& candidate : pushingObjects)
    if (candidate && candidate->IsPushingObjectEnabled) {
      currentPushingObject = candidate;
      return candidate.Get();
    }
  return nullptr;
}

void PushingObjectFollower::OnSubscribeEvent() {
  // The result is ignored on purpose of the kept current: when none is running, the previous
  // source is subscribed to again.
  GetPushingObject();
  if (!currentPushingObject) return;
  PushingObject* source = currentPushingObject.Get();
  // Without this branch a second call for the same source adds a second pair of handlers, and each
  // event then turns or moves the records twice.
  if (SubscribesOnce()) {
    auto same = [source](const Subscription& s) { return s.source.Get() == source; };
    for (const Subscription& s : subscriptions_)
      if (same(s)) Unsubscribe(s);
    subscriptions_.erase(std::remove_if(subscriptions_.begin(), subscriptions_.end(), same), subscriptions_.end());
  }
  Subscription s;
  s.source = source;
  s.rotated = source->OnObjectRotated.Subscribe([this](float amount) { HandleObjectRotated(amount); });
  s.moved = source->OnObjectMoved.Subscribe([this](engine::Vector3 movement) { HandleObjectMoved(movement); });
  subscriptions_.push_back(s);
}

// A source that no longer exists has no events left to leave.
void PushingObjectFollower::Unsubscribe(const Subscription& s) {
  if (!s.source) return;
  s.source->OnObjectRotated.Unsubscribe(s.rotated);
  s.source->OnObjectMoved.Unsubscribe(s.moved);
}

void PushingObjectFollower::OnDestroy() {
  // Every pushing object it follows, not only the current one: a handler left behind would call
  // into a follower that is gone.
  for (const Subscription& s : subscriptions_) Unsubscribe(s);
  subscriptions_.clear();
}

void PushingObjectFollower::HandleObjectRotated(float rotationAmount) { RotateTransforms(rotationAmount); }

void PushingObjectFollower::HandleObjectMoved(engine::Vector3 movement) { MoveTransforms(movement); }

void PushingObjectFollower::RotateTransforms(float amount) {
  for (TransformObjectProperties* record : {&firstTransformObject, &secondTransformObject}) {
    // This returns instead of skipping: a first record held by frozen water also stops the second,
    // whatever the second one's own setting or inputAction.
    if (FrozenWaterHolds() && AppConstant::IsWaterFreezed && !record->CanRotateWhileFreeze) return;
    if (record->inputAction == InputAction::Rotation) RotateTransform(*record, amount);
  }
}

void PushingObjectFollower::MoveTransforms(engine::Vector3 movement) {
  for (TransformObjectProperties* record : {&firstTransformObject, &secondTransformObject}) {
    if (FrozenWaterHolds() && AppConstant::IsWaterFreezed && !record->CanMoveWhileFreeze) return;
    if (record->inputAction == InputAction::Movement) MoveTransform(*record, movement);
  }
}

void PushingObjectFollower::RotateTransform(TransformObjectProperties& record, float amount) {
  // Only positive amounts are blocked, so the object can still be turned back the other way.
  if (BlocksPositiveTurns() && amount > 0.f && AppConstant::IsRotatingObjectTrigger) return;
  if (!record.TransformObject) return;
  engine::Transform* object = record.TransformObject.Get();
  engine::Vector3 axis = Utilities::GetRotationVector(record.RotationDirection);
  float step = engine::Time::fixedDeltaTime();
  if (!record.RotateLimitProperties.RotationWithAngle) {
    if (UsesClampedEuler() && record.RotateLimitProperties.IsSmoothRotationClamp) {
      // With Speed 20, amount 1 and a step of 0.02 s this adds 0.4 degrees along the axis before
      // the clamp.
      engine::Vector3 euler = object->eulerAngles() + axis * amount * record.Speed * step;
      ClampToRecord(euler, record);
      object->SetRotation(engine::Quat::Euler(euler));
    } else {
      object->Rotate(axis, record.Speed * amount * step);
    }
    return;
  }
  // Leaving here during a turn also keeps the particles as they are. The first event after the
  // turn and its delay switches them off, unless it starts another turn.
  if (record.isRotating) return;
  bool started = false;
  if (amount == 1.f || amount == -1.f) {
    StartCoroutine(RotateSmoothly(&record, amount));
    // Relies on StartCoroutine running the routine up to its first wait at once: isRotating is
    // then already set, or still false if the limits refused the turn.
    started = record.isRotating;
  }
  if (record.EnableParticle && record.Particle) record.Particle->SetActive(started);
}

// The record is held by pointer across frames, so it must outlive the routine; here it is a member
// of this follower. With RotationAngle 45, input -1 and a CurrentRotation of 30, the sum ends at
// -15.
engine::Routine PushingObjectFollower::RotateSmoothly(TransformObjectProperties* record, float input) {
  if (record->isRotating || !record->TransformObject) co_return;
  const TransformRotationSettings& s = record->RotateLimitProperties;
  float angle = s.RotationAngle * input;
  if (s.IsRotationLimited && Utilities::IsRotationExceedingLimit(s.CurrentRotation, angle, s.MinRotationAngle, s.MaxRotationAngle))
    co_return;
  record->isRotating = true;
  engine::Ref<engine::Transform> object = record->TransformObject;
  engine::Quaternion start = object->rotation();
  engine::Quaternion end = start * engine::Quat::AngleAxis(angle, Utilities::GetRotationVector(record->RotationDirection));
  OnStepStart(end);
  co_await PushingObject::TurnStep(object, end, s.RotationDuration);
  // Added only once the turn is done; the record stays busy through the delay that follows, so no
  // new limit check sees the old sum.
  record->RotateLimitProperties.CurrentRotation += angle;
  co_await engine::WaitForSeconds(record->RotateLimitProperties.Rotationdelay);
  record->isRotating = false;
}

// The event's displacement is unused: the event only sets the pace, and the axis of MoveInput
// gives the direction. Any deflection moves at full Speed, so Speed 5 gives 0.1 per 0.02 s step;
// with no input the record stays put even while the pushing object moves.
void PushingObjectFollower::MoveTransform(TransformObjectProperties& record, engine::Vector3) {
  engine::CharacterInput* input = MoveInput();
  float vertical = input ? input->verticalInput().GetAxis() : 0.f;
  if (vertical == 0.f || !record.TransformObject) return;
  engine::Transform* object = record.TransformObject.Get();
  float sign = vertical > 0.f ? 1.f : -1.f;
  object->Translate(Utilities::GetRotationVector(record.RotationDirection) * record.Speed * sign *
                    engine::Time::fixedDeltaTime());
  engine::Vector3 local = object->localPosition();
  ClampToRecord(local, record);
  object->SetLocalPosition(local);
}

}  // namespace game
