/*
 * Connects a shape to the physics world: it joins when enabled and leaves when disabled, destroyed
 * or destructed, with world_ null while it is out. Spatial queries place the shape from the
 * transform at once, without waiting for a sync.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
  if (world_) world_->Remove(this);
}

void Collider::Changed() {
  // Set even outside the world, so a change made while disabled is not lost.
  dirty_ = true;
  if (world_) world_->NoteChange();
}

void Collider::SetIsTrigger(bool on) {
  if (isTrigger_ == on) return;
  isTrigger_ = on;
  Changed();
}

Rigidbody* Collider::attachedRigidbody() const {
  // The search starts at the collider's own object, so a body there wins over one on a parent.
  for (GameObject* g = gameObject(); g; g = g->Parent())
    if (auto* rb = g->GetComponent<Rigidbody>()) return rb;
  return nullptr;
}

Bounds Collider::bounds() const { return worldShape().bounds(); }

Vector3 Collider::ClosestPoint(const Vector3& position) const { return worldShape().ClosestPoint(position); }

WorldShape Collider::worldShape() const { return Place(*transform()); }

void Collider::Bind(ClassBinder<Collider>& b) { b.Field("isTrigger", &Collider::isTrigger_); }

void Collider::EngineEnabled() { Engine::Current().System<PhysicsWorld>().Add(this); }

void Collider::EngineDisabled() {
  if (world_) world_->Remove(this);
}

void Collider::EngineDestroyed() {
  if (world_) world_->Remove(this);
}

}  // namespace engine
