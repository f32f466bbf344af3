#pragma once
// SpikedWallHandler: a spiked wall the monster dies on when it runs into it; players pass.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class SpikedWallHandler : public engine::Script {
 public:
  void OnTriggerEnter(engine::Collider* other) override;
  static void Bind(engine::ClassBinder<SpikedWallHandler>&) {}
};

}  // namespace game
