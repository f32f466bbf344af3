#pragma once
// LightBallPuzzleHandler: counts seated balls by their colliders: when every listed collider is
// off, each test runs the completion list again (no latch).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"

namespace game {

class LightBallPuzzleHandler : public engine::Script {
 public:
  std::vector<engine::Ref<engine::BoxCollider>> balls;
  engine::SceneEvent<> onPuzzleComplete;

  void CheckPuzzleCompletion();

  static void Bind(engine::ClassBinder<LightBallPuzzleHandler>& b);
};

}  // namespace game
