#pragma once
// MoveableGround: ground that carries the players standing on it by parenting them to itself.
// A player inside its volume is parented once; leaving, it is let go standing upright (only its
// yaw kept) and the hub's camera midpoint is recentred on it.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class MoveableGround : public engine::Script {
 public:
  bool _ignoreFemale = false;  // player 1 is not carried

  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  static void Bind(engine::ClassBinder<MoveableGround>& b);
};

}  // namespace game
