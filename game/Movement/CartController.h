/*
 * Holds the settings, run state and puzzle flags of the cart, and leaves the question of who
 * drives it to derived classes through Driver and DriveInput. BindCart registers a list of these
 * fields and methods on the derived class's binder.
 */
#pragma once
// CartController: a cart on a straight rail driven by a character's joystick, with a candle
// platform that turns as it rolls. In `FixedMovement` a push starts an automatic run out to
// `maxDistance` and back to `minDistance`; a return to the very start before every statue is lit
// puts the statues out again. Driven each frame, not each physics step.
#include <vector>

#include "engine/character/CharacterInput.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"
#include "game/Gameplay/Triggers/LongInteraction.h"
#include "game/Gameplay/Utilities/GameplayEnums.h"

namespace game {

class PuzzleLevelCompletion;
class StatueSwordTrigger;
class PickupDropTriggerHandler;

class CartController : public engine::Script {
 public:
  static constexpr const char* AnimationCraneStartPushAndPull = "CraneStartPushAndPull";
  static constexpr const char* AnimationStopPushAndPull = "StopPushAndPull";
  // Steps up to this length count as standing still: at moveSpeed 5 and a 0.02 s frame, an input
  // of 0.0005 gives 0.00005 and does not roll the cart.
  static constexpr float kMinStep = 0.0001f;
  static constexpr float kRadToDeg = 57.29578f;
  static constexpr float kCompleteDelaySeconds = 2.f;
  // OnCandlePlaced only counts the first two candles; the third and later calls also set
  // movementEnabled.
  static constexpr int kCandlesToMove = 3;

  engine::Ref<PuzzleLevelCompletion> puzzlecompletion;
  MovementMode movementMode = MovementMode::FreeMovement;
  engine::Ref<engine::Transform> cart;
  float moveSpeed = 5.f;
  // Roll clamps to these limits, so minDistance must not exceed maxDistance. A currentDistance
  // outside them is pulled to the nearer bound by the first Roll call.
  float minDistance = -3.f, maxDistance = 5.f;
  bool isAutoMoving = false;
  // Signed travel along the cart's local negative Z. The transform is moved by steps, not set from
  // this value, so changing the field alone puts the two out of step.
  float currentDistance = 0.f;
  // 1 runs towards maxDistance, -1 towards minDistance, and 0 means no automatic run.
  int autoMoveDirection = 0;
  std::vector<engine::Ref<engine::Transform>> wheels;
  // Divides the travelled step to give the wheel angle, so it must not be zero; doubling it halves
  // the turn.
  float wheelRadius = 0.5f;
  engine::Ref<engine::Transform> candlePlatform;
  float rotationSpeed = 90.f;
  std::vector<engine::Ref<StatueSwordTrigger>> statueTriggerPoints;
  std::vector<engine::Ref<engine::BoxCollider>> cameraTriggers;
  std::vector<engine::Ref<engine::BoxCollider>> candleTriggers;
  std::vector<engine::Ref<PickupDropTriggerHandler>> candleTriggerHandler;
  engine::Ref<engine::GameObject> virtualCameraObject;
  engine::Ref<engine::CharacterInput> playerInputController;
  // Update does nothing while this is false. CartTriggerHandler passes the flag to its
  // LongInteraction.
  bool IsPushingObjectEnabled = false;
  // The member shares its enum's name and hides it inside the class, hence the game:: prefix on
  // the type and its values.
  game::PlayerJoystick PlayerJoystick = game::PlayerJoystick::Vertical;
  float smoothedVerticalInput = 0.f;
  engine::Ref<engine::Transform> playerTargetPosition;
  bool _isChildOnTrigger = true;
  float ikPositionWeight = 1.f, ikRotationWeight = 1.f, ikBendGoalWeight = 1.f;
  engine::Ref<engine::Transform> rightHandIKTarget, rightElbowIKTarget, leftHandIKTarget, leftElbowIKTarget;
  // Divides the input sent to the animator as InputVertical: 2 turns a full push into 0.5. It must
  // not be zero.
  float _playerAnimatorInputSpeedDivider = 1.f;
  engine::SceneEvent<> OnCustomAction;
  engine::SceneEvent<> OnPuzzleComplete;
  bool puzzleCompleted = false;
  bool movementEnabled = false;
  int placedCandles = 0;
  bool isCartMoving = false;

