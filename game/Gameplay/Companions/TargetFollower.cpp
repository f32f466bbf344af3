/*
 * Places an object by its target along one of two paths that isInstantiateWork keeps apart:
 * LateUpdate snaps it there every frame, while the routine begun in Start waits and then glides.
 * Clearing the flag later ends the routine and lets LateUpdate take over.
 */
#include "game/Gameplay/Companions/TargetFollower.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace game {

void TargetFollower::Start() {
  if (isInstantiateWork) StartCoroutine(FollowAfterDelay());
}

void TargetFollower::LateUpdate() {
  if (isInstantiateWork || !target) return;
  const engine::Vector3 at = target->position();
  // The height is yAxis itself, so the object does not rise or fall with the target.
  transform()->SetPosition({at.x + offset.x, yAxis, at.z + offset.z});
}

engine::Routine TargetFollower::FollowAfterDelay() {
  isFollowing = true;
  float waited = 0.f;
  while (isInstantiateWork && waited < delay) {
    if (engine::Time::timeScale() >= 1.f) waited += engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame();
  }
  while (isInstantiateWork) {
    if (engine::Transform* t = target.Get()) {
      // Each frame closes a share of the remaining gap, 0.5 * 0.02 = 0.01 at 50 frames a second,
      // so the glide slows as it nears.
      const float step = lerpSpeed * engine::Time::deltaTime();
      engine::Transform* self = transform();
      self->SetPosition(engine::Vec3::Lerp(self->position(), t->position(), engine::Mathf::Clamp01(step)));
      self->SetRotation(engine::Quat::Slerp(self->rotation(), t->rotation(), step));
    }
    co_await engine::NextFrame();
  }
  isFollowing = false;
}

void TargetFollower::Bind(engine::ClassBinder<TargetFollower>& b) {
  using T = TargetFollower;
  b.Field("target", &T::target)
      .Field("offset", &T::offset)
      .Field("yAxis", &T::yAxis)
      .Field("isInstantiateWork", &T::isInstantiateWork)
      .Field("delay", &T::delay)
      .Field("lerpSpeed", &T::lerpSpeed)
      .Method("FollowAfterDelay", &T::FollowAfterDelay);
}

}  // namespace game
