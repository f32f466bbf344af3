#pragma once
// CameraSystem: the menu camera rig's drag-pan. While drag panning is on, a drag of the primary
// pointer button moves the target along Z by the pointer's horizontal movement, within
// [minZPosition, maxZPosition]; every frame the camera eases towards the target.
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/core/MathTypes.h"

namespace game {

class CameraSystem : public engine::Script {
 public:
  engine::Ref<engine::VirtualCamera> virtualCamera;
  bool _useDragPan = false;
  float minZPosition = -10.f;
  float maxZPosition = 10.f;
  float smoothSpeed = 0.125f;  // share of the way per second
  bool _dragPanMoveActive = false;
  engine::Vector2 _lastMousePosition{0.f, 0.f};
  engine::Vector3 _targetPosition{0.f, 0.f, 0.f};

  void OnEnable() override { _targetPosition.z = maxZPosition; }
  void Start() override;
  void Update() override;

  static void Bind(engine::ClassBinder<CameraSystem>& b);

 private:
  void DragPan();
};

}  // namespace game
