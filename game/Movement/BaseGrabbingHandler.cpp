/*
 * Carries a handle from trigger to release. PerformAction chooses the road: in automatic mode
 * player 1 gets AutoStep, otherwise Grab opens the long interaction and passes it
 * ReleasePushingObject as the way out. While IsPushingObjectEnabled is set, Update reads one
 * joystick axis and feeds it to the animator, the sound, the controlled object and the parts. The
 * handle's box goes off when Grab starts and comes back on in ReleasePushingObject, so a hold
 * should end through that method.
 */
#include "game/Movement/BaseGrabbingHandler.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Player/PlayerData.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {

// Null when the hub or its player manager is missing; the comparisons below then treat a character
// as not being player 1.
engine::GameObject* Player1() {
  auto hub = FiniteStateHandler::instance;
  if (!hub || !hub->playerStateManager) return nullptr;
  return hub->playerStateManager->player1.Get();
}

}  // namespace

engine::Vector3 BaseGrabbingHandler::AxisVector(Axis axis) {
  switch (axis) {
    case Axis::X: return {1.f, 0.f, 0.f};
    case Axis::Y: return {0.f, 1.f, 0.f};
    case Axis::Z: return {0.f, 0.f, 1.f};
    default: return {0.f, 0.f, 0.f};  // the negative axes move nothing
  }
}

// A handle without a box collider is left alone.
void BaseGrabbingHandler::SetBox(bool on) {
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(on);
}

void BaseGrabbingHandler::PerformAction(engine::GameObject* player) {
  if (!player) return;
  engine::Log::Info("Triggered By: " + player->name());
  if (CanUseAutoAction && player == Player1()) {
    // One step per visit: the flag is set before the routine starts, so repeated triggers cannot
    // start a second step. PerformActionOnExit clears it.
    if (hasPerformedAutoAction) return;
    hasPerformedAutoAction = true;
    StartCoroutine(AutoStep());
    return;
  }
  StartCoroutine(Grab(engine::Ref<engine::GameObject>(player)));
}

// The indicator goes first; the camera and the turn follow after the delay. Walking out during the
// wait cancels both, because PerformActionOnExit stops the coroutines.
engine::Routine BaseGrabbingHandler::AutoStep() {
  PuzzleSteps::SetActive(_indicatorObject, false);
  co_await engine::WaitForSeconds(kAutoDelaySeconds);
  PuzzleSteps::SetActive(virtualCameraObject, true);
  AutoRotateFixedParts();
}

void BaseGrabbingHandler::PerformActionOnExit(engine::GameObject*) {
  // Manual mode must leave here: StopAllCoroutines below would otherwise cut off a running Grab.
  if (!CanUseAutoAction) return;
  PuzzleSteps::SetActive(virtualCameraObject, false);
  hasPerformedAutoAction = false;
  StopAllCoroutines();
}

// Takes a reference rather than a pointer because the character may vanish while the routine is
// suspended.
engine::Routine BaseGrabbingHandler::Grab(engine::Ref<engine::GameObject> player) {
  SetBox(false);
  PuzzleSteps::SetActive(_indicatorObject, false);
  // With Both, the joystick follows whoever grabbed and overwrites the configured one; other
  // selections keep it.
  if (playerSelection == PlayerPerformTriggerAction::Both)
    playerJoytick = player.Get() == Player1() ? JoytickIndex::player1Joystick : JoytickIndex::player2Joystick;
  LongInteraction::Setup setup = LongInteraction::GripOf(*this);
  setup.childOnTrigger = false;  // parented only once the walk-in is over
  setup.axis = playerJoystickDirection;
  setup.joystick = playerJoytick;
  setup.holdState = AnimationCraneStartPushAndPull;
  co_await interaction.Open(player, setup, LongInteraction::ExitTo(this, &BaseGrabbingHandler::ReleasePushingObject));
  // The wait may end with the character gone or the hold already over; then nobody is parented and
  // OnCustomAction stays silent.
  if (!player || !IsPushingObjectEnabled) co_return;
  MovePlayerToTargetPosition(player.Get());
  OnCustomAction.Invoke();
}

void BaseGrabbingHandler::MovePlayerToTargetPosition(engine::GameObject* player) {
  // Parenting needs both a target and `_isChildOnTrigger`; without either, the character keeps its
  // parent.
  if (!player || !playerTargetPosition || !_isChildOnTrigger) return;
  player->transform()->SetParent(playerTargetPosition.Get(), true);
}

void BaseGrabbingHandler::PlayAnimationAndSetupIK(engine::GameObject* player) {
  LongInteraction::HoldPose(player, LongInteraction::GripOf(*this));
}

