#pragma once
// A one-time camera shot that introduces a puzzle: its own volume is switched off at the first
// entry, so it never fires again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Triggers/ITriggerable.h"

namespace game {

class PuzzleIntroductionTrigger : public engine::Script, public ITriggerable {
 public:
  static constexpr float kShotSeconds = 3.5f;

  TriggerAction inputAction = TriggerAction::None;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::None;
  engine::Ref<engine::BoxCollider> boxCollider;
  engine::Ref<engine::GameObject> virtualCamera;

  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}

  engine::Routine OnActionAnimation();

  static void Bind(engine::ClassBinder<PuzzleIntroductionTrigger>& b);
};

}  // namespace game
