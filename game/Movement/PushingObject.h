#pragma once
// PushingObject: the push interaction on a heavy object, as far as the gear puzzles need it so
// far: a character takes hold (the long-interaction protocol), one joystick axis turns the object
// freely and each physics step raises `OnObjectRotated` with the raw input, unless
// `IsPushingControlEnabled` holds the joystick off. The full push (sliding, steps, followers) comes
// with the push work.
#include "engine/character/CharacterInput.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"
#include "game/Gameplay/Triggers/ITriggerable.h"
#include "game/Gameplay/Triggers/LongInteraction.h"
#include "game/Gameplay/Triggers/TriggerHandler.h"
#include "game/Gameplay/Utilities/GameplayEnums.h"

namespace game {

class PushingObject : public TriggerHandler, public ITriggerable {
 public:
  TriggerAction inputAction = TriggerAction::None;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::None;
  InputAction selectInputAction = InputAction::Movement;
  JoytickIndex joytickIndex = JoytickIndex::player1Joystick;
  game::RotationDirection rotationDirection = game::RotationDirection::Forward;
  game::PlayerJoystick PlayerJoystick = game::PlayerJoystick::Vertical;
  float objectRotationSpeed = 50.f;
  engine::Ref<engine::Transform> pushableObject;
  engine::Ref<engine::GameObject> virtualCameraObject;
  engine::Ref<engine::Transform> playerTargetPosition;
  bool _isChildOnTrigger = true;
  engine::Ref<engine::CharacterInput> playerInputController;
  bool IsPushingObjectEnabled = false;
  bool IsPushingControlEnabled = false;
  engine::Event<float> OnObjectRotated;
  engine::SceneEvent<> OnCustomAction;

  LongInteraction interaction{*this, IsPushingObjectEnabled, playerInputController};

  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}

  engine::Routine EnablePushingObject(engine::Ref<engine::GameObject> player);
  // Ends a running interaction for `player`; nothing when none runs. Puzzles call it too.
  engine::Routine DisablePushingObject(engine::GameObject* player);
  void FixedUpdate() override;

  static void Bind(engine::ClassBinder<PushingObject>& b);
};

}  // namespace game
