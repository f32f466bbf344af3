/*
 * Chooses each frame between cutting, starting a blend and carrying one on, then writes the shot
 * to the transform and to a Camera beside it. UpdateBrain settles live_, blend_ and from_, and
 * Apply turns them into output_, which is also the starting shot when a new pick interrupts a
 * blend.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Transform.h"

namespace engine {

bool CameraBrain::Shows(const VirtualCamera* cam) const {
  if (!cam) return false;
  return live_.Get() == cam || (blend_ && blend_->from.Get() == cam);
}

void CameraBrain::UpdateBrain(VirtualCamera* pick, float dt) {
  VirtualCamera* current = live_.Get();
  if (!pick) {
    live_.Reset();
    hadLive_ = false;
    blend_.reset();
    return;
  }
  if (pick != current) {
    // An empty live_ alone cannot tell a first pick from a camera destroyed while live; hadLive_
    // can, and the second case still blends.
    bool cut = !hadLive_ || !hasOutput_ || defaultBlend_.style == BlendStyle::Cut || defaultBlend_.time <= 0.f;
    if (cut) {
      blend_.reset();
    } else {
      // A camera destroyed since the last frame leaves only what was shown to blend from.
      fromFrozen_ = blend_.has_value() || !current;
      from_ = fromFrozen_ ? output_ : current->state();
      blend_ = CameraBlend{current, pick, defaultBlend_.style, defaultBlend_.time, 0.f};
    }
    live_ = pick;
    hadLive_ = true;
  } else if (blend_) {
    blend_->elapsed += dt;
    // Frame times summed in floats fall a hair short of a whole second.
    if (blend_->elapsed + 1e-4f >= blend_->duration) blend_.reset();
  }
  Apply();
}

void CameraBrain::Apply() {
  VirtualCamera* cam = live_.Get();
  if (blend_) {
    VirtualCamera* from = blend_->from.Get();
    // If the old camera is destroyed during the blend, from_ keeps the last shot read from it, so
    // the picture does not jump.
    if (!fromFrozen_ && from) from_ = from->state();
    output_ = CameraState::Lerp(from_, cam->state(), blend_->weight());
  } else {
    output_ = cam->state();
  }
  hasOutput_ = true;
  transform()->SetPositionAndRotation(output_.position, output_.rotation);
  if (auto* camera = GetComponent<Camera>()) camera->SetFieldOfView(output_.fieldOfView);
}

void CameraBrain::EngineEnabled() {
  hasOutput_ = false;
  hadLive_ = false;
  CameraSystem::Get().Add(this);
}

void CameraBrain::EngineDisabled() {
  live_.Reset();
  hadLive_ = false;
  blend_.reset();
  CameraSystem::Get().Remove(this);
}

}  // namespace engine
