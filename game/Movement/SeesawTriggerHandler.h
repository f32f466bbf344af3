#pragma once
// SeesawTriggerHandler: the end of the second seesaw design where player 2 stands. Standing on it
// makes player 2 the target of its arc mover (at the end of that frame); leaving clears it, unless
// `canTargetbeNull` holds, which the landing end sets while it throws player 2.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Triggers/ITriggerable.h"
#include "game/Puzzles/Light/ProjectileMover.h"

namespace game {

class SeesawTriggerHandler : public engine::Script, public ITriggerable {
 public:
  static constexpr float kBoardSeconds = 0.5f;

  TriggerAction inputAction = TriggerAction::None;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::None;
  engine::Ref<ProjectileMover> projectileMover;
  engine::Ref<engine::Transform> _balancingPlatform;
  engine::Vector3 _platformRotation{0.f, 0.f, 0.f};
  bool canTargetbeNull = false;

  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject* player) override;

  // The throw: player 2 flies the mover's arc, when it is the target.
  void FlipJumpWithSpline();
  engine::Routine SetTargetAtEndOfFrame(engine::Ref<engine::GameObject> player);

  static void Bind(engine::ClassBinder<SeesawTriggerHandler>& b);
};

}  // namespace game
