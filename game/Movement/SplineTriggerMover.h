#pragma once
// SplineTriggerMover: a path ride. The entering player's spline mover drives the enter path for
// 1 s, the player is put at the exit point, and the mover drives the exit path for 1 s.
#include "engine/camera/WaypointPath.h"
#include "engine/character/SplineMover.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Triggers/ITriggerable.h"

namespace game {

class SplineTriggerMover : public engine::Script, public ITriggerable {
 public:
  static constexpr float _waitTime = 1.f;  // seconds each path is driven

  TriggerAction inputAction = TriggerAction::None;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::None;
  engine::Ref<engine::WaypointPath> _enterPath;
  engine::Ref<engine::WaypointPath> _exitPath;
  engine::Ref<engine::Transform> _exitTransformPosition;

  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}

  engine::Routine PathRide(engine::Ref<engine::GameObject> player, engine::Ref<engine::SplineMover> mover);
  engine::Routine DrivePath(engine::Ref<engine::SplineMover> mover, engine::Ref<engine::WaypointPath> path);

  static void Bind(engine::ClassBinder<SplineTriggerMover>& b);
};

}  // namespace game
