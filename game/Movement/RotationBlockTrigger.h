#pragma once
// RotationBlockTrigger: a volume in which a "Box" stops followers turning in the positive sense,
// through the game-wide flag, set on entry and cleared on exit.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class RotationBlockTrigger : public engine::Script {
 public:
  static constexpr const char* kBoxTag = "Box";

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  static void Bind(engine::ClassBinder<RotationBlockTrigger>&) {}
};

}  // namespace game
