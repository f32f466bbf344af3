#pragma once
// SplineMoverTriggerHandler: the landing end of the second seesaw design. Player 1 landing on it
// while player 2 is the partner's target throws player 2 (0.25 s later) and holds the target for
// the 2.5 s shot, so player 2 leaving the board in flight stays the arc's target. Anything else
// only tilts this end.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Triggers/ITriggerable.h"
#include "game/Movement/SeesawTriggerHandler.h"

namespace game {

class SplineMoverTriggerHandler : public engine::Script, public ITriggerable {
 public:
  static constexpr float kBoardSeconds = 0.5f;
  static constexpr float kThrowBoardSeconds = 0.65f;
  static constexpr float kLaunchDelay = 0.25f;
  static constexpr float kThrowShot = 2.5f;

  TriggerAction inputAction = TriggerAction::None;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::None;
  engine::Ref<engine::Transform> _balancingPlatform;
  engine::Vector3 _platformRotation{0.f, 0.f, 0.f};
  engine::Ref<engine::GameObject> _camera;
  engine::Ref<SeesawTriggerHandler> seesawTriggerHandler;

  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}

  engine::Routine CameraSequence();
  engine::Routine Throw();

  static void Bind(engine::ClassBinder<SplineMoverTriggerHandler>& b);
};

}  // namespace game
