/*
 * Finds the other side's object and transform from the stored references, giving null when neither
 * the body nor the collider resolves.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"

namespace engine {

GameObject* Collision::gameObject() const {
  if (Rigidbody* rb = rigidbody.Get()) return rb->gameObject();
  Collider* c = collider.Get();
  return c ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
  GameObject* g = gameObject();
  return g ? g->transform() : nullptr;
}

}  // namespace engine
