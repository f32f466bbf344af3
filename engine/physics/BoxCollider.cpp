/*
 * Places a local box in the world; the setters report each change so that the physics shape is
 * rebuilt.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace engine {

void BoxCollider::SetCenter(const Vector3& c) {
  center_ = c;
  Changed();
}

void BoxCollider::SetSize(const Vector3& s) {
  size_ = s;
  Changed();
}

WorldShape BoxCollider::Place(const Transform& t) const {
  // Size 2 under scale -3 gives half extent 3, so mirroring cannot turn it negative.
  return WorldShape::Box(t.TransformPoint(center_), t.rotation(), glm::abs(size_) * glm::abs(t.lossyScale()) * 0.5f);
}

void BoxCollider::Bind(ClassBinder<BoxCollider>& b) {
  b.Base<Collider>();
  b.Field("center", &BoxCollider::center_);
  b.Field("size", &BoxCollider::size_);
}

}  // namespace engine
