#pragma once
// TutorialTrigger: a volume in the level that starts its tutorial step, or an ability showcase,
// when a character sets it off; it switches itself off 3 s later, and at its start when its step
// is already done.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Triggers/ITriggerable.h"
#include "game/Gameplay/Tutorial/TutorialEnums.h"

namespace game {

class TutorialTrigger : public engine::Script, public ITriggerable {
 public:
  engine::Ref<engine::GameObject> IndicatorObject;
  engine::Ref<engine::GameObject> virtualCamera;
  engine::Ref<engine::Transform> playerTargetPosition;
  TriggerAction inputAction = TriggerAction::AutoAction;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::Both;
  TutorialState currentTutorialState = TutorialState::none;
  game::Ability ability = game::Ability::SuperJump;

  void Start() override;
  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  void HandlePowerUp(bool isActive, const std::vector<engine::Ref<engine::GameObject>>& buttons, game::Ability power);
  void OnStart();

  static void Bind(engine::ClassBinder<TutorialTrigger>& b);
};

}  // namespace game
