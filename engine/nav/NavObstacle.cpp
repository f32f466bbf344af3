/*
 * Lists an upright box with the navigation world while the component is enabled, and lists it
 * afresh when a setter changes it, since the world reads the placement only when it carves the
 * hole.
 */
#include "engine/nav/NavObstacle.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavWorld.h"

namespace engine {

void NavObstacle::SetCenter(const Vector3& c) {
  center_ = c;
  Moved();
}

void NavObstacle::SetSize(const Vector3& s) {
  size_ = s;
  Moved();
}

void NavObstacle::Placement(Vector3& center, Vector3& halfExtents, float& yaw) const {
  const Transform* t = transform();
  center = t->TransformPoint(center_);
  // Size 2 under scale -3 gives a half extent of 3, never a negative one.
  halfExtents = glm::abs(size_ * t->lossyScale()) * 0.5f;
  yaw = t->eulerAngles().y;
}

void NavObstacle::Bind(ClassBinder<NavObstacle>& b) {
  b.Field("center", &NavObstacle::center_).Field("size", &NavObstacle::size_);
}

void NavObstacle::EngineEnabled() { NavWorld::Current().AddObstacle(this); }

void NavObstacle::EngineDisabled() {
  if (Engine* e = Engine::TryCurrent())
    if (auto* world = e->FindSystem<NavWorld>()) world->RemoveObstacle(this);
}

void NavObstacle::Moved() {
  if (!isActiveAndEnabled()) return;
  NavWorld& world = NavWorld::Current();
  // AddObstacle ignores an obstacle already listed, so the old entry must go first or the old hole
  // would stay.
  world.RemoveObstacle(this);
  world.AddObstacle(this);
}

}  // namespace engine
