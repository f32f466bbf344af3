#pragma once
// The customization screen's camera: orbits the shown preview model under a drag (two named axes
// of the on-screen touch package), keeps spinning after release with a decaying spin, and zooms
// onto a garment when a variant is picked; a category tab brings it back to where it started.
// Only the horizontal spin turns the camera; a vertical drag stops the spin.
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/Renderer.h"

namespace game {

class CameraOrbit : public engine::Script {
 public:
  static engine::Ref<CameraOrbit> Instance;

  engine::Ref<engine::Transform> target;
  float distance = 5;
  float rotationSpeed = 100;
  float inertiaDamping = 4;
  std::string horizontalAxis = "Mouse X";
  std::string verticalAxis = "Mouse Y";
  float zoomDuration = 0.5f;
  float zoomMultiplier = 2;
  bool canRotate = true;
  engine::Vector3 targetCenter{0.f, 0.f, 0.f};
  engine::Vector3 initialPos{0.f, 0.f, 0.f};
  engine::Quaternion initialRot{1.f, 0.f, 0.f, 0.f};
  float inertiaX = 0;
  float inertiaY = 0;
  engine::Ref<engine::Camera> cam;

  void Awake() override;
  void Start() override { UpdateTargetCenter(); }
  void LateUpdate() override;
  void OnDestroy() override;

  void UpdateTargetCenter();
  void SetTarget(engine::Transform* newTarget);
  void HandleRotation();
  void ZoomToTarget(engine::Renderer* renderer);
  void ResetCamera();

  static void Bind(engine::ClassBinder<CameraOrbit>& b);
};

}  // namespace game
