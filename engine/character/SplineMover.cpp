/*
 * Spends each frame's travel distance along the path's points, carrying what is left from one
 * point to the next. The points are read afresh each frame, so a path that is edited or moved is
 * followed as it stands, and currentPoint_ is the only memory of progress.
 */
#include "engine/character/SplineMover.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void SplineMover::SetPath(WaypointPath* p) {
  path_ = p;
  currentPoint_ = 0;
  reachedEnd_ = false;
}

void SplineMover::Update() {
  WaypointPath* p = path_.Get();
  if (!p || reachedEnd_) return;
  std::vector<Vector3> points = p->GetPathPoints();
  if (points.empty()) return;
  Vector3 position = transform()->position();
  Vector3 start = position;
  float remaining = speed_ * Time::deltaTime();
  // With 3 units to spend and points 1 and 5 units ahead, the first is reached, then the walk ends
  // 2 units past it.
  while (remaining > 0.f && currentPoint_ < static_cast<int>(points.size())) {
    Vector3 to = points[static_cast<size_t>(currentPoint_)] - position;
    float distance = Vec3::Magnitude(to);
    // A point at zero distance is taken here, so the division below never sees 0.
    if (distance <= remaining) {
      position = points[static_cast<size_t>(currentPoint_)];
      remaining -= distance;
      ++currentPoint_;
    } else {
      position += to * (remaining / distance);
      remaining = 0.f;
    }
  }
  reachedEnd_ = currentPoint_ >= static_cast<int>(points.size());
  transform()->SetPosition(position);
  Vector3 flat = position - start;
  flat.y = 0.f;
  // Too small a level move gives no direction to look in, so the old rotation stays.
  if (orientToPath_ && Vec3::SqrMagnitude(flat) > 1e-10f) transform()->SetRotation(Quat::LookRotation(flat));
}

void SplineMover::Bind(ClassBinder<SplineMover>& b) {
  b.Field("path", &SplineMover::path_);
  b.Field("speed", &SplineMover::speed_);
  b.Field("orientToPath", &SplineMover::orientToPath_);
}

}  // namespace engine
