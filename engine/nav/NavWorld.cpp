/*
 * Keeps the enabled walkables and obstacles and brings the mesh up to date on demand. Adding or
 * removing one edits a list, raises a flag and advances the version; the costly work waits until a
 * query goes through Mesh(). Many changes between two queries therefore cost one rebuild.
 */
#include "engine/nav/NavWorld.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavWalkable.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ProjectSettings.h"

namespace engine {

NavWorld& NavWorld::Current() { return Engine::Current().System<NavWorld>(); }

NavMesh* NavWorld::Mesh() {
  if (walkables_.empty()) return nullptr;
  // Must come before the obstacle step: a rebuild clears the obstacle ids and raises
  // obstaclesChanged_, so the holes are carved again in this same call.
  if (rebuild_) Rebuild();
  if (obstaclesChanged_) {
    // A box that found the cache full still has id 0, so it is tried again here after the next
    // obstacle change or rebuild.
    for (Placed& p : obstacles_)
      if (p.id == 0) Place(p);
    mesh_.Update();
    obstaclesChanged_ = false;
  }
  return &mesh_;
}

NavPath NavWorld::FindPath(const Vector3& from, const Vector3& to) {
  if (NavMesh* mesh = Mesh()) return mesh->FindPath(from, to);
  NavPath line;
  line.status = NavPathStatus::Complete;
  line.corners = {from, to};
  line.target = to;
  return line;
}

bool NavWorld::NearestPoint(const Vector3& position, Vector3& out) {
  NavMesh* mesh = Mesh();
  return mesh && mesh->NearestPoint(position, out);
}

void NavWorld::AddWalkable(NavWalkable* walkable) {
  if (std::find(walkables_.begin(), walkables_.end(), Ref<NavWalkable>(walkable)) != walkables_.end()) return;
  walkables_.emplace_back(walkable);
  rebuild_ = true;
  ++version_;
}

void NavWorld::RemoveWalkable(NavWalkable* walkable) {
  // Also sweeps out references whose component is gone, so a rebuild can follow even when the
  // given walkable was not listed.
  auto gone = [&](const Ref<NavWalkable>& r) { return !r || r.Get() == walkable; };
  auto end = std::remove_if(walkables_.begin(), walkables_.end(), gone);
  if (end == walkables_.end()) return;
  walkables_.erase(end, walkables_.end());
  rebuild_ = true;
  ++version_;
}

void NavWorld::AddObstacle(NavObstacle* obstacle) {
  for (const Placed& p : obstacles_)
    if (p.obstacle.Get() == obstacle) return;
  obstacles_.push_back({Ref<NavObstacle>(obstacle), 0});
  obstaclesChanged_ = true;
  ++version_;
}

void NavWorld::RemoveObstacle(NavObstacle* obstacle) {
  auto it = std::find_if(obstacles_.begin(), obstacles_.end(),
                         [&](const Placed& p) { return p.obstacle.Get() == obstacle; });
  if (it == obstacles_.end()) return;
  mesh_.RemoveObstacle(it->id);
  obstacles_.erase(it);
  obstaclesChanged_ = true;
  ++version_;
}

void NavWorld::Rebuild() {
  rebuild_ = false;
  // Each collider once, in the order the walkables were switched on: the same scene gives the
  // same triangles and so the same mesh.
  std::vector<Collider*> colliders;
  // A collider below two nested walkables is found twice; the search in the list keeps its
  // triangles from entering the geometry twice.
  for (const Ref<NavWalkable>& w : walkables_)
    if (NavWalkable* walkable = w.Get())
      for (Collider* c : walkable->GetComponentsInChildren<Collider>())
        if (c->enabled() && !c->isTrigger() && std::find(colliders.begin(), colliders.end(), c) == colliders.end())
          colliders.push_back(c);
  NavGeometry geometry;
  for (Collider* c : colliders) geometry.AddShape(c->worldShape());
  mesh_.Build(geometry, ProjectSettings::navigation());
  // Build dropped all obstacles, so the old ids mean nothing now; 0 makes Mesh() place each one
  // again.
  for (Placed& p : obstacles_) p.id = 0;
  obstaclesChanged_ = true;
}

void NavWorld::Place(Placed& p) {
  NavObstacle* obstacle = p.obstacle.Get();
  // The entry keeps id 0 when its obstacle no longer exists.
  if (!obstacle) return;
  Vector3 center, halfExtents;
  float yaw = 0.0f;
  obstacle->Placement(center, halfExtents, yaw);
  p.id = mesh_.AddObstacle(center, halfExtents, yaw);
}

}  // namespace engine
