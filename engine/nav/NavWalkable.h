#pragma once
// NavWalkable: marks the colliders of its object and of its children as ground for the navigation
// mesh. Their switched-on, non-trigger colliders go into the mesh as solids: tops flat enough are
// walkable, sides are walls. The mesh is built anew after a walkable object is switched on or off,
// from where its colliders are then; moving them later does not change it.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class NavWalkable : public Behaviour {
 public:
  static void Bind(ClassBinder<NavWalkable>& b);

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;
};

}  // namespace engine
