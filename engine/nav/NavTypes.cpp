/*
 * Registers the walkable and obstacle components with the type registry under the names given
 * here.
 */
#include "engine/nav/NavTypes.h"

#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavWalkable.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterNavTypes() {
  TypeRegistry::Register<NavWalkable>("NavWalkable");
  TypeRegistry::Register<NavObstacle>("NavObstacle");
}

}  // namespace engine
