#pragma once
// Rigidbody: puts its object, and every collider below it that has no nearer body, under the
// simulation. Dynamic bodies move by gravity, forces and contacts and write their pose back to
// the transform after each physics step; kinematic ones follow their transform (a move by code is
// a teleport) or MovePosition/MoveRotation (a move over the next step, which pushes what it meets).
// Constraints are world-axis flags (see RigidbodyConstraints). Velocities are world space, the
// angular one in radians per second. Drag slows a body by 1 / (1 + drag * step) each step.
// The centre of mass is the body's origin.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/reflect/ClassBinder.h"

#include <vector>

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
class PhysicsWorld;

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float m);
  float drag() const { return drag_; }
  void SetDrag(float d) { drag_ = d; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d) { angularDrag_ = d; }
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool on);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool on);
  int constraints() const { return constraints_; }
  void SetConstraints(int flags);
  RigidbodyInterpolation interpolation() const { return interpolation_; }
  void SetInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }
  CollisionDetectionMode collisionDetectionMode() const { return collisionDetection_; }
  void SetCollisionDetectionMode(CollisionDetectionMode m);

  Vector3 velocity() const;
  void SetVelocity(const Vector3& v);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& w);

  // The body's pose is its transform's; setting it teleports.
  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  // Kinematic: reach the pose over the next physics step. Dynamic: a teleport.
  void MovePosition(const Vector3& p);
  void MoveRotation(const Quaternion& q);

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

  // Sleep stops the body and zeroes its velocities until a contact, a force or a move wakes it.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  static void Bind(ClassBinder<Rigidbody>& b);
  void OnFieldsLoaded() override;

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;
  void EngineDestroyed() override;

 private:
  friend class PhysicsWorld;
  bool live() const { return body_ != nullptr; }
  void ApplyConstraints();
  void ApplyMass();
  void ApplyCollisionDetection();

  float mass_ = 1.f;
  float drag_ = 0.f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  int constraints_ = 0;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  CollisionDetectionMode collisionDetection_ = CollisionDetectionMode::Discrete;
  Vector3 velocity_{0.f, 0.f, 0.f};         // kept while out of the world
  Vector3 angularVelocity_{0.f, 0.f, 0.f};  // same

  // Kept by the physics world while registered.
  PhysicsWorld* world_ = nullptr;
  int slot_ = -1;
  btRigidBody* body_ = nullptr;
  btCompoundShape* compound_ = nullptr;
  std::vector<Collider*> parts_;  // solid colliders in the compound, in the order they joined
  bool builtKinematic_ = false;
  bool partsChanged_ = false;
  unsigned long long syncedPose_ = 0;
  bool hasMovePosition_ = false;
  bool hasMoveRotation_ = false;
  Vector3 movePosition_{0.f, 0.f, 0.f};
  Quaternion moveRotation_{1.f, 0.f, 0.f, 0.f};
  Vector3 stepStartVelocity_{0.f, 0.f, 0.f};
};

}  // namespace engine
