/*
 * Moves a cart once a frame: Advance settles the position, then Place brings it within the path
 * and sets the transform.
 */
#include "engine/camera/DollyCart.h"

#include "engine/camera/CameraSystem.h"
#include "engine/core/Transform.h"

namespace engine {

void DollyCart::SetPosition(float p) {
  position_ = p;
  setByCode_ = true;
}

void DollyCart::Advance(float dt) {
  // The flag lasts for one Advance: after SetPosition(5) the cart is placed at 5, and speed counts
  // again from the next frame.
  bool moved = setByCode_;
  setByCode_ = false;
  if (!moved && speed_ != 0.f) position_ += speed_ * dt;
  Place();
}

void DollyCart::Place() {
  DollyPath* p = path_.Get();
  if (!p) return;
  position_ = p->StandardizePosition(position_, units_);
  transform()->SetPositionAndRotation(p->EvaluatePosition(position_, units_), p->EvaluateOrientation(position_, units_));
}

void DollyCart::EngineEnabled() { CameraSystem::Get().Add(this); }
void DollyCart::EngineDisabled() { CameraSystem::Get().Remove(this); }

}  // namespace engine
