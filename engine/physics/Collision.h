#pragma once
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class GameObject;
class Transform;

// What a collision message tells its receiver about the other side. Exit carries no contacts.
struct Collision {
  Ref<Collider> collider;    // the other collider
  Ref<Rigidbody> rigidbody;  // its body; none when it is static
  // The other side's velocity minus the receiver's, as they were before the step.
  Vector3 relativeVelocity{0.f, 0.f, 0.f};
  std::vector<ContactPoint> contacts;

  // The other object: its body's when it has one, else its collider's.
  GameObject* gameObject() const;
  Transform* transform() const;
  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

}  // namespace engine
