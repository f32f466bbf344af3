/*
 * Turns the change in distance between two touches into a change of the camera's field of view,
 * held between 30 and 45.
 */
#include "game/Movement/PinchZoom.h"

#include "engine/character/FollowCamera.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace game {

void PinchZoom::Start() {
  if (auto* follow = GetComponent<engine::FollowCamera>()) cam = engine::Ref<engine::Camera>(follow->targetCamera());
}

void PinchZoom::FixedUpdate() {
  if (engine::Input::touchCount() != 2 || !cam) return;
  engine::Touch a = engine::Input::GetTouch(0), b = engine::Input::GetTouch(1);
  // Position minus delta gives each touch's previous place. With before 200, now 180 and speed
  // 0.5, the view grows by 10: 40 becomes 50 and is clamped to 45.
  float before = engine::Vec2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
  float now = engine::Vec2::Distance(a.position, b.position);
  float fov = cam->fieldOfView() + (before - now) * perspectiveZoomSpeed;
  cam->SetFieldOfView(engine::Mathf::Clamp(fov, kMinFieldOfView, kMaxFieldOfView));
}

void PinchZoom::Bind(engine::ClassBinder<PinchZoom>& b) {
  b.Field("perspectiveZoomSpeed", &PinchZoom::perspectiveZoomSpeed).Field("currentState", &PinchZoom::currentState);
}

}  // namespace game
