/*
 * Puts scene settings behind ITriggerable: both queries return fields as they stand, and
 * PerformAction uses the remaining one, the offset.
 */
#pragma once
// CameraTriggerPoint: an interactive point that sets the entering character's camera offset.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Triggers/ITriggerable.h"

namespace game {

class CameraTriggerPoint : public engine::Script, public ITriggerable {
 public:
  TriggerAction _inputAction = TriggerAction::AutoAction;
  PlayerPerformTriggerAction _playerSelection = PlayerPerformTriggerAction::Both;
  // Assigned whole to the character's record; the zero default is written like other values, not
  // treated as unset.
  engine::Vector2 _cameraOffset{0.f, 0.f};

  PlayerPerformTriggerAction PlayerTriggerAction() override { return _playerSelection; }
  TriggerAction Action() override { return _inputAction; }
  void PerformAction(engine::GameObject* _gameObject) override;
  void PerformActionOnExit(engine::GameObject* _gameObject) override;

  static void Bind(engine::ClassBinder<CameraTriggerPoint>& b);
};

}  // namespace game
