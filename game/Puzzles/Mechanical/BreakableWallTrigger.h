#pragma once
// BreakableWallTrigger: the volume in front of a breakable wall. A character in it gets the hammer
// button, and the wall chooses the swing; the choice stays after the character leaves.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/Mechanical/WallActionState.h"

namespace game {

class BreakableWallTrigger : public engine::Script {
 public:
  WallActionState definedState = WallActionState::BreakWallFront;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void HandleWallAction();

  static void Bind(engine::ClassBinder<BreakableWallTrigger>& b);
};

}  // namespace game
