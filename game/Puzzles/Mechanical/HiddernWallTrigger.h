#pragma once
// HiddernWallTrigger: a puff of dust where a character bumps into a hidden wall.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class HiddernWallTrigger : public engine::Script {
 public:
  engine::Ref<engine::GameObject> dirtParicle;

  void OnCollisionEnter(const engine::Collision& c) override;

  static void Bind(engine::ClassBinder<HiddernWallTrigger>& b);
};

}  // namespace game
