#pragma once
// NavMesh: a navigation mesh built with Recast from solid geometry, kept in Detour's tile cache
// so that box obstacles can be carved out and put back, and asked for paths and nearest points
// with Detour. Knows nothing of scenes: NavWorld feeds it.
#include <memory>

#include "engine/core/MathTypes.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavPath.h"
#include "engine/scene/NavSettings.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

class NavMesh {
 public:
  NavMesh();
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Replaces the mesh (and drops every obstacle). False, logged, when Recast or Detour fail; an
  // empty mesh (nothing walkable) is not a failure.
  bool Build(const NavGeometry& geometry, const NavSettings& settings);
  const NavSettings& settings() const { return settings_; }
  int polygonCount() const;

  // An upright box (turned by its yaw, in degrees) carved out of the mesh, widened by the agent
  // radius and deepened by its height below. Takes effect at the next Update. 0 when the cache is
  // full (logged).
  unsigned AddObstacle(const Vector3& center, const Vector3& halfExtents, float yaw);
  void RemoveObstacle(unsigned obstacle);
  // Rebuilds the tiles that added or removed obstacles touch; true when any did.
  bool Update();

  // The mesh point nearest `position` within `halfExtents` of it.
  bool NearestPoint(const Vector3& position, const Vector3& halfExtents, Vector3& out) const;
  // Searches ever wider boxes around `position` (1, 4 and 16 m across, at least the agent height up
  // and down) and takes the nearest point in the first one that holds any.
  bool NearestPoint(const Vector3& position, Vector3& out) const;
  // From the mesh point nearest `from` to the one nearest `to`, both searched as above.
  NavPath FindPath(const Vector3& from, const Vector3& to) const;

  // For measuring against Detour itself.
  const dtNavMesh* detourMesh() const;
  const dtNavMeshQuery* detourQuery() const;

 private:
  struct Detour;
  NavSettings settings_;
  std::unique_ptr<Detour> d_;
  bool pending_ = false;  // obstacle requests not yet applied
};

}  // namespace engine
