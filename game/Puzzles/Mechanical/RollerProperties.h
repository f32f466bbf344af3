#pragma once
// One roller of the grave: its object and highlight, the effect per number, the number it must
// show, whether it shows it now, and its smoke and animator.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

struct RollerProperties {
  engine::Ref<engine::Transform> RollerObject;
  engine::Ref<engine::GameObject> Highlighter;
  std::vector<engine::Ref<engine::Transform>> CountingObject;
  std::vector<engine::Ref<engine::Transform>> CountingObjectPartical;
  int valueToMatch = 0;
  bool CanNumberMatch = false;
  engine::Ref<engine::GameObject> SmokeParticle;
  engine::Ref<engine::Animator> animator;

  static void Bind(engine::ClassBinder<RollerProperties>& b);
};

}  // namespace game
