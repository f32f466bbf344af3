#pragma once
// PushingObject: the long interaction on a heavy object that a character pushes, pulls or turns
// with one joystick axis: slid along a clamped local axis, turned freely, or turned in timed steps
// that start only at full deflection. While it runs, each physics step raises OnObjectRotated
// (the raw input) or OnObjectMoved (the displacement the raw input asks for), which followers and
// gear puzzles hear in subscription order. A linked pulley is ended by the first deflection after
// the link has armed itself.
//
// The opening and the release are the long-interaction protocol (LongInteraction); the button and
// the saved exit release the character that came in.
#include <string>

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
#include "game/Movement/TransformRotationSettings.h"

namespace game {

class PullyRotatorController;

class PushingObject : public TriggerHandler, public ITriggerable {
 public:
  static constexpr const char* AnimationCraneStartPushAndPull = "CraneStartPushAndPull";
  static constexpr const char* AnimationStopPushAndPull = "StopPushAndPull";
  static constexpr float kPullyBreakInput = 0.01f;

  engine::Ref<engine::GameObject> IndicatorObject;
  TriggerAction inputAction = TriggerAction::None;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::None;
  InputAction selectInputAction = InputAction::Movement;
  JoytickIndex joytickIndex = JoytickIndex::player1Joystick;
  game::RotationDirection rotationDirection = game::RotationDirection::Forward;
  game::PlayerJoystick PlayerJoystick = game::PlayerJoystick::Vertical;
  float objectMovementSpeed = 20.f;
  float objectRotationSpeed = 50.f;
  engine::Ref<engine::Transform> pushableObject;
  engine::Ref<engine::GameObject> virtualCameraObject;
  Axis clamDirection = Axis::X;
  float clampMin = -10.f;
  float clampMax = 10.f;
  engine::Ref<engine::Transform> playerTargetPosition;
  float ikPositionWeight = 1.f, ikRotationWeight = 1.f, ikBendGoalWeight = 1.f;
  engine::Ref<engine::Transform> rightHandIKTarget, rightElbowIKTarget, leftHandIKTarget, leftElbowIKTarget;
  bool _isChildOnTrigger = true;
  bool isControlBtnEnable = false;  // configured; nothing depends on it
  engine::Ref<engine::CharacterInput> playerInputController;
  bool IsPushingObjectEnabled = false;
  float smoothedVerticalInput = 0.f;
  bool IsPushingControlEnabled = false;
  int _playerAnimatorInputSpeedDivider = 1;
  bool isReverseAnimation = false;
  engine::Event<float> OnObjectRotated;
  engine::Event<engine::Vector3> OnObjectMoved;
  engine::SceneEvent<> OnCustomAction;
  bool isRotating = false;
  TransformRotationSettings rotationSettings;
  engine::Ref<PullyRotatorController> pullyRotatorController;
  bool isActionPerform = false;
  float animationSpeed = 1.f;

  LongInteraction interaction{*this, IsPushingObjectEnabled, playerInputController};

  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}

  engine::Routine EnablePushingObject(engine::Ref<engine::GameObject> player);
  // Ends a running interaction for `player`; nothing when none runs. Puzzles call it too.
  engine::Routine DisablePushingObject(engine::GameObject* player);

  void FixedUpdate() override;

  float GetSelectedJoystickInput() const;
  void HandleMovement(float verticalInput);
  void HandleRotation(float horizontalInput);
  // One step of a step rotation.
  engine::Routine RotateSmoothly(float horizontalInput);
  void UpdateAnimatorAndAudio(float input);

  // Turns `object` from where it stands to `end` over `duration` seconds of frames, ending exactly
  // there; its followers' steps share it.
  static engine::Routine TurnStep(engine::Ref<engine::Transform> object, engine::Quaternion end, float duration);
  // The local coordinate that an axis clamps; none for the _Neg values.
  static float* ClampedCoordinate(engine::Vector3& v, Axis axis);

  static void Bind(engine::ClassBinder<PushingObject>& b);

 private:
  LongInteraction::Setup Grip() const;
  void SetAnimatorFloats(float vertical, float magnitude);
};

}  // namespace game
