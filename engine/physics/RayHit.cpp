/*
 * Resolves the object hit, preferring the body's object over the collider's, and gives null when
 * neither reference resolves.
 */
#include "engine/physics/RayHit.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* RayHit::transform() const {
  GameObject* g = gameObject();
  return g ? g->transform() : nullptr;
}

GameObject* RayHit::gameObject() const {
  if (Rigidbody* rb = rigidbody.Get()) return rb->gameObject();
  Collider* c = collider.Get();
  return c ? c->gameObject() : nullptr;
}

}  // namespace engine
