#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` around `offset`, in the object's local x-y plane.
class BoxCollider2D : public Collider2D {
 public:
  const Vector2& size() const { return size_; }
  void SetSize(const Vector2& s) { size_ = s; }
  OrientedBox2D worldBox() const override;

  static void Bind(ClassBinder<BoxCollider2D>& b);

 private:
  Vector2 size_{1.f, 1.f};
};

}  // namespace engine