void BaseGrabbingHandler::TogglePlayerControllers(engine::GameObject* player, bool enable) {
  LongInteraction::ToggleControllers(player, enable);
}

void BaseGrabbingHandler::ResetIKAndStopAnimation(engine::GameObject* player) {
  LongInteraction::LetGoPose(player, AnimationStopPushAndPull);
}

engine::Routine BaseGrabbingHandler::ReleasePushingObject(engine::GameObject* player) {
  // Releasing an idle handle does nothing, so repeated calls after the hold has ended are
  // harmless.
  if (!IsPushingObjectEnabled || !player) co_return;
  SetBox(true);  // in the frame the release clears the running flag
  co_await interaction.Release(engine::Ref<engine::GameObject>(player));
}

// Starts the release as a coroutine for callers that cannot await it. Without player 1 nothing
// starts.
void BaseGrabbingHandler::ReleaseHandleAfterCompletion() {
  if (engine::GameObject* p1 = Player1()) StartCoroutine(ReleasePushingObject(p1));
}

// Runs only during a manual hold. The axis value is kept in selectedInput, where DoCustomAction
// finds it.
void BaseGrabbingHandler::Update() {
  if (!IsPushingObjectEnabled || CanUseAutoAction) return;
  selectedInput = interaction.Axis(playerJoystickDirection);
  if (engine::Animator* animator = LongInteraction::AnimatorOf(interaction.player())) {
    // With a divider of 2, full input 1 reaches the animator as 0.5.
    animator->SetFloat("InputVertical", selectedInput / _playerAnimatorInputSpeedDivider);
    animator->SetFloat("InputMagnitude", smoothedVerticalInput);
  }
  // The sign does not matter: -0.3 plays the sound, 0.05 stops it.
  if (std::fabs(selectedInput) > kLoudInput) PuzzleSteps::PlaySound("crane_rotate", 0.5f, 1.f, true);
  else PuzzleSteps::StopSound();
  float dt = engine::Time::deltaTime();
  // The clamp holds back only the controlled object. Scaling by dt makes the speed independent of
  // the frame rate: input 0.5 at movement speed 2 over 0.02 s moves it 0.02 along its own axis.
  if (!IsClampValueReached() && controlledObject) {
    if (selectedObjectInput == InputAction::Rotation)
      controlledObject->Rotate(AxisVector(rotationAxis) * (selectedInput * controllRotationSpeed * dt), engine::Space::Self);
    else if (selectedObjectInput == InputAction::Movement)
      controlledObject->Translate(AxisVector(movementAxis) * (selectedInput * controllMovementSpeed * dt),
                                  engine::Space::Self);
  }
  // Outside the clamp test, so the parts get the input even when the controlled object is held.
  if (!parts.empty()) CustomAction(selectedInput);
}

void BaseGrabbingHandler::Bind(engine::ClassBinder<BaseGrabbingHandler>& b) {
  using H = BaseGrabbingHandler;
  b.Base<ObjectController>();
  b.Field("CanUseAutoAction", &H::CanUseAutoAction)
      .Field("_indicatorObject", &H::_indicatorObject)
      .Field("inputAction", &H::inputAction)
      .Field("playerSelection", &H::playerSelection)
      .Field("selectedObjectInput", &H::selectedObjectInput)
      .Field("playerJoytick", &H::playerJoytick)
      .Field("playerJoystickDirection", &H::playerJoystickDirection)
      .Field("controlledObject", &H::controlledObject)
      .Field("controllMovementSpeed", &H::controllMovementSpeed)
      .Field("controllRotationSpeed", &H::controllRotationSpeed)
      .Field("movementAxis", &H::movementAxis)
      .Field("rotationAxis", &H::rotationAxis)
      .Field("virtualCameraObject", &H::virtualCameraObject)
      .Field("_playerAnimatorInputSpeedDivider", &H::_playerAnimatorInputSpeedDivider)
      .Field("smoothedVerticalInput", &H::smoothedVerticalInput)
      .Field("_isChildOnTrigger", &H::_isChildOnTrigger);
  // The grip fields, such as playerTargetPosition and the IK targets, are not in the list above;
  // the chain continues on what BindGrip returns.
  LongInteraction::BindGrip(b)
      .Field("IsPushingObjectEnabled", &H::IsPushingObjectEnabled)
      .Field("OnCustomAction", &H::OnCustomAction)
      .Method("ReleasePushingObject", &H::ReleasePushingObject)
      .Method("DoCustomAction", &H::DoCustomAction)
      .Method("ReleaseHandleAfterCompletion", &H::ReleaseHandleAfterCompletion);
}

}  // namespace game
