/*
 * Places a capsule in the world from its local size, and reports each setter's change so that the
 * physics shape is rebuilt.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& c) {
  center_ = c;
  Changed();
}

void CapsuleCollider::SetRadius(float r) {
  radius_ = r;
  Changed();
}

void CapsuleCollider::SetHeight(float h) {
  height_ = h;
  Changed();
}

void CapsuleCollider::SetDirection(int axis) {
  direction_ = axis;
  Changed();
}

WorldShape CapsuleCollider::Place(const Transform& t) const {
  Vector3 s = glm::abs(t.lossyScale());
  // Keeps the index into the scale within its three components.
  int a = std::clamp(direction_, 0, 2);
  float r = std::abs(radius_) * std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
  // Radius 0.5 and height 2 along y under scale (1, 3, 2) give r = 1, half = 3 and a straight half
  // length of 2. The max keeps that length from going below zero.
  float half = std::max(std::abs(height_) * s[a] * 0.5f, r);
  return WorldShape::Capsule(t.TransformPoint(center_), t.rotation(), a, r, half - r);
}

void CapsuleCollider::Bind(ClassBinder<CapsuleCollider>& b) {
  b.Base<Collider>();
  b.Field("center", &CapsuleCollider::center_);
  b.Field("radius", &CapsuleCollider::radius_);
  b.Field("height", &CapsuleCollider::height_);
  b.Field("direction", &CapsuleCollider::direction_);
}

}  // namespace engine
