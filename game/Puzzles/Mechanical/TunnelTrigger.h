#pragma once
// TunnelTrigger: the tunnel's entrance. Both characters leave the picture for a short cutscene;
// player 2 then comes back inside the tunnel, crawling with the torch in his right hand, under the
// tunnel camera and the tunnel controls. It runs once.
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class TunnelTrigger : public PuzzleComponent {
 public:
  static constexpr float kCutsceneSeconds = 5.f;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kFadeWait = 0.65f;
  static constexpr float kSettleSeconds = 0.2f;

  engine::Ref<engine::GameObject> tunnelCamera;
  engine::Ref<engine::GameObject> environmentTorch;
  engine::Ref<engine::GameObject> _indicatorObject;
  engine::Ref<engine::Transform> playerTunnelEnterPosition;
  engine::Ref<engine::Transform> rightIkHandle;
  engine::Ref<engine::Transform> rightIkHandleElbow;
  engine::Ref<engine::Transform> torchParent;
  engine::Ref<engine::GameObject> cutScene;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  engine::Routine Enter(engine::Ref<engine::GameObject> player);
  void SetupCutScene(engine::GameObject* player);
  void EndCutScene(engine::GameObject* player);
  void EnablePlayer(engine::GameObject* player, bool canClimb);
  void ReactivatePlayer(engine::GameObject* player);

  static void Bind(engine::ClassBinder<TunnelTrigger>& b);
};

}  // namespace game
