/*
 * Turns the local centre and radius into a world-space sphere, and calls Changed after each edit
 * made through a setter.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& c) {
  center_ = c;
  Changed();
}

void SphereCollider::SetRadius(float r) {
  radius_ = r;
  Changed();
}

WorldShape SphereCollider::Place(const Transform& t) const {
  Vector3 s = glm::abs(t.lossyScale());
  // Scale (1, -3, 2) turns radius 0.5 into 1.5; absolute values keep mirroring harmless.
  return WorldShape::Sphere(t.TransformPoint(center_), std::abs(radius_) * std::max({s.x, s.y, s.z}));
}

void SphereCollider::Bind(ClassBinder<SphereCollider>& b) {
  b.Base<Collider>();
  b.Field("center", &SphereCollider::center_);
  b.Field("radius", &SphereCollider::radius_);
}

}  // namespace engine
