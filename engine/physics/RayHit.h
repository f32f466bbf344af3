#pragma once
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class GameObject;
class Transform;

// What a ray or a sphere cast hit. An empty record (the default) has no collider.
struct RayHit {
  Vector3 point{0.f, 0.f, 0.f};
  Vector3 normal{0.f, 0.f, 0.f};
  float distance = 0.f;
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // the collider's body; none when it is static
  bool isTrigger = false;

  // The object hit: the body's when the collider has one, else the collider's own.
  Transform* transform() const;
  GameObject* gameObject() const;
};

}  // namespace engine
