/*
 * Turns follower objects from the amounts sent by lShapeRotator's OnObjectRotated event.
 * OnSubscribeEvent must run first to connect it; HandleObjectRotated then walks the list and
 * either rotates a follower directly in that call or starts RotateSmoothly for one step. Each
 * follower's isRotating flag keeps its steps from overlapping, so followers advance independently
 * of each other.
 */
#include "game/Puzzles/Mechanical/GearBlockerRotateOrMoveWithPushingObject.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/Mechanical/LShapeRotator.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void GearBlockerRotateOrMoveWithPushingObject::OnSubscribeEvent() {
  if (!lShapeRotator) return;
  engine::Ref<GearBlockerRotateOrMoveWithPushingObject> self(this);
  subscriptions_.push_back(lShapeRotator->OnObjectRotated.Subscribe([self](float amount) {
    if (self) self->HandleObjectRotated(amount);
  }));
}

void GearBlockerRotateOrMoveWithPushingObject::OnDestroy() {
  if (subscriptions_.empty() || !lShapeRotator) return;
  lShapeRotator->OnObjectRotated.Unsubscribe(subscriptions_.back());
  subscriptions_.pop_back();
}

void GearBlockerRotateOrMoveWithPushingObject::HandleObjectRotated(float amount) {
  for (int i = 0; i < static_cast<int>(lockBaseTransformProperties.size()); ++i) {
    TransformObjectProperties& f = lockBaseTransformProperties[i].TransformObjects;
    if (!f.TransformObject || f.inputAction != InputAction::Rotation) continue;
    if (!f.RotateLimitProperties.RotationWithAngle) {
      // Scaled by frame time: a Speed of 40 at half deflection gives a rate of 20 per second,
      // whatever the frame rate.
      f.TransformObject->Rotate(Utilities::GetRotationVector(f.RotationDirection),
                                f.Speed * amount * engine::Time::deltaTime(), engine::Space::Self);
      continue;
    }
    if (f.isRotating) continue;
    // Only an exact 1 or -1 starts a step; 0.99 does not, and it switches an enabled particle off.
    bool starts = amount == 1.f || amount == -1.f;
    if (starts) StartCoroutine(RotateSmoothly(i, amount));
    if (f.EnableParticle) PuzzleSteps::SetActive(f.Particle, starts);
  }
}

engine::Routine GearBlockerRotateOrMoveWithPushingObject::RotateSmoothly(int index, float amount) {
  TransformRotationSettings& s = lockBaseTransformProperties[index].TransformObjects.RotateLimitProperties;
  float step = s.RotationAngle * amount;
  if (s.IsRotationLimited &&
      Utilities::IsRotationExceedingLimit(s.CurrentRotation, amount, s.MinRotationAngle, s.MaxRotationAngle))
    co_return;
  // Looks the element up anew at each use, since the list may change its storage while the routine
  // is suspended; the reference s is used only before the first wait.
  auto follower = [this, index]() -> TransformObjectProperties& {
    return lockBaseTransformProperties[index].TransformObjects;
  };
  follower().isRotating = true;
  engine::Ref<engine::Transform> object = follower().TransformObject;
  engine::Quaternion start = object->rotation();
  engine::Quaternion end =
      start * engine::Quat::AngleAxis(step, Utilities::GetRotationVector(follower().RotationDirection));
  float duration = s.RotationDuration;
  for (float elapsed = 0.f; elapsed < duration; elapsed += engine::Time::deltaTime()) {
    if (!object) co_return;
    object->SetRotation(engine::Quat::Slerp(start, end, elapsed / duration));
    co_await engine::NextFrame();
  }
  // The loop stops before it applies the full fraction, so the exact end is set here; this also
  // covers a duration of 0.
  if (object) object->SetRotation(end);
  follower().RotateLimitProperties.CurrentRotation += step;
  co_await engine::WaitForSeconds(follower().RotateLimitProperties.Rotationdelay);
  // Cleared only after the delay, so a handle held at full deflection repeats at about duration
  // plus delay: 0.5 s and 0.2 s give a step every 0.7 s.
  follower().isRotating = false;
}

void GearBlockerRotateOrMoveWithPushingObject::Bind(engine::ClassBinder<GearBlockerRotateOrMoveWithPushingObject>& b) {
  using G = GearBlockerRotateOrMoveWithPushingObject;
  b.Field("lockBaseTransformProperties", &G::lockBaseTransformProperties)
      .Field("lShapeRotator", &G::lShapeRotator)
      .Method("OnSubscribeEvent", &G::OnSubscribeEvent);
}

}  // namespace game
