#pragma once
// CameraController: eases the virtual camera offset of the same object to `_offset` or back to
// `_default` over `maxTime` seconds (scaled time), from wherever the offset stands when asked.
// Scene events call `newOffset`.
#include "engine/camera/VirtualCameraOffset.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class CameraController : public engine::Script {
 public:
  engine::Ref<engine::VirtualCameraOffset> cameraOffset;
  engine::Vector3 _offset{0.f, 0.f, 0.f};
  engine::Vector3 _default{0.f, 0.f, 0.f};
  engine::Vector3 _target{0.f, 0.f, 0.f};
  float maxTime = 2.f;
  float curTime = 0.f;
  bool anim = false;

  void newOffset(bool offset);

  void Start() override;
  void Update() override;

  static void Bind(engine::ClassBinder<CameraController>& b);
};

}  // namespace game
