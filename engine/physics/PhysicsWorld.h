#pragma once
// PhysicsWorld: the engine's 3D physics system, on a Bullet dynamics world.
//
// Guarantees: transforms moved by code (tweens, parenting, teleports) and changed collider or body
// settings reach the simulation before every step and every query. One Bullet step runs per fixed
// step (OnPhysicsStep, after FixedUpdate); dynamic bodies then write their pose to their
// transforms, and trigger overlaps (tested on the poses after the step) and solid contacts (from
// the step's contact manifolds) become messages through the ContactReporter. Queries are exact on
// the shapes (see WorldShape), use Bullet's broadphase only to find candidates, and report hits
// in a fixed order (distance, then instance id).
// Assumes: one world per Engine; colliders and bodies register while live (active and enabled).
// How: a body is one Bullet rigid body whose compound shape holds the solid colliders attached
// to it (the nearest body up their parents). A static collider, and every trigger, is a Bullet
// object of its own; triggers never reach Bullet's narrow phase, their overlaps are tested here
// with the exact shapes. The broadphase keeps only pairs that can matter: not within one body, a
// body on at least one side, a dynamic body for solid pairs, and layers that collide by the
// project's matrix (per collider inside compounds too).
// A sync is skipped outright when no transform moved and nothing changed since the last one
// (see PoseEpoch); otherwise it compares each collider's and body's pose version with its own.
// Data: the registered colliders and bodies (each keeps the pose version, layer and shape it was
// synced with), a map from object to its body, the layer matrix as last seen, and the Bullet world.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/MathTypes.h"
#include "engine/physics/ContactReporter.h"
#include "engine/physics/PoseEpoch.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/RayQuery.h"
#include "engine/physics/WorldShape.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;
class btCollisionShape;

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

class PhysicsWorld : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  void OnPhysicsStep() override;

  const Vector3& gravity() const { return gravity_; }
  void SetGravity(const Vector3& g);
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }
  // While set, every single-ray query through Physics is appended to it.
  std::vector<RayQuery>* rayLog() const { return rayLog_; }
  void SetRayLog(std::vector<RayQuery>* log) { rayLog_ = log; }

  // Registration, from the components' engine hooks.
  void Add(Collider* c);
  void Remove(Collider* c);
  void Add(Rigidbody* rb);
  void Remove(Rigidbody* rb);
  // Re-enters a body whose kind (kinematic or dynamic) changed.
  void Rebuild(Rigidbody* rb);
  // A collider's settings changed: the next sync looks at every collider.
  void NoteChange() { structureDirty_ = true; }

  // Brings the simulation up to date with transforms and settings changed by code.
  void SyncTransforms();

  // Queries; the direction must be a unit vector (Physics normalises it).
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, bool hitTriggers,
               RayHit* hit);
  std::vector<RayHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                     int layerMask, bool hitTriggers);
  // Fills `results` with up to `capacity` hits, nearest first, and returns their number; allocates
  // nothing.
  int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, RayHit* results, int capacity,
                      float maxDistance, int layerMask, bool hitTriggers);
  bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, int layerMask,
                  bool hitTriggers, RayHit* hit);
  std::vector<RayHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                        float maxDistance, int layerMask, bool hitTriggers);
  // Colliders overlapping `probe`, by instance id.
  std::vector<Collider*> Overlap(const WorldShape& probe, int layerMask, bool hitTriggers);
  bool AnyOverlap(const WorldShape& probe, int layerMask, bool hitTriggers);

  // The underlying Bullet world (benchmarks compare its own queries with ours).
  btDiscreteDynamicsWorld* bulletWorld() { return world_.get(); }
  // Trigger pairs touching at the last step.
  int triggerPairCount() const { return static_cast<int>(reporter_.triggers().size()); }

 private:
  struct PairFilter;
  struct CastRequest;
  struct OverlapRequest;

  void Sync(bool forStep);
  void RefreshLayerMatrix();
  void SyncBody(Rigidbody* rb);
  void SyncCollider(Collider* c, bool forStep);
  Rigidbody* FindBody(const Collider* c) const;
  void Place(Collider* c);
  void Unplace(Collider* c);
  void BuildShape(Collider* c);
  void AddBodyToWorld(Rigidbody* rb);
  void RemoveBodyFromWorld(Rigidbody* rb);
  void FinishBodyParts(Rigidbody* rb);
  void PrepareStep(float dt);
  void WriteBack();
  void CollectTriggers();
  void CollectCollisions();
  bool ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const;
  uint32_t LayerBits(const btCollisionObject* o) const;
  void Cast(CastRequest& req);
  void CastAt(CastRequest& req, const btCollisionObject* o);
  static void KeepNearest(CastRequest& req, RayHit hit);
  void OverlapAt(OverlapRequest& req, const btCollisionObject* o);
  Collider* PartAt(const btCollisionObject* o, int childIndex) const;
  template <class F>
  void ForEachPart(const btCollisionObject* o, F&& fn);
  static bool CompoundChildrenMeet(const btCollisionShape* a, const btCollisionShape* b);

  Vector3 gravity_{0.f, -9.81f, 0.f};
  bool queriesHitTriggers_ = true;
  std::vector<RayQuery>* rayLog_ = nullptr;
  unsigned nextRegistration_ = 1;
  bool attachmentsDirty_ = false;
  bool structureDirty_ = true;
  PoseEpoch poseEpoch_;
  std::array<uint32_t, 32> layerMatrix_{};

  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::unordered_map<const GameObject*, Rigidbody*> bodyOf_;
  std::vector<Rigidbody*> changedBodies_;

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<PairFilter> filter_;
  ContactReporter reporter_;
};

}  // namespace engine
