/*
 * Resolves the waypoints afresh on each call, so the points follow moved transforms; when every
 * listed reference is gone the result is empty, as the children stand in only for an empty list.
 */
#include "engine/camera/WaypointPath.h"

#include "engine/core/Transform.h"

namespace engine {

std::vector<Transform*> WaypointPath::waypoints() const {
  std::vector<Transform*> out;
  if (waypoints_.empty()) return transform()->children();
  for (auto& r : waypoints_)
    if (Transform* t = r.Get()) out.push_back(t);
  return out;
}

std::vector<Vector3> WaypointPath::GetPathPoints() const {
  std::vector<Vector3> out;
  for (Transform* t : waypoints()) out.push_back(t->position());
  return out;
}

}  // namespace engine
