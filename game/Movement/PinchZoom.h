#pragma once
// PinchZoom: two touches widen (pinching together) or narrow (spreading) the follow camera's view.
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class PinchZoom : public engine::Script {
 public:
  static constexpr float kMinFieldOfView = 30.f;
  static constexpr float kMaxFieldOfView = 45.f;

  float perspectiveZoomSpeed = 0.5f;
  engine::Ref<engine::Camera> cam;
  int currentState = 0;

  void Start() override;
  void FixedUpdate() override;

  static void Bind(engine::ClassBinder<PinchZoom>& b);
};

}  // namespace game
