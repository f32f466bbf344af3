#pragma once
// TuunelExitAfterTask: the tunnel's way out. Behind a fade player 2 is put at the return point,
// stands up and loses the torch, and the normal controls come back. The volume stays.
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class TuunelExitAfterTask : public PuzzleComponent {
 public:
  static constexpr float kFadeSeconds = 1.f;
  static constexpr float kDarkWait = 0.6f;
  static constexpr float kButtonWait = 0.15f;
  static constexpr float kPlaceWait = 0.25f;

  engine::Ref<engine::GameObject> tunnelCamera;
  engine::Ref<engine::GameObject> torch;
  engine::Ref<engine::Transform> playerReturningPosition;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  engine::Routine ExitTunnel(engine::Ref<engine::GameObject> player, bool cameraOn);

  static void Bind(engine::ClassBinder<TuunelExitAfterTask>& b);
};

}  // namespace game
