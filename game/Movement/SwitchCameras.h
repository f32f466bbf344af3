#pragma once
// SwitchCameras: gives one of two virtual cameras the priority, from scene events.
#include "engine/anim/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

enum class CameraType { None = 0, Freelook = 1, Slide = 2 };

class SwitchCameras : public engine::Script {
 public:
  engine::Ref<engine::Animator> animator;
  CameraType curCam = CameraType::None;
  engine::Ref<engine::VirtualCamera> FreeLook, Slide;

  void Start() override { animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>()); }
  void FreeLookCam();
  void SlideCam();

  static void Bind(engine::ClassBinder<SwitchCameras>& b);
};

}  // namespace game
