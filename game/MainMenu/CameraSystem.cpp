/*
 * Moves a target point with the pointer and lets the virtual camera trail it. Update first lets
 * DragPan shift the target's Z, then covers part of the remaining distance, so the camera keeps
 * gliding after the drag ends.
 */
#include "game/MainMenu/CameraSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace game {

void CameraSystem::Start() {
  if (engine::VirtualCamera* cam = virtualCamera.Get()) _targetPosition = cam->transform()->position();
}

void CameraSystem::DragPan() {
  if (engine::Input::GetMouseButtonDown(0)) {
    _dragPanMoveActive = true;
    // Starting from the press position makes the first dx zero, so the target doesn't jump.
    _lastMousePosition = engine::Input::mousePosition();
  }
  if (engine::Input::GetMouseButtonUp(0)) _dragPanMoveActive = false;
  if (!_dragPanMoveActive) return;
  const engine::Vector2 mouse = engine::Input::mousePosition();
  const float dx = mouse.x - _lastMousePosition.x;
  // A move of 100 at a 0.02 s frame adds 100 * 0.15 * 1.5 * 0.02 = 0.45. The clamp needs
  // minZPosition <= maxZPosition.
  _targetPosition.z = std::clamp(_targetPosition.z + dx * 0.15f * 1.5f * engine::Time::deltaTime(), minZPosition,
                                 maxZPosition);
  _lastMousePosition = mouse;
}

void CameraSystem::Update() {
  if (_useDragPan) DragPan();
  engine::VirtualCamera* cam = virtualCamera.Get();
  if (!cam) return;
  engine::Transform* t = cam->transform();
  // The cap at 1 keeps a long frame from overshooting the target.
  const float step = std::clamp(smoothSpeed * engine::Time::deltaTime(), 0.f, 1.f);
  t->SetPosition(t->position() + (_targetPosition - t->position()) * step);
}

void CameraSystem::Bind(engine::ClassBinder<CameraSystem>& b) {
  b.Field("virtualCamera", &CameraSystem::virtualCamera)
      .Field("_useDragPan", &CameraSystem::_useDragPan)
      .Field("minZPosition", &CameraSystem::minZPosition)
      .Field("maxZPosition", &CameraSystem::maxZPosition)
      .Field("smoothSpeed", &CameraSystem::smoothSpeed);
}

}  // namespace game
