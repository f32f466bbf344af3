#pragma once
// NavAgent: walks its object to a destination along a path. Where the scene has walkable ground
// (NavWalkable) the path is planned over the navigation mesh, around obstacles; otherwise it is
// the straight line. The path is planned at the agent's next update after SetDestination
// (pathPending until then), and planned again from where the agent stands whenever the world's
// navigation changes (an obstacle shown or hidden, the ground rebuilt). A destination off the mesh
// is taken to the mesh point nearest it; one that cannot be reached gives a partial path to as
// near as the mesh allows; an agent or destination nowhere near the mesh has no path and stands.
// Each frame, in the animator phase before animators, the agent speeds up towards its speed by its
// acceleration, walks the path's corners and, when updateRotation is set, turns its yaw towards
// the way it moves at its angular speed. It stops where the distance left along the path equals
// the stopping distance (or at the path's end when that is 0) and keeps its path.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/nav/NavPath.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class NavAgent : public Behaviour {
 public:
  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }
  float angularSpeed() const { return angularSpeed_; }
  void SetAngularSpeed(float s) { angularSpeed_ = s; }
  float acceleration() const { return acceleration_; }
  void SetAcceleration(float a) { acceleration_ = a; }
  float stoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float d) { stoppingDistance_ = d; }
  // The agent's own size, for the code that drives it; the mesh keeps the project's agent radius
  // (project settings, "navigation") whatever these say.
  float height() const { return height_; }
  void SetHeight(float h) { height_ = h; }
  float radius() const { return radius_; }
  void SetRadius(float r) { radius_ = r; }
  bool updateRotation() const { return updateRotation_; }
  void SetUpdateRotation(bool on) { updateRotation_ = on; }

  // False (logged) when the agent is not active and enabled.
  bool SetDestination(const Vector3& target);
  // Where the agent is going: the target as given, then, once planned, the mesh point nearest it.
  Vector3 destination() const { return destination_; }
  bool hasPath() const { return hasPath_; }
  bool pathPending() const { return pathPending_; }
  NavPathStatus pathStatus() const { return pathStatus_; }
  // The path's corners, the first where the agent stood when it was planned.
  const std::vector<Vector3>& pathCorners() const { return corners_; }
  // Distance left along the corners; infinity while the path is pending, 0 without a path.
  float remainingDistance() const;
  bool isStopped() const { return isStopped_; }
  void SetIsStopped(bool stopped);
  Vector3 velocity() const { return velocity_; }
  // Without a mesh every active agent is on it; with one, it must stand on it.
  bool isOnNavMesh() const;
  // Moves the object there at once and drops the path.
  bool Warp(const Vector3& position);
  void ResetPath();

  // One agent update of dt seconds (the frame loop calls this).
  void Tick(float dt);

  static void Bind(ClassBinder<NavAgent>& b);

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;

 private:
  float speed_ = 3.5f;
  float angularSpeed_ = 120.0f;
  float acceleration_ = 8.0f;
  float stoppingDistance_ = 0.0f;
  float height_ = 2.0f;
  float radius_ = 0.5f;
  bool updateRotation_ = true;

  void Plan();
  // Walks `step` metres along the corners from `from`.
  Vector3 Walk(Vector3 from, float step);

  Vector3 target_{0.0f};       // as asked for
  Vector3 destination_{0.0f};  // as planned
  bool wantsPath_ = false;     // a destination is set and not reset
  bool hasPath_ = false;
  bool pathPending_ = false;
  NavPathStatus pathStatus_ = NavPathStatus::Invalid;
  std::vector<Vector3> corners_;
  size_t nextCorner_ = 0;
  unsigned plannedVersion_ = 0;  // the world's navigation version the path was planned on
  bool isStopped_ = false;
  float currentSpeed_ = 0.0f;
  Vector3 velocity_{0.0f};
};

}  // namespace engine
