/*
 * A turn switches the death volumes off, starts a tween on the local rotation and leaves it to the
 * completion callback to switch them on again. RotateTo returns while the tween is still running.
 */
#include "game/Puzzles/Mechanical/SmoothRotateHandler.h"

#include "engine/tween/TransformTweens.h"

namespace game {

void SmoothRotateHandler::RotateTo(float target) {
  SetDeathCollider(false);
  // The tween may finish after this component is gone, so the callback checks a Ref instead of
  // using a bare pointer.
  engine::Ref<SmoothRotateHandler> self(this);
  engine::TransformTweens::LocalRotate(transform(), engine::Vector3{0.f, target, 0.f}, _duration, _rotateMode)
      .OnComplete([self] {
        if (self) self->SetDeathCollider(true);
      });
}

void SmoothRotateHandler::SetDeathCollider(bool enable) {
  for (auto& volume : _deathColliders)
    if (volume) volume->SetActive(enable);
}

void SmoothRotateHandler::Bind(engine::ClassBinder<SmoothRotateHandler>& b) {
  using S = SmoothRotateHandler;
  b.Field("_duration", &S::_duration)
      .Field("_rotateMode", &S::_rotateMode)
      .Field("_deathColliders", &S::_deathColliders)
      .Method("RotateTo", &S::RotateTo)
      .Method("SetDeathCollider", &S::SetDeathCollider);
}

}  // namespace game
