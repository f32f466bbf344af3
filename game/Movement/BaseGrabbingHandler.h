/*
 * Declares the handle's settings, its running state and the calls that triggers, scene events and
 * other code use on it. The settings have defaults and most are bound by name, while
 * IsPushingObjectEnabled, selectedInput and hasPerformedAutoAction change during play. The grab
 * itself is delegated to the `interaction` member, which is built from this object and two of its
 * fields.
 */
#pragma once
// BaseGrabbingHandler: a handle a character grabs (the long interaction); while held, one joystick
// axis moves or turns `controlledObject` and drives the inherited parts each frame. In automatic
// mode player 1 walking in turns the fixed-step parts by one step, grabbing nothing; walking out
// stops a step where it stands, and the next visit steps on from there.
#include "engine/character/CharacterInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"
#include "game/Gameplay/Triggers/ITriggerable.h"
#include "game/Gameplay/Triggers/LongInteraction.h"
#include "game/Gameplay/Utilities/GameplayEnums.h"
#include "game/Movement/ObjectController.h"

namespace game {

// ObjectController brings the parts and the work done on them; ITriggerable is the side through
// which a trigger asks who may act and starts or ends the action.
class BaseGrabbingHandler : public ObjectController, public ITriggerable {
 public:
  static constexpr const char* AnimationCraneStartPushAndPull = "CraneStartPushAndPull";
  static constexpr const char* AnimationStopPushAndPull = "StopPushAndPull";
  static constexpr float kAutoDelaySeconds = 0.5f;
  // Compared with the absolute input, and strictly: exactly 0.1 is still silent.
  static constexpr float kLoudInput = 0.1f;

  bool CanUseAutoAction = false;
  engine::Ref<engine::GameObject> _indicatorObject;
  TriggerAction inputAction = TriggerAction::None;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::None;
  InputAction selectedObjectInput = InputAction::Movement;
  // Overwritten at each grab when playerSelection is Both, so the configured value matters only
  // for the other selections.
  JoytickIndex playerJoytick = JoytickIndex::player1Joystick;
  game::PlayerJoystick playerJoystickDirection = game::PlayerJoystick::Vertical;
  engine::Ref<engine::Transform> controlledObject;
  float controllMovementSpeed = 2.f;
  float controllRotationSpeed = 50.f;
  // Only X, Y and Z give motion, for this axis and for rotationAxis; reversing is left to the sign
  // of the input or speed.
  Axis movementAxis = Axis::Z;
  Axis rotationAxis = Axis::Y;
  engine::Ref<engine::GameObject> virtualCameraObject;
  // A divisor applied every frame of a hold, so it must not be 0.
  float _playerAnimatorInputSpeedDivider = 1.f;
  float smoothedVerticalInput = 1.f;
  engine::Ref<engine::Transform> playerTargetPosition;
  bool _isChildOnTrigger = true;
  float ikPositionWeight = 1.f, ikRotationWeight = 1.f, ikBendGoalWeight = 1.f;
  engine::Ref<engine::Transform> rightHandIKTarget, rightElbowIKTarget, leftHandIKTarget, leftElbowIKTarget;
  engine::Ref<engine::CharacterInput> playerInputController;
  // The running flag of the hold. This class only tests it, in Update, Grab and
  // ReleasePushingObject; it is handed to `interaction` below.
  bool IsPushingObjectEnabled = false;
  engine::SceneEvent<> OnCustomAction;
  // Last axis value read during a hold. Update stops refreshing it once the hold ends, so it keeps
  // the final reading.
  float selectedInput = 0.f;
  bool hasPerformedAutoAction = false;

  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject* player) override;

  engine::Routine ReleasePushingObject(engine::GameObject* player);
  // Lets a bound event drive the parts once more with the last reading.
  void DoCustomAction() { CustomAction(selectedInput); }
  void ReleaseHandleAfterCompletion();
  void MovePlayerToTargetPosition(engine::GameObject* player);
  void PlayAnimationAndSetupIK(engine::GameObject* player);
  void TogglePlayerControllers(engine::GameObject* player, bool enable);
  void ResetIKAndStopAnimation(engine::GameObject* player);

  void Update() override;

  static void Bind(engine::ClassBinder<BaseGrabbingHandler>& b);

 private:
  engine::Routine Grab(engine::Ref<engine::GameObject> player);
  engine::Routine AutoStep();
  void SetBox(bool on);
  static engine::Vector3 AxisVector(Axis axis);

  // Members are initialized in declaration order, so this stays below IsPushingObjectEnabled and
  // playerInputController, which it receives.
  LongInteraction interaction{*this, IsPushingObjectEnabled, playerInputController};
};

}  // namespace game
