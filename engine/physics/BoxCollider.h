#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, both in the object's local space.
class BoxCollider : public Collider {
 public:
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& s);

  static void Bind(ClassBinder<BoxCollider>& b);

 protected:
  WorldShape Place(const Transform& t) const override;

 private:
  Vector3 center_{0.f, 0.f, 0.f};
  Vector3 size_{1.f, 1.f, 1.f};
};

}  // namespace engine
