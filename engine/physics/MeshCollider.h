#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A mesh collider stands in as the bounding box of its mesh: `center` and `size` in local space,
// set by the scene from the mesh's bounds.
class MeshCollider : public Collider {
 public:
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& s);

  static void Bind(ClassBinder<MeshCollider>& b);

 protected:
  WorldShape Place(const Transform& t) const override;

 private:
  Vector3 center_{0.f, 0.f, 0.f};
  Vector3 size_{1.f, 1.f, 1.f};
};

}  // namespace engine
