/*
 * Each late update finds the target's centre, turns the drag or the leftover spin into a turn
 * around it, and puts the camera back at its set distance. Zooming hands the transform to tweens
 * and switches that loop off; resetting switches it on again.
 */
#include "game/Customization/CameraOrbit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"

namespace game {

engine::Ref<CameraOrbit> CameraOrbit::Instance;

void CameraOrbit::Awake() {
  Instance = this;
  cam = engine::Camera::main();
  initialPos = transform()->position();
  initialRot = transform()->rotation();
}

void CameraOrbit::OnDestroy() {
  // A newer camera may have taken the slot in its own Awake, and must keep it.
  if (Instance.Get() == this) Instance = nullptr;
}

void CameraOrbit::LateUpdate() {
  if (!target || !canRotate) return;
  UpdateTargetCenter();
  HandleRotation();
}

void CameraOrbit::UpdateTargetCenter() {
  if (!target) return;
  auto* renderer = target->gameObject()->GetComponentInChildren<engine::Renderer>();
  targetCenter = renderer ? renderer->bounds().center() : target->position();
}

void CameraOrbit::SetTarget(engine::Transform* newTarget) {
  target = newTarget;
  UpdateTargetCenter();
}

// The drag is read unsmoothed, as the touch pad reports it: the spin is the screen's own inertia.
void CameraOrbit::HandleRotation() {
  float x = engine::Input::GetAxisRaw(horizontalAxis);
  float y = engine::Input::GetAxisRaw(verticalAxis);
  float dt = engine::Time::deltaTime();
  if (std::abs(x) > 0.01f || std::abs(y) > 0.01f) {
    inertiaX = x * rotationSpeed;
    inertiaY = y * rotationSpeed;
  } else {
    // The spin shrinks by a share of itself: 50 with damping 4 and a 0.02 s frame loses 8% and
    // becomes 46. The clamp matters in long frames: at 0.5 s the share would be 2 and turn 50 into
    // -50.
    inertiaX += (0 - inertiaX) * engine::Mathf::Clamp(dt * inertiaDamping, 0.f, 1.f);
  }
  engine::Transform* t = transform();
  t->RotateAround(targetCenter, engine::Vec3::Up, inertiaX * dt);
  engine::Vector3 direction = engine::Vec3::Normalize(t->position() - targetCenter);
  // Puts the radius right when the centre has moved or a zoom has changed it.
  t->SetPosition(targetCenter + direction * distance);
  t->LookAt(targetCenter);
}

void CameraOrbit::ZoomToTarget(engine::Renderer* renderer) {
  if (!renderer) return;
  // LateUpdate would otherwise overwrite the tweened position.
  canRotate = false;
  engine::Bounds bounds = renderer->bounds();
  engine::Vector3 c = bounds.center();
  engine::Vector3 direction = engine::Vec3::Normalize(transform()->position() - c);
  // Extents of (1, 2, 2) have length 3, so a multiplier of 2 gives 6; tiny garments stop at 1.
  float d = std::max(engine::Vec3::Magnitude(bounds.extents()) * zoomMultiplier, 1.f);
  engine::TransformTweens::Move(transform(), c + direction * d, zoomDuration).SetEase(engine::Ease::OutQuad);
  engine::TransformTweens::LookAt(transform(), c, zoomDuration);
}

void CameraOrbit::ResetCamera() {
  canRotate = true;
  engine::TransformTweens::Move(transform(), initialPos, 0.5f).SetEase(engine::Ease::OutQuad);
  engine::TransformTweens::Rotate(transform(), initialRot, 0.5f).SetEase(engine::Ease::OutQuad);
  // The spin is frozen during a zoom and would resume without this.
  inertiaX = inertiaY = 0;
}

void CameraOrbit::Bind(engine::ClassBinder<CameraOrbit>& b) {
  b.Field("target", &CameraOrbit::target)
      .Field("distance", &CameraOrbit::distance)
      .Field("rotationSpeed", &CameraOrbit::rotationSpeed)
      .Field("inertiaDamping", &CameraOrbit::inertiaDamping)
      .Field("horizontalAxis", &CameraOrbit::horizontalAxis)
      .Field("verticalAxis", &CameraOrbit::verticalAxis)
      .Field("zoomDuration", &CameraOrbit::zoomDuration)
      .Field("zoomMultiplier", &CameraOrbit::zoomMultiplier)
      .Field("canRotate", &CameraOrbit::canRotate)
      .Method("ResetCamera", &CameraOrbit::ResetCamera);
}

}  // namespace game
