#include "game/Puzzles/Light/ProjectileMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace game {

engine::Vector3 ProjectileMover::ArcPoint(const engine::Vector3& a, const engine::Vector3& b, float height, float t) {
  const engine::Vector3 control = (a + b) * 0.5f + engine::Vec3::Up * height;
  const float u = 1.f - t;
  return a * (u * u) + control * (2.f * u * t) + b * (t * t);
}

engine::Routine ProjectileMover::MoveInArc() {
  if (!transformToMove || !startPoint || !endPoint) co_return;
  const engine::Vector3 start = startPoint->position();
  const engine::Vector3 end = endPoint->position();
  for (;;) {
    float elapsed = 0.f;
    for (;;) {
      if (!transformToMove) co_return;
      elapsed += engine::Time::deltaTime();
      const float t = travelTime > 0.f ? engine::Mathf::Clamp01(elapsed / travelTime) : 1.f;
      transformToMove->SetPosition(ArcPoint(start, end, projectileHeight, t));
      if (elapsed >= travelTime) break;
      co_await engine::NextFrame();
    }
    if (isSeesawInteraction) co_return;
    engine::Ref<engine::GameObject> moved = transformToMove->gameObject();
    moved->SetActive(false);
    co_await engine::WaitForSeconds(delayBeforeRestart);
    if (!moved || !startPoint) co_return;
    moved->transform()->SetPosition(startPoint->position());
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
      .Field("isSeesawInteraction", &M::isSeesawInteraction)
      .Method("MoveInArc", &M::MoveInArc);
}

}  // namespace game
