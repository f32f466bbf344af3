/*
 * Places the collider as a box in the world, and calls Changed() after either setter alters its
 * local shape.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Transform.h"

namespace engine {

void MeshCollider::SetCenter(const Vector3& c) {
  center_ = c;
  Changed();
}

void MeshCollider::SetSize(const Vector3& s) {
  size_ = s;
  Changed();
}

WorldShape MeshCollider::Place(const Transform& t) const {
  // Size 2 at scale -3 gives a half extent of 3; the absolute values keep mirrored scales from
  // making it negative.
  return WorldShape::Box(t.TransformPoint(center_), t.rotation(), glm::abs(size_) * glm::abs(t.lossyScale()) * 0.5f);
}

void MeshCollider::Bind(ClassBinder<MeshCollider>& b) {
  b.Base<Collider>();
  b.Field("center", &MeshCollider::center_);
  b.Field("size", &MeshCollider::size_);
}

}  // namespace engine
