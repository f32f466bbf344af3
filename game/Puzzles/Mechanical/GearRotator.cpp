/*
 * Each HandleObjectRotated call moves the object one step toward its current waypoint, turns it
 * that way and, once it is close enough, changes the index. Steps are scaled by frame time, so the
 * speeds hold only with one call per frame.
 */
#include "game/Puzzles/Mechanical/GearRotator.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace game {

void GearRotator::OnSubscribeEvent() { subscription_.Follow(this); }

void GearRotator::HandleObjectRotated(float input) {
  if (waypoints.empty() || engine::Mathf::Approximately(input, 0.f)) return;
  if (currentWaypointIndex < 0 || currentWaypointIndex >= static_cast<int>(waypoints.size())) return;
  engine::Transform* target = waypoints[currentWaypointIndex].Get();
  if (!target) return;
  engine::Transform* self = transform();
  float dt = engine::Time::deltaTime();
  engine::Vector3 offset = target->position() - self->position();
  engine::Vector3 direction = engine::Vec3::Magnitude(offset) > 1e-5f ? engine::Vec3::Normalize(offset) : engine::Vec3::Zero;
  // The sign is dropped here: input -0.5 at speed 5 and a 0.02 s frame gives 0.05 units toward the
  // current waypoint.
  self->SetPosition(self->position() + direction * moveSpeed * std::fabs(input) * dt);
  if (allowRotation && !engine::Vec3::Equal(direction, engine::Vec3::Zero)) {
    // Only the yaw is kept, so a waypoint higher or lower does not tip the object.
    float yaw = engine::Quat::ToEuler(engine::Quat::LookRotation(direction)).y;
    self->SetRotation(engine::Quat::Slerp(self->rotation(), engine::Quat::Euler(0.f, yaw, 0.f), turnSpeed * dt));
  }
  if (engine::Vec3::Distance(self->position(), target->position()) < kArrivedDistance) {
    // The index stops at both ends: with three waypoints, positive input at index 2 leaves it at
    // 2.
    if (input > 0.f && currentWaypointIndex < static_cast<int>(waypoints.size()) - 1) ++currentWaypointIndex;
    else if (input < 0.f && currentWaypointIndex > 0) --currentWaypointIndex;
  }
}

void GearRotator::Bind(engine::ClassBinder<GearRotator>& b) {
  using G = GearRotator;
  b.Field("waypoints", &G::waypoints)
      .Field("moveSpeed", &G::moveSpeed)
      .Field("turnSpeed", &G::turnSpeed)
      .Field("currentWaypointIndex", &G::currentWaypointIndex)
      .Field("isMovingForward", &G::isMovingForward)
      .Field("allowRotation", &G::allowRotation)
      .Field("pushingObjects", &G::pushingObjects)
      .Method("OnSubscribeEvent", &G::OnSubscribeEvent);
}

}  // namespace game
