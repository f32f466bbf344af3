#pragma once
// CameraBrain: sits on the main camera and shows the live virtual camera.
//
// Guarantees: each frame, in the cameras phase after every virtual camera has worked out its
// shot, the brain picks the live virtual camera of highest priority (ties: the one switched on
// last) and puts its transform, and the field of view of a Camera on the same object, on that
// shot. When the pick changes from one camera to another it blends with the default blend
// (style and time, on scaled time): from the old camera's shot (followed while it stays live,
// frozen once it is gone) to the new one's. A change during a blend starts a new blend from
// what the brain showed last. The first pick, a pick after none was live, a Cut style and a
// time of 0 cut at once. With no live virtual camera the brain leaves its camera alone.
//
// Data kept: the live camera, the blend in progress with the "from" shot, the last output.
#include <optional>

#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraBlendDefinition.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class VirtualCamera;

class CameraBrain : public Behaviour {
 public:
  const CameraBlendDefinition& defaultBlend() const { return defaultBlend_; }
  void SetDefaultBlend(const CameraBlendDefinition& d) { defaultBlend_ = d; }

  VirtualCamera* activeVirtualCamera() const { return live_.Get(); }
  bool IsBlending() const { return blend_.has_value(); }
  // The blend in progress, or none.
  const CameraBlend* activeBlend() const { return blend_ ? &*blend_ : nullptr; }
  // What the brain showed last.
  const CameraState& outputState() const { return output_; }
  // Whether `cam` is shown now, alone or as a side of the blend.
  bool Shows(const VirtualCamera* cam) const;

  // Called by the CameraSystem once a frame.
  void UpdateBrain(VirtualCamera* pick, float dt);

  static void Bind(ClassBinder<CameraBrain>& b) { b.Field("defaultBlend", &CameraBrain::defaultBlend_); }

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;

 private:
  void Apply();
  CameraBlendDefinition defaultBlend_;
  Ref<VirtualCamera> live_;
  bool hadLive_ = false;  // live_ was set, even if that camera has been destroyed since
  std::optional<CameraBlend> blend_;
  CameraState from_;
  bool fromFrozen_ = false;  // the "from" shot is a snapshot, not a live camera's
  CameraState output_;
  bool hasOutput_ = false;
};

}  // namespace engine
