#pragma once
// JoystickHandle: what the joystick handles share: a character takes hold (the long-interaction
// protocol: walk-on to the grip, controllers off, one joystick axis, hand IK, the action button
// releasing the character inside), then one joystick axis turns the handle's object continuously
// within its limits or in timed steps that start only at full deflection. Its own volume dispatches
// as a player's handler does.
//
// The accumulated angle (`rotationSettings.CurrentRotation`) is the only memory of the object's
// turn; it persists across interactions.
#include "engine/character/CharacterInput.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"
#include "game/Gameplay/Triggers/LongInteraction.h"
#include "game/Gameplay/Utilities/GameplayEnums.h"
#include "game/Movement/TransformRotationSettings.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class JoystickHandle : public PuzzleTriggerHandler {
 public:
  static constexpr const char* AnimationCraneStartPushAndPull = "CraneStartPushAndPull";
  static constexpr const char* AnimationStopPushAndPull = "StopPushAndPull";
  static constexpr float kLoudInput = 0.1f;

  InputAction selectInputAction = InputAction::None;
  JoytickIndex joytickIndex = JoytickIndex::player1Joystick;
  game::RotationDirection rotationDirection = game::RotationDirection::Forward;
  game::PlayerJoystick PlayerJoystick = game::PlayerJoystick::None;
  float objectMovementSpeed = 20.f;
  float objectRotationSpeed = 50.f;
  engine::Ref<engine::Transform> pushableObject;
  engine::Ref<engine::GameObject> virtualCameraObject;
  engine::Ref<engine::Transform> playerTargetPosition;
  float ikPositionWeight = 1.f, ikRotationWeight = 1.f, ikBendGoalWeight = 1.f;
  engine::Ref<engine::Transform> rightHandIKTarget, rightElbowIKTarget, leftHandIKTarget, leftElbowIKTarget;
  engine::Ref<engine::CharacterInput> playerInputController;
  bool IsPushingObjectEnabled = false;
  bool IsPushingControlEnabled = false;
  engine::Event<float> OnObjectRotated;
  engine::SceneEvent<> OnCustomAction;
  bool isRotating = false;
  TransformRotationSettings rotationSettings;

  LongInteraction interaction{*this, IsPushingObjectEnabled, playerInputController};

  void PerformActionOnExit(engine::GameObject*) override {}  // walking off ends nothing
  // The character holding the handle (none while idle).
  engine::GameObject* PlayerInside() const { return interaction.player(); }

 protected:
  // The grip as the long interaction takes it; `childOnTrigger` as the handle wants it.
  LongInteraction::Setup Grip(bool childOnTrigger) const;
  engine::Vector3 Direction() const;
  // One physics step of continuous turning; false when nothing turned (no input, or a limit).
  bool TurnContinuously(float input);
  // One stepped turn of the object by the step angle times `input`.
  struct Step {
    engine::Ref<engine::Transform> object;
    engine::Quaternion start, end;  // world rotations, about the handle's axis in the object's own frame
    float angle = 0.f;
  };
  // Starts a stepped turn (busy flag set, action button hidden); false when one runs, there is no
  // object or the limits refuse it.
  bool BeginStep(float input, Step& step);
  engine::Animator* PlayerAnimator() const;

  template <class T>
  static void BindHandle(engine::ClassBinder<T>& b);
};

template <class T>
void JoystickHandle::BindHandle(engine::ClassBinder<T>& b) {
  b.template Base<TriggerHandler>();
  BindInteractive(b);
  b.Field("selectInputAction", &T::selectInputAction)
      .Field("joytickIndex", &T::joytickIndex)
      .Field("rotationDirection", &T::rotationDirection)
      .Field("PlayerJoystick", &T::PlayerJoystick)
      .Field("objectMovementSpeed", &T::objectMovementSpeed)
      .Field("objectRotationSpeed", &T::objectRotationSpeed)
      .Field("pushableObject", &T::pushableObject)
      .Field("virtualCameraObject", &T::virtualCameraObject);
  LongInteraction::BindGrip(b)
      .Field("IsPushingObjectEnabled", &T::IsPushingObjectEnabled)
      .Field("IsPushingControlEnabled", &T::IsPushingControlEnabled)
      .Field("OnCustomAction", &T::OnCustomAction)
      .Field("isRotating", &T::isRotating)
      .Field("rotationSettings", &T::rotationSettings);
}

}  // namespace game
