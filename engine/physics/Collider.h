#pragma once
// Collider: the base of the 3D shapes (box, sphere, capsule, mesh bounds). A collider belongs to
// the nearest rigid body up its parents, or is static when there is none. It takes part in the
// physics world while it is enabled and its object is active; switching it off or destroying it
// ends its contacts without exit messages.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/WorldShape.h"
#include "engine/reflect/ClassBinder.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool on);
  // The nearest rigid body on this object or above it; none for a static collider.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the shape at the transform's current pose.
  Bounds bounds() const;
  // The point of the collider nearest `position` (the position itself when it lies inside).
  Vector3 ClosestPoint(const Vector3& position) const;
  // The shape placed by the transform's current pose.
  WorldShape worldShape() const;

  // Changes each time the collider joins the physics world or moves to another body; 0 while it
  // is out of the world.
  unsigned registration() const { return world_ ? registration_ : 0u; }

  static void Bind(ClassBinder<Collider>& b);
  void OnFieldsLoaded() override { Changed(); }

 protected:
  // The shape at the transform's pose: centre, rotation and scale applied.
  virtual WorldShape Place(const Transform& t) const = 0;
  // Called by setters: the world rebuilds the shape at its next sync.
  void Changed();

  void EngineEnabled() override;
  void EngineDisabled() override;
  void EngineDestroyed() override;

 private:
  friend class PhysicsWorld;
  friend class ContactReporter;
  bool isTrigger_ = false;

  // Kept by the physics world while registered.
  PhysicsWorld* world_ = nullptr;
  Transform* transform_ = nullptr;  // cached: the sync reads it for every collider
  unsigned registration_ = 0;
  int slot_ = -1;
  bool dirty_ = true;
  bool placed_ = false;
  bool placedTrigger_ = false;
  bool attachDirty_ = true;
  int layer_ = 0;
  unsigned long long syncedPose_ = 0;
  Rigidbody* attached_ = nullptr;
  btCollisionShape* shape_ = nullptr;
  btCollisionObject* object_ = nullptr;  // own object when static or a trigger; else a body's part
  WorldShape shapeBuilt_;                // dimensions the Bullet shape was made with
  WorldShape worldShape_;                // as of the last sync
};

}  // namespace engine
