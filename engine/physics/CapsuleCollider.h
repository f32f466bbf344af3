#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center` along the local axis `direction` (0 x, 1 y, 2 z). `height` is the
// whole length, caps included; below twice the radius the capsule is a sphere.
class CapsuleCollider : public Collider {
 public:
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);
  float radius() const { return radius_; }
  void SetRadius(float r);
  float height() const { return height_; }
  void SetHeight(float h);
  int direction() const { return direction_; }
  void SetDirection(int axis);

  static void Bind(ClassBinder<CapsuleCollider>& b);

 protected:
  WorldShape Place(const Transform& t) const override;

 private:
  Vector3 center_{0.f, 0.f, 0.f};
  float radius_ = 0.5f;
  float height_ = 2.f;
  int direction_ = 1;
};

}  // namespace engine
