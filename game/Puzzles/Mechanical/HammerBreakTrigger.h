#pragma once
// HammerBreakTrigger: a breakable tile or wall. The hammer touching it lets its pieces fall one
// after another, then takes the intact tile's solid away.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class HammerBreakTrigger : public engine::Script {
 public:
  static constexpr float kPieceGapMin = 0.01f;
  static constexpr float kPieceGapMax = 0.04f;

  std::vector<engine::Ref<engine::Rigidbody>> BrokenPieces;
  engine::Ref<engine::BoxCollider> TileCollider;

  void OnTriggerEnter(engine::Collider* other) override;
  engine::Routine Break();

  static void Bind(engine::ClassBinder<HammerBreakTrigger>& b);
};

}  // namespace game
