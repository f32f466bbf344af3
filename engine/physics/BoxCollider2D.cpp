/*
 * Flattens the object's pose onto the world x-y plane to get an oriented rectangle.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

OrientedBox2D BoxCollider2D::worldBox() const {
  const Transform* t = transform();
  Vector3 scale = glm::abs(t->lossyScale());
  Vector3 c = t->TransformPoint(Vector3(offset(), 0.f));
  Vector3 r = t->right();
  OrientedBox2D box;
  box.center = Vector2(c.x, c.y);
  // A tilt out of the plane shortens the projected right axis, so it is brought back to unit
  // length.
  box.axisX = Vec2::Normalize(Vector2(r.x, r.y));
  if (box.axisX == Vector2(0.f, 0.f)) box.axisX = Vector2(1.f, 0.f);  // turned edge-on: keep the plane's axes
  // A quarter turn counterclockwise: (1, 0) gives (0, 1).
  box.axisY = Vector2(-box.axisX.y, box.axisX.x);
  box.halfSize = glm::abs(size_) * Vector2(scale.x, scale.y) * 0.5f;
  return box;
}

void BoxCollider2D::Bind(ClassBinder<BoxCollider2D>& b) {
  b.Base<Collider2D>();
  b.Field("size", &BoxCollider2D::size_);
}

}  // namespace engine
