/*
 * Keeps a body's settings and velocities in plain members and mirrors them into the Bullet body
 * while the physics world has one. The settings and velocity setters store first and push second,
 * so they also work without a Bullet body. Branches test builtKinematic_, the kind the Bullet body
 * has, rather than isKinematic_, the kind asked for; a change of kind goes through the world's
 * Rebuild. Changes to gravity, velocity or force wake a dynamic body, because Bullet does not
 * integrate a sleeping one.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::~Rigidbody() {
  // The world holds raw pointers to its bodies, so one still registered must leave before its
  // memory goes.
  if (world_) world_->Remove(this);
}

void Rigidbody::SetMass(float m) {
  mass_ = m;
  ApplyMass();
}

void Rigidbody::SetUseGravity(bool on) {
  useGravity_ = on;
  if (!body_ || builtKinematic_) return;
  body_->setGravity(on ? bullet_math::ToBt(world_->gravity()) : btVector3(0.f, 0.f, 0.f));
  body_->activate(true);
}

void Rigidbody::SetIsKinematic(bool on) {
  if (isKinematic_ == on) return;
  isKinematic_ = on;
  if (on) velocity_ = angularVelocity_ = Vector3(0.f, 0.f, 0.f);
  if (world_) world_->Rebuild(this);
}

void Rigidbody::SetConstraints(int flags) {
  constraints_ = flags;
  ApplyConstraints();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode m) {
  collisionDetection_ = m;
  ApplyCollisionDetection();
}

Vector3 Rigidbody::velocity() const { return body_ ? bullet_math::FromBt(body_->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(const Vector3& v) {
  velocity_ = v;
  if (!body_ || builtKinematic_) return;
  // The linear factor is 0 on frozen axes: with Y frozen, (3, 2, 0) is applied as (3, 0, 0).
  body_->setLinearVelocity(bullet_math::ToBt(v) * body_->getLinearFactor());
  body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
  return body_ ? bullet_math::FromBt(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  angularVelocity_ = w;
  if (!body_ || builtKinematic_) return;
  body_->setAngularVelocity(bullet_math::ToBt(w) * body_->getAngularFactor());
  body_->activate(true);
}

Vector3 Rigidbody::position() const { return transform()->position(); }
void Rigidbody::SetPosition(const Vector3& p) { transform()->SetPosition(p); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::SetRotation(const Quaternion& q) { transform()->SetRotation(q); }

void Rigidbody::MovePosition(const Vector3& p) {
  if (!body_ || !builtKinematic_) {
    SetPosition(p);
    return;
  }
  // Only the target is stored, for the physics world to use; a second call before then replaces
  // the first.
  movePosition_ = p;
  hasMovePosition_ = true;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  if (!body_ || !builtKinematic_) {
    SetRotation(q);
    return;
  }
  moveRotation_ = glm::normalize(q);
  hasMoveRotation_ = true;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!body_ || builtKinematic_) return;
  btVector3 f = bullet_math::ToBt(force);
  switch (mode) {
    case ForceMode::Force: body_->applyCentralForce(f); break;
    // Multiplying by the mass cancels Bullet's division by it: 3 on a mass of 4 is a force of 12.
    // The floor matches the one in ApplyMass, so tiny masses cancel too.
    case ForceMode::Acceleration: body_->applyCentralForce(f * std::max(mass_, 1e-7f)); break;
    case ForceMode::Impulse: body_->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange:
      // This writes the velocity directly, so mass plays no part and the factor must be applied
      // here to keep frozen axes still.
      body_->setLinearVelocity(body_->getLinearVelocity() + f * body_->getLinearFactor());
      break;
  }
  body_->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!body_ || builtKinematic_) return;
  world_->SyncTransforms();  // the inertia comes from colliders that may have just joined
  btVector3 t = bullet_math::ToBt(torque);
  switch (mode) {
    case ForceMode::Force: body_->applyTorque(t); break;
    // Inverting the world inverse inertia gives the inertia itself, which cancels Bullet's later
    // multiplication and leaves t as the angular acceleration.
    case ForceMode::Acceleration: body_->applyTorque(body_->getInvInertiaTensorWorld().inverse() * t); break;
    case ForceMode::Impulse: body_->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange:
      body_->setAngularVelocity(body_->getAngularVelocity() + t * body_->getAngularFactor());
      break;
  }
  body_->activate(true);
}

void Rigidbody::Sleep() {
  velocity_ = angularVelocity_ = Vector3(0.f, 0.f, 0.f);
  if (!body_ || builtKinematic_) return;
  body_->setLinearVelocity(btVector3(0.f, 0.f, 0.f));
  body_->setAngularVelocity(btVector3(0.f, 0.f, 0.f));
  body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (body_ && !builtKinematic_) body_->activate(true);
}

bool Rigidbody::IsSleeping() const { return body_ && body_->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::ApplyMass() {
  if (!body_) return;
  if (builtKinematic_) {
    // Zero mass means infinite mass to Bullet, so forces and contacts cannot move a kinematic
    // body.
    body_->setMassProps(0.f, btVector3(0.f, 0.f, 0.f));
  } else {
    // The floor keeps a dynamic body with mass 0 from becoming immovable in Bullet.
    float m = std::max(mass_, 1e-7f);
    // A solid ball has inertia 2/5 * m * r * r, so 0.1 * m stands for a radius of 0.5.
    btVector3 inertia(0.1f * m, 0.1f * m, 0.1f * m);  // a body without solid parts spins like a small ball
    if (compound_ && compound_->getNumChildShapes() > 0) compound_->calculateLocalInertia(m, inertia);
    body_->setMassProps(m, inertia);
  }
  // setMassProps changes only the local inertia; the world tensor has to be derived from it again.
  body_->updateInertiaTensor();
  ApplyConstraints();
}

void Rigidbody::ApplyConstraints() {
  if (!body_) return;
  int f = constraints_;
  auto free = [f](int bit) { return (f & bit) ? 0.f : 1.f; };
  btVector3 linear(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                   free(RigidbodyConstraints::FreezePositionZ));
  btVector3 angular(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                    free(RigidbodyConstraints::FreezeRotationZ));
  body_->setLinearFactor(linear);
  body_->setAngularFactor(angular);
  if (builtKinematic_) return;
  // The factors limit only later changes, so motion already present on a newly frozen axis is
  // removed here.
  body_->setLinearVelocity(body_->getLinearVelocity() * linear);
  body_->setAngularVelocity(body_->getAngularVelocity() * angular);
}

void Rigidbody::ApplyCollisionDetection() {
  if (!body_) return;
  // Continuous modes sweep a sphere inside the body so that a fast body does not tunnel.
  bool continuous = collisionDetection_ != CollisionDetectionMode::Discrete;
  btVector3 lo, hi;
  body_->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
  btVector3 size = hi - lo;
  float smallest = compound_ && compound_->getNumChildShapes() > 0 ? std::min({size.x(), size.y(), size.z()}) : 0.f;
  // Bullet sweeps only when a step's motion exceeds the threshold, and 0 turns sweeping off. A
  // smallest side of 1 gives threshold 0.5 and radius 0.4; a body without solid parts gets 0 for
  // both.
  body_->setCcdMotionThreshold(continuous && smallest > 0.f ? 0.5f * smallest : 0.f);
  body_->setCcdSweptSphereRadius(continuous ? 0.4f * smallest : 0.f);
}

void Rigidbody::Bind(ClassBinder<Rigidbody>& b) {
  b.Field("mass", &Rigidbody::mass_);
  b.Field("drag", &Rigidbody::drag_);
  b.Field("angularDrag", &Rigidbody::angularDrag_);
  b.Field("useGravity", &Rigidbody::useGravity_);
  b.Field("isKinematic", &Rigidbody::isKinematic_);
  b.Field("constraints", &Rigidbody::constraints_);
  b.Field("interpolation", &Rigidbody::interpolation_);
  b.Field("collisionDetectionMode", &Rigidbody::collisionDetection_);
}

// Bound fields are members, loaded without their setters, so the Bullet body must be rebuilt to
// pick them up.
void Rigidbody::OnFieldsLoaded() {
  if (world_) world_->Rebuild(this);
}

void Rigidbody::EngineEnabled() { Engine::Current().System<PhysicsWorld>().Add(this); }

void Rigidbody::EngineDisabled() {
  if (world_) world_->Remove(this);
}

void Rigidbody::EngineDestroyed() {
  if (world_) world_->Remove(this);
}

}  // namespace engine
