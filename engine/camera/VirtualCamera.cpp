/*
 * Works out a camera's pose from its own transform, its follow target and its look-at target, in
 * that order, each able to replace what the earlier one gave. The pose is written to the transform
 * and kept as the previous position for the next call's damping. Offset and noise are added to the
 * published state only, so they never feed back into that damping.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraNoise.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/FollowOffsetBody.h"
#include "engine/camera/VirtualCameraOffset.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

bool VirtualCamera::isLive() const { return CameraSystem::Get().IsShown(this); }

void VirtualCamera::UpdateState(float dt) {
  Transform* self = transform();
  Transform* target = follow_.Get();
  Transform* aim = lookAt_.Get();
  Vector3 position = self->position();
  Quaternion rotation = self->rotation();
  FollowOffsetBody* body = GetComponent<FollowOffsetBody>();
  if (body && !body->enabled()) body = nullptr;
  if (target) {
    // Until a first update has run since enabling, the body gets null and returns the undamped
    // point, so the camera does not glide in from a stale place.
    position = body ? body->Solve(*target, hasPrevious_ ? &previousPosition_ : nullptr, dt) : target->position();
    if (!body) rotation = target->rotation();
  }
  if (aim) {
    Vector3 dir = aim->position() - position;
    // A camera sitting on its look-at target has no direction to face, so the rotation found above
    // stays.
    if (Vec3::SqrMagnitude(dir) > 1e-10f) rotation = Quat::LookRotation(dir, Vec3::Up);
  }
  if (target || aim) self->SetPositionAndRotation(position, rotation);
  previousPosition_ = position;
  hasPrevious_ = true;

  state_.position = position;
  state_.rotation = rotation;
  state_.fieldOfView = fieldOfView_;
  // The offset is turned by the rotation before noise, so the noise turns the shot without moving
  // it.
  if (auto* extra = GetComponent<VirtualCameraOffset>(); extra && extra->enabled())
    state_.position += Quat::Rotate(rotation, extra->offset());
  if (auto* noise = GetComponent<CameraNoise>(); noise && noise->enabled())
    state_.rotation = rotation * noise->Advance(dt);
}

void VirtualCamera::EngineEnabled() {
  hasPrevious_ = false;
  CameraSystem::Get().Add(this);
}

void VirtualCamera::EngineDisabled() { CameraSystem::Get().Remove(this); }

void VirtualCamera::Bind(ClassBinder<VirtualCamera>& b) {
  b.Field("priority", &VirtualCamera::priority_);
  b.Field("follow", &VirtualCamera::follow_);
  b.Field("lookAt", &VirtualCamera::lookAt_);
  b.Field("fieldOfView", &VirtualCamera::fieldOfView_);
}

}  // namespace engine
