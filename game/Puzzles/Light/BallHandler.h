#pragma once
// BallHandler: a light ball; it tells a holder whose volume it enters or leaves that a ball lies
// in it (any colour counts).
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Utilities/GameplayEnums.h"

namespace game {

class BallHandler : public engine::Script {
 public:
  GemColorType gemColor = GemColorType::blue;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  static void Bind(engine::ClassBinder<BallHandler>& b);
};

}  // namespace game
