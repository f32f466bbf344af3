#pragma once
// A virtual camera: a shot the brain on the main camera may make live. Of the live (active and
// enabled) virtual cameras the brain shows the one of highest priority; ties go to the one
// switched on most recently.
//
// Each frame, in the cameras phase, the camera works out its shot:
// - position: with a follow target, the follow-offset body on the same object places it (see
//   FollowOffsetBody); without a body it sits on the target; without a target it stays where
//   its transform is;
// - rotation: it looks at the look-at target when there is one; otherwise, sitting on a follow
//   target without a body, it takes the target's rotation; otherwise its transform's;
// - its transform is moved to that pose; then the offset extension shifts the shot and the
//   noise turns it (the transform keeps the clean pose).
#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {


class VirtualCamera : public Behaviour {
 public:
  int priority() const { return priority_; }
  void SetPriority(int p) { priority_ = p; }
  Transform* follow() const { return follow_.Get(); }
  void SetFollow(Transform* t) { follow_ = t; }
  Transform* lookAt() const { return lookAt_.Get(); }
  void SetLookAt(Transform* t) { lookAt_ = t; }
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }

  // The shot worked out in the last cameras phase.
  const CameraState& state() const { return state_; }
  // Shown by a brain, alone or as one side of a blend.
  bool isLive() const;

  // Called by the CameraSystem once a frame while the camera is live.
  void UpdateState(float dt);

  static void Bind(ClassBinder<VirtualCamera>& b);

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;

 private:
  int priority_ = 10;
  Ref<Transform> follow_;
  Ref<Transform> lookAt_;
  float fieldOfView_ = 60.f;
  CameraState state_;
  bool hasPrevious_ = false;
  Vector3 previousPosition_{0, 0, 0};
};

}  // namespace engine
