#pragma once
// NavWorld: the navigation of one engine. It keeps the walkable objects and the obstacles that are
// switched on; the mesh is built from the walkables' colliders when it is first needed after that
// set changed (so a level switched on at scene load is built once, at the first path asked for),
// and obstacle changes reach the mesh when it is next needed. While no walkable object is
// switched on there is no mesh, and paths are straight lines.
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavPath.h"

namespace engine {

class NavWalkable;
class NavObstacle;

class NavWorld : public EngineSystem {
 public:
  static NavWorld& Current();

  bool hasMesh() const { return !walkables_.empty(); }
  // The mesh, built and up to date; none while no walkable object is switched on.
  NavMesh* Mesh();
  // Changes whenever a path planned before may no longer hold: a walkable object or an obstacle
  // switched on or off, or an obstacle's box changed.
  unsigned version() const { return version_; }

  // Over the mesh; the straight line while there is none.
  NavPath FindPath(const Vector3& from, const Vector3& to);
  // False while there is no mesh, or nothing of it lies near.
  bool NearestPoint(const Vector3& position, Vector3& out);

  // Called by the components as they are switched on and off.
  void AddWalkable(NavWalkable* walkable);
  void RemoveWalkable(NavWalkable* walkable);
  void AddObstacle(NavObstacle* obstacle);
  void RemoveObstacle(NavObstacle* obstacle);

 private:
  struct Placed {
    Ref<NavObstacle> obstacle;
    unsigned id = 0;  // in the mesh; 0 until placed there
  };
  void Rebuild();
  void Place(Placed& p);

  std::vector<Ref<NavWalkable>> walkables_;
  std::vector<Placed> obstacles_;
  NavMesh mesh_;
  bool rebuild_ = false;
  bool obstaclesChanged_ = false;
  unsigned version_ = 1;
};

}  // namespace engine
