/*
 * Ties a 2D collider's membership of the 2D world to its life cycle: enabling adds it, while
 * disabling, destruction and the destructor each take it out.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::~Collider2D() {
  // Remove clears world_, so after whichever exit runs first the later ones find null and do
  // nothing.
  if (world_) world_->Remove(this);
}

// The walk starts at the collider's own object, so a body there wins over one on a parent.
Rigidbody2D* Collider2D::attachedRigidbody() const {
  for (GameObject* g = gameObject(); g; g = g->Parent())
    if (auto* rb = g->GetComponent<Rigidbody2D>()) return rb;
  return nullptr;
}

void Collider2D::Bind(ClassBinder<Collider2D>& b) {
  b.Field("isTrigger", &Collider2D::isTrigger_);
  b.Field("offset", &Collider2D::offset_);
}

void Collider2D::EngineEnabled() { Engine::Current().System<Physics2DWorld>().Add(this); }

void Collider2D::EngineDisabled() {
  if (world_) world_->Remove(this);
}

void Collider2D::EngineDestroyed() {
  if (world_) world_->Remove(this);
}

}  // namespace engine
