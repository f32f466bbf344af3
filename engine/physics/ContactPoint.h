#pragma once
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace engine {

// One point of a contact, seen from the receiving collider: the normal points towards it.
struct ContactPoint {
  Vector3 point{0.f, 0.f, 0.f};
  Vector3 normal{0.f, 0.f, 0.f};
  float separation = 0.f;  // negative while the shapes overlap
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

}  // namespace engine
