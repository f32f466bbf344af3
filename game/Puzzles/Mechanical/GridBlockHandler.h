#pragma once
// GridBlockHandler: one block of a grid floor. The action button pushes it down or lets it up
// again; a push tells the grid (through `OnEventTriggered`) to judge the pattern. After each
// press the button is shown again, bound to this block, so standing on it toggles it press by
// press.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"
#include "game/Gameplay/Triggers/ITriggerable.h"
#include "game/Gameplay/Triggers/TriggerHandler.h"

namespace game {

class GridBlockHandler : public TriggerHandler, public ITriggerable {
 public:
  static constexpr float kRearmSeconds = 0.5f;

  TriggerAction _inputAction = TriggerAction::GetButtonDown;
  PlayerPerformTriggerAction _playerSelection = PlayerPerformTriggerAction::Both;
  bool CanPushBlock = false;
  engine::Ref<engine::Animator> _gridBlockAnimator;
  std::string _blockPushedStirng = "play";
  std::string _blockReleaseStirng = "stop";
  engine::SceneEvent<> OnEventTriggered;

  PlayerPerformTriggerAction PlayerTriggerAction() override { return _playerSelection; }
  TriggerAction Action() override { return _inputAction; }
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  engine::Routine Toggle(engine::Ref<engine::GameObject> player);

  static void Bind(engine::ClassBinder<GridBlockHandler>& b);
};

}  // namespace game