  void Update() override;

  engine::Routine CheckPuzzleCompletion();
  void OnCandlePlaced();
  void PuzzlComplete();
  bool IsAtStart() const;
  void ResetMishaalsIfAtStart();

  void TogglePlayerControllers(engine::GameObject* player, bool enable);
  void SetupTriggerActionButton(engine::GameObject* player);
  void MovePlayerToTargetPosition(engine::GameObject* player);
  void PlayAnimationAndSetupIK(engine::GameObject* player);
  void ResetIKAndStopAnimation(engine::GameObject* player);

  template <class T>
  static void BindCart(engine::ClassBinder<T>& b);

 protected:
  // The input of this frame on the driving axis (0 while no character holds the cart).
  virtual float DriveInput() const;
  virtual engine::GameObject* Driver() const { return nullptr; }
  void SetCandleColliders(bool on);

 private:
  // Moves by up to `input` × speed × frame time within the bounds; false when the bound stops it.
  bool Roll(float input, float platformInput);
  void AnimateAndSound(float input);
  void FreeStep(float input);
  void FixedStep(float input);
  void AutoRun();
};

// A template, so that a derived class can register the cart's members on its own binder, as
// CartTriggerHandler::Bind does; T has to be CartController or derive from it.
template <class T>
void CartController::BindCart(engine::ClassBinder<T>& b) {
  b.Field("puzzlecompletion", &T::puzzlecompletion)
      .Field("movementMode", &T::movementMode)
      .Field("cart", &T::cart)
      .Field("moveSpeed", &T::moveSpeed)
      .Field("minDistance", &T::minDistance)
      .Field("maxDistance", &T::maxDistance)
      .Field("isAutoMoving", &T::isAutoMoving)
      .Field("currentDistance", &T::currentDistance)
      .Field("autoMoveDirection", &T::autoMoveDirection)
      .Field("wheels", &T::wheels)
      .Field("wheelRadius", &T::wheelRadius)
      .Field("candlePlatform", &T::candlePlatform)
      .Field("rotationSpeed", &T::rotationSpeed)
      .Field("statueTriggerPoints", &T::statueTriggerPoints)
      .Field("cameraTriggers", &T::cameraTriggers)
      .Field("candleTriggers", &T::candleTriggers)
      .Field("candleTriggerHandler", &T::candleTriggerHandler)
      .Field("virtualCameraObject", &T::virtualCameraObject)
      .Field("IsPushingObjectEnabled", &T::IsPushingObjectEnabled)
      .Field("PlayerJoystick", &T::PlayerJoystick)
      .Field("smoothedVerticalInput", &T::smoothedVerticalInput)
      .Field("_isChildOnTrigger", &T::_isChildOnTrigger);
  // BindGrip takes the binder as an argument, so the chain breaks here and goes on from its return
  // value.
  LongInteraction::BindGrip(b)
      .Field("_playerAnimatorInputSpeedDivider", &T::_playerAnimatorInputSpeedDivider)
      .Field("OnCustomAction", &T::OnCustomAction)
      .Field("OnPuzzleComplete", &T::OnPuzzleComplete)
      .Field("puzzleCompleted", &T::puzzleCompleted)
      .Field("movementEnabled", &T::movementEnabled)
      .Field("placedCandles", &T::placedCandles)
      .Method("OnCandlePlaced", &T::OnCandlePlaced)
      .Method("PuzzlComplete", &T::PuzzlComplete)
      .Method("ResetMishaalsIfAtStart", &T::ResetMishaalsIfAtStart);
}

}  // namespace game
