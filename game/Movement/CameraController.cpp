/*
 * Runs one offset blend at a time: newOffset picks the goal and restarts the clock, and Update
 * advances it each frame until the offset lands exactly on the goal.
 */
#include "game/Movement/CameraController.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace game {

void CameraController::Start() { cameraOffset = GetComponent<engine::VirtualCameraOffset>(); }

void CameraController::newOffset(bool offset) {
  _target = offset ? _offset : _default;
  anim = true;
  curTime = 0.f;
}

void CameraController::Update() {
  if (!anim) return;
  curTime += engine::Time::deltaTime() / maxTime;
  float t = engine::Mathf::Clamp01(curTime);
  engine::VirtualCameraOffset* extension = cameraOffset.Get();
  if (curTime >= 1.f) {
    anim = false;
    if (extension) extension->SetOffset(_target);
    return;
  }
  // Blends from the current offset, not the starting one, so the gap closes fast: with t at 0.25,
  // 0.5 and 0.75 it shrinks to 75%, 37.5%, then about 9%.
  if (extension) extension->SetOffset(engine::Vec3::Lerp(extension->offset(), _target, t));
}

void CameraController::Bind(engine::ClassBinder<CameraController>& b) {
  b.Field("_offset", &CameraController::_offset)
      .Field("_default", &CameraController::_default)
      .Field("maxTime", &CameraController::maxTime)
      .Method("newOffset", &CameraController::newOffset);
}

}  // namespace game
