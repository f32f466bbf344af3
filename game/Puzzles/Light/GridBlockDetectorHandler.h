#pragma once
// GridBlockDetectorHandler: the light detector. Set onto a tile it snaps there and, once in
// place, lights along its facing taken to the nearest quarter turn; leaving the tile darkens it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Utilities/GameplayEnums.h"
#include "game/Puzzles/Light/GridBlocksHandler.h"

namespace game {

class GridBlockDetectorHandler : public engine::Script {
 public:
  int blockLayer = 0;
  float moveDuration = 0.3f;
  float rowRayDistance = 10.f;
  float columnRayDistance = 10.f;
  CheckMode checkMode = CheckMode::Both;
  engine::Ref<GridBlocksHandler> blockHandler;
  engine::Ref<engine::Transform> blockTransform;
  bool hasPlaced = false;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  // The lighting pass from the tile it stands on, facing `yaw`.
  void Relight(float yaw);

  static void Bind(engine::ClassBinder<GridBlockDetectorHandler>& b);

 private:
  bool OnBlockLayer(engine::Collider* other) const;
};

}  // namespace game
