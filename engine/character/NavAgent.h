#pragma once
// NavAgent: walks its object to a destination. There is no navigation mesh: the path is the
// straight line, computed at the agent's next update after SetDestination (pathPending until
// then). Each frame, in the animator phase before animators, the agent speeds up towards its
// speed by its acceleration, moves along the line and, when updateRotation is set, turns its yaw
// towards the way it moves at its angular speed. It stops where the remaining distance equals
// the stopping distance (or at the destination when that is 0) and keeps its path.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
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
  float height() const { return height_; }
  void SetHeight(float h) { height_ = h; }
  float radius() const { return radius_; }
  void SetRadius(float r) { radius_ = r; }
  bool updateRotation() const { return updateRotation_; }
  void SetUpdateRotation(bool on) { updateRotation_ = on; }

  // False (logged) when the agent is not active and enabled.
  bool SetDestination(const Vector3& target);
  Vector3 destination() const { return destination_; }
  bool hasPath() const { return hasPath_; }
  bool pathPending() const { return pathPending_; }
  // Straight-line distance left; infinity while the path is pending, 0 without a path.
  float remainingDistance() const;
  bool isStopped() const { return isStopped_; }
  void SetIsStopped(bool stopped);
  Vector3 velocity() const { return velocity_; }
  bool isOnNavMesh() const { return isActiveAndEnabled(); }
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

  Vector3 destination_{0.0f};
  bool hasPath_ = false;
  bool pathPending_ = false;
  bool isStopped_ = false;
  float currentSpeed_ = 0.0f;
  Vector3 velocity_{0.0f};
};

}  // namespace engine
