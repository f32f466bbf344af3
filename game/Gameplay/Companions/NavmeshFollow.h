#pragma once
// The companion bird's follower. Only its target lives here: the player manager points it at the
// controlled character; the bird's own movement comes with the companions.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class NavmeshFollow : public engine::Script {
 public:
  engine::Ref<engine::Transform> Target;

  static void Bind(engine::ClassBinder<NavmeshFollow>& b) { b.Field("Target", &NavmeshFollow::Target); }
};

}  // namespace game
