#pragma once
// NavObstacle: an upright box that agents walk around while it is switched on. `center` and `size`
// are in the object's local space; the box is placed by the object's position, scale and yaw (a
// tilt is ignored) as they are when the mesh next takes it: after it is switched on or its box
// changes. Moving the object alone does not move the hole.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class NavObstacle : public Behaviour {
 public:
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& s);

  // The box in the world: its centre, half extents and yaw in degrees.
  void Placement(Vector3& center, Vector3& halfExtents, float& yaw) const;

  static void Bind(ClassBinder<NavObstacle>& b);

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;

 private:
  void Moved();

  Vector3 center_{0.0f, 0.0f, 0.0f};
  Vector3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
