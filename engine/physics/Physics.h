#pragma once
// Physics: the static face of the current engine's PhysicsWorld: gravity, the layer collision
// matrix and the queries. Directions are normalised (a zero direction hits nothing) and lengths
// are distances. Queries hit triggers unless told not to (or queriesHitTriggers() is off for
// UseGlobal), skip colliders that are switched off or on inactive objects, and a ray or sphere
// cast does not hit a collider it starts inside (or on the surface of).
#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/RayQuery.h"

namespace engine {

class Collider;

class Physics {
 public:
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = ~0;

  static Vector3 gravity();
  static void SetGravity(const Vector3& g);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool on);

  // The project's layer collision matrix (shared with ProjectSettings).
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // While set (per engine), each single-ray Raycast is appended to `log` as it was asked.
  static void SetRayLog(std::vector<RayQuery>* log);

  // Applies transforms moved by code now (queries and steps also do it themselves).
  static void SyncTransforms();

  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RayHit& hit,
                      float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RayHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider along the ray, nearest first.
  static std::vector<RayHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                            int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // The nearest hits along the ray written into the caller's array (at most `capacity`, nearest
  // first); returns their number and allocates nothing.
  static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, RayHit* results, int capacity,
                             float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  template <std::size_t N>
  static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::array<RayHit, N>& results,
                             float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return RaycastNonAlloc(origin, direction, results.data(), static_cast<int>(N), maxDistance, layerMask, triggers);
  }

  // A sphere swept along the direction; hit.distance is how far its centre travelled.
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RayHit& hit,
                         float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RayHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance = Mathf::Infinity,
                                               int layerMask = DefaultRaycastLayers,
                                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Along the segment from start to end.
  static bool Linecast(const Vector3& start, const Vector3& end, int layerMask = DefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Linecast(const Vector3& start, const Vector3& end, RayHit& hit,
                       int layerMask = DefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Colliders touching the volume, by instance id.
  static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation = Quat::Identity, int layerMask = AllLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool CheckSphere(const Vector3& position, float radius, int layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
