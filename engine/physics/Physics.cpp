/*
 * Forwards static calls to the current engine's physics world, so the class holds no state of its
 * own. Queries are put into one form on the way: directions are normalised and the trigger choice
 * becomes a plain bool. The single-ray Raycast and Linecast overloads all end in Cast, the one
 * place here that writes the ray log; the other queries go straight to the world and leave no
 * entry. The layer matrix is the exception, as it is read and written through ProjectSettings.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ProjectSettings.h"

namespace engine {

namespace {

// Looked up on each call rather than cached, so calls follow whichever engine is current.
PhysicsWorld& World() { return Engine::Current().System<PhysicsWorld>(); }

// UseGlobal is settled here at call time, so a later change of the global setting affects only
// later queries. Ignore falls through to false.
bool HitsTriggers(QueryTriggerInteraction q) {
  if (q == QueryTriggerInteraction::UseGlobal) return World().queriesHitTriggers();
  return q == QueryTriggerInteraction::Collide;
}

bool Cast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
          QueryTriggerInteraction triggers, RayHit* hit) {
  PhysicsWorld& world = World();
  // Distances are measured along a unit direction: (0, 0, 2) with maxDistance 5 must reach 5
  // units, not 10.
  const Vector3 d = Vec3::Normalize(direction);
  const bool hitTriggers = HitsTriggers(triggers);
  // Logged before the cast, so misses are recorded too. The entry holds the normalised direction
  // and the settled trigger flag, not the raw arguments.
  if (std::vector<RayQuery>* log = world.rayLog()) log->push_back({origin, d, maxDistance, layerMask, hitTriggers});
  return world.Raycast(origin, d, maxDistance, layerMask, hitTriggers, hit);
}

}  // namespace

// Later casts append through this pointer, so the caller's vector must stay alive for as long as
// it is set.
void Physics::SetRayLog(std::vector<RayQuery>* log) { World().SetRayLog(log); }

Vector3 Physics::gravity() { return World().gravity(); }
void Physics::SetGravity(const Vector3& g) { World().SetGravity(g); }
bool Physics::queriesHitTriggers() { return World().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool on) { World().SetQueriesHitTriggers(on); }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  // The matrix stores whether layers collide, the opposite of ignore, so ignoring a pair saves
  // false. The getter below negates it back.
  ProjectSettings::SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  return !ProjectSettings::LayersCollide(layer1, layer2);
}

void Physics::SyncTransforms() { World().SyncTransforms(); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return Cast(origin, direction, maxDistance, layerMask, triggers, nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RayHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  return Cast(origin, direction, maxDistance, layerMask, triggers, &hit);
}

bool Physics::Raycast(const Ray& ray, RayHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RayHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
  // Normalises here because this path does not pass through Cast.
  return World().RaycastAll(origin, Vec3::Normalize(direction), maxDistance, layerMask, HitsTriggers(triggers));
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, RayHit* results, int capacity,
                             float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  // The results array must have room for capacity entries; the std::array overload in the header
  // passes its own size to keep the two in step.
  return World().RaycastNonAlloc(origin, Vec3::Normalize(direction), results, capacity, maxDistance, layerMask,
                                 HitsTriggers(triggers));
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RayHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  return World().SphereCast(origin, radius, Vec3::Normalize(direction), maxDistance, layerMask,
                            HitsTriggers(triggers), &hit);
}

std::vector<RayHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  return World().SphereCastAll(origin, radius, Vec3::Normalize(direction), maxDistance, layerMask,
                               HitsTriggers(triggers));
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask, QueryTriggerInteraction triggers) {
  // The raw difference serves as direction because Cast normalises it, and the length goes in
  // separately as the limit. From (0, 0, 0) to (0, 0, 5) the ray runs along (0, 0, 1) for 5 units.
  // Equal points give a zero direction, which hits nothing.
  return Raycast(start, end - start, Vec3::Distance(start, end), layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RayHit& hit, int layerMask,
                       QueryTriggerInteraction triggers) {
  return Raycast(start, end - start, hit, Vec3::Distance(start, end), layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  return World().Overlap(WorldShape::Sphere(center, radius), layerMask, HitsTriggers(triggers));
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
  // The inputs are tidied before the shape is made: the rotation becomes a unit quaternion, and
  // half extents of (-1, 2, 1) act as (1, 2, 1).
  return World().Overlap(WorldShape::Box(center, Quat::Normalize(orientation), glm::abs(halfExtents)), layerMask,
                         HitsTriggers(triggers));
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction triggers) {
  // Answers only yes or no. Its default mask leaves out the IgnoreRaycastLayer bit, while
  // OverlapSphere's default takes in every layer, so the two can disagree on the same sphere.
  return World().AnyOverlap(WorldShape::Sphere(position, radius), layerMask, HitsTriggers(triggers));
}

}  // namespace engine
