#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere around `center` (local space); the radius grows with the largest scale axis.
class SphereCollider : public Collider {
 public:
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);
  float radius() const { return radius_; }
  void SetRadius(float r);

  static void Bind(ClassBinder<SphereCollider>& b);

 protected:
  WorldShape Place(const Transform& t) const override;

 private:
  Vector3 center_{0.f, 0.f, 0.f};
  float radius_ = 0.5f;
};

}  // namespace engine
