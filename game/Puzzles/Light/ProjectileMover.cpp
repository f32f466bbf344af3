/*
 * Moves a transform along a quadratic curve in a coroutine that either flies once or repeats.
 * StartMovement and StopMovement own that coroutine through movementRoutine, and a water-following
 * mover has them called by the freeze events it subscribes to while enabled. A caller that starts
 * MoveInArc itself bypasses both the handle and the water check.
 */
#include "game/Puzzles/Light/ProjectileMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/AppEventManager.h"

namespace game {

engine::Vector3 ProjectileMover::ArcPoint(const engine::Vector3& a, const engine::Vector3& b, float height, float t) {
  // The control point pulls the curve without lying on it. From (0,0,0) to (10,0,0) with height 5
  // it is (5,5,0), and t = 0.5 gives (5,2.5,0), so the arc peaks at half the height.
  const engine::Vector3 control = (a + b) * 0.5f + engine::Vec3::Up * height;
  const float u = 1.f - t;
  return a * (u * u) + control * (2.f * u * t) + b * (t * t);
}

void ProjectileMover::OnEnable() {
  if (!FollowsWater()) return;
  engine::Ref<ProjectileMover> self(this);
  frozen_ = AppEventManager::OnWaterFreezed.Subscribe([self] {
    if (self) self->StartMovement();
  });
  unfrozen_ = AppEventManager::OnWaterUnfreezed.Subscribe([self] {
    if (self) self->StopMovement();
  });
}

void ProjectileMover::OnDisable() {
  // This tests the same condition as OnEnable, so the two flags must not change while the
  // component is enabled, or the subscriptions and their removal no longer pair up.
  if (FollowsWater()) {
    AppEventManager::OnWaterFreezed.Unsubscribe(frozen_);
    AppEventManager::OnWaterUnfreezed.Unsubscribe(unfrozen_);
  }
  if (!isSeesawInteraction) StopMovement();
}

void ProjectileMover::StartMovement() {
  if (movementRoutine.IsRunning()) return;
  if (isWaterDependent && !AppConstant::IsWaterFreezed) return;
  movementRoutine = StartCoroutine(MoveInArc());
}

void ProjectileMover::StopMovement() {
  if (!movementRoutine.valid()) return;
  StopCoroutine(movementRoutine);
  movementRoutine = {};
  // Stopping may fall in mid-flight, so the object is hidden where it is.
  if (transformToMove) transformToMove->gameObject()->SetActive(false);
}

engine::Routine ProjectileMover::MoveInArc() {
  if (!transformToMove || !startPoint || !endPoint) co_return;
  // Both ends are read once, so moving the points later doesn't bend the curve.
  const engine::Vector3 start = startPoint->position();
  const engine::Vector3 end = endPoint->position();
  for (;;) {
    // One step at once, then one a frame; the end is noticed the frame after the object reached it.
    float elapsed = 0.f;
    do {
      if (!transformToMove) co_return;
      elapsed += engine::Time::deltaTime();
      // With a travel time of 1.5 s and 0.5 s frames, t runs 1/3, 2/3, 1. A travel time of zero or
      // less jumps straight to the end.
      const float t = travelTime > 0.f ? engine::Mathf::Clamp01(elapsed / travelTime) : 1.f;
      transformToMove->SetPosition(ArcPoint(start, end, projectileHeight, t));
      co_await engine::NextFrame();
    } while (elapsed < travelTime);
    if (!transformToMove) co_return;
    // A seesaw throw ends here, with the object left visible at the end point.
    if (isSeesawInteraction) co_return;
    engine::Ref<engine::GameObject> moved = transformToMove->gameObject();
    moved->SetActive(false);
    co_await engine::WaitForSeconds(delayBeforeRestart);
    if (!moved || !startPoint) co_return;
    moved->transform()->SetPosition(startPoint->position());
    // Shown only after it has been moved, so it doesn't flash at the end point.
    moved->SetActive(true);
  }
}

void ProjectileMover::Bind(engine::ClassBinder<ProjectileMover>& b) {
  using M = ProjectileMover;
  b.Field("transformToMove", &M::transformToMove)
      .Field("startPoint", &M::startPoint)
      .Field("endPoint", &M::endPoint)
      .Field("projectileHeight", &M::projectileHeight)
      .Field("travelTime", &M::travelTime)
      .Field("delayBeforeRestart", &M::delayBeforeRestart)
      .Field("isWaterDependent", &M::isWaterDependent)
      .Field("isSeesawInteraction", &M::isSeesawInteraction)
      .Method("MoveInArc", &M::MoveInArc)
      .Method("StartMovement", &M::StartMovement)
      .Method("StopMovement", &M::StopMovement);
}

}  // namespace game
