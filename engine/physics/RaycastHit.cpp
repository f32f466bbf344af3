/*
 * Finds the object and transform behind a hit: the body's first, then the collider's, or null when
 * neither resolves.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* RaycastHit::transform() const {
  GameObject* g = gameObject();
  return g ? g->transform() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
  if (Rigidbody* rb = rigidbody.Get()) return rb->gameObject();
  Collider* c = collider.Get();
  return c ? c->gameObject() : nullptr;
}

}  // namespace engine
