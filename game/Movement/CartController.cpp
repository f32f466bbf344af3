/*
 * Moves a cart along its rail and runs the puzzle around it. While IsPushingObjectEnabled is set,
 * Update sends the input to FreeStep, where the cart follows the stick, or to FixedStep, where one
 * push starts AutoRun. Both paths move through Roll, which changes currentDistance and the cart's
 * transform together. CheckPuzzleCompletion sets puzzleCompleted, and AutoRun reads it at the next
 * bound to end the run there.
 */
#include "game/Movement/CartController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/LevelHandler/LevelCompletion.h"
#include "game/Gameplay/Triggers/LongInteraction.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Movement/PickupDropTriggerHandler.h"
#include "game/Movement/StatueSwordTrigger.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {

void SetBox(const engine::Ref<engine::BoxCollider>& box, bool on) {
  if (box) box->SetEnabled(on);
}

}  // namespace

float CartController::DriveInput() const {
  if (!playerInputController) return 0.f;
  switch (PlayerJoystick) {
    case game::PlayerJoystick::Vertical: return playerInputController->verticalInput().GetAxis();
    case game::PlayerJoystick::Horizontal: return playerInputController->horizontalInput().GetAxis();
    case game::PlayerJoystick::None: break;
  }
  return 0.f;
}

void CartController::SetCandleColliders(bool on) {
  for (auto& candle : candleTriggerHandler) {
    if (!candle) continue;
    if (auto* box = candle->GetComponent<engine::BoxCollider>()) box->SetEnabled(on);
  }
}

void CartController::Update() {
  if (!IsPushingObjectEnabled) return;
  float input = DriveInput();
  if (movementMode == MovementMode::FreeMovement) FreeStep(input);
  else FixedStep(input);
}

bool CartController::Roll(float direction, float platformInput) {
  float dt = engine::Time::deltaTime();
  // Clamping comes before the step is measured, so the last step is shortened to fit. With
  // moveSpeed 5, a 0.02 s frame and direction 1 the step is 0.1; from 4.95 with a bound of 5 it is
  // 0.05 and still returns true, and the following call returns false.
  float next = engine::Mathf::Clamp(currentDistance + moveSpeed * dt * direction, minDistance, maxDistance);
  float step = next - currentDistance;
  if (std::fabs(step) <= kMinStep) {
    // A rest this small against a bound is taken at once: the sum of frame steps can stop short
    // of the bound by more than the approximate comparison allows, and the run would stall there.
    if (step != 0.f && (next == minDistance || next == maxDistance)) {
      if (cart) cart->Translate(engine::Vector3{0.f, 0.f, -step}, engine::Space::Self);
      currentDistance = next;
    }
    return false;
  }
  // The candle boxes go off once per start of motion, so isCartMoving has to be tested before it
  // is set below.
  if (!isCartMoving) SetCandleColliders(false);
  isCartMoving = true;
  if (cart) cart->Translate(engine::Vector3{0.f, 0.f, -step}, engine::Space::Self);
  currentDistance = next;
  if (candlePlatform) candlePlatform->Rotate(engine::Vector3{0.f, 1.f, 0.f}, -platformInput * rotationSpeed * dt);
  // The angle in radians is distance over radius: a step of 0.1 on a wheel of radius 0.5 turns it
  // 0.2 radians, about 11.5 degrees.
  for (auto& wheel : wheels)
    if (wheel) wheel->Rotate(engine::Vector3{-1.f, 0.f, 0.f}, step / wheelRadius * kRadToDeg);
  return true;
}

void CartController::AnimateAndSound(float input) {
  if (engine::Animator* animator = LongInteraction::AnimatorOf(Driver())) {
    animator->SetFloat("InputVertical", input / _playerAnimatorInputSpeedDivider);
    animator->SetFloat("InputMagnitude", smoothedVerticalInput);
  }
  // The sound follows the input, not the motion, so pushing against a bound in free movement still
  // plays it. Input within 0.1 of zero stops it.
  if (std::fabs(input) > 0.1f) PuzzleSteps::PlaySound("crane_rotate", 0.5f, 1.f, true);
  else PuzzleSteps::StopSound();
}

void CartController::FreeStep(float input) {
  if (input != 0.f) {
    Roll(input, input);
  } else {
    // The boxes come back only when the input is exactly zero. Roll's result is ignored here, so
    // holding the stick at a bound keeps them off.
    if (isCartMoving) SetCandleColliders(true);
    isCartMoving = false;
  }
  AnimateAndSound(input);
}

void CartController::FixedStep(float input) {
  // While canPauseInPuzzle is set the run stands still, and a push below can give it a new
  // direction.
  if (isAutoMoving && !AppConstant::canPauseInPuzzle) {
    AutoRun();
    return;
  }
  if (input == 0.f) return;
  isAutoMoving = true;
  autoMoveDirection = input > 0.f ? 1 : -1;
  SetCandleColliders(false);
  PuzzleSteps::ShowActionButton(false);
}

void CartController::AutoRun() {
  float direction = static_cast<float>(autoMoveDirection);
  if (Roll(direction, direction)) {
    AnimateAndSound(direction);
    return;
  }
  // A bound stopped the cart. Unless the puzzle is complete, with bounds -3 and 5 a forward push
  // from 0 runs to 5, turns round and ends at -3; a backward push ends at -3 directly.
  isCartMoving = false;
  if (puzzleCompleted) {
    isAutoMoving = false;
    autoMoveDirection = 0;
    SetCandleColliders(false);
    engine::Log::Error("puzzle compelete here");
    AnimateAndSound(0.f);
    PuzzleSteps::StopSound();
  } else if (engine::Mathf::Approximately(currentDistance, maxDistance)) {
    engine::Log::Info("Reached max distance — auto moving backward.");
    autoMoveDirection = -1;
  } else if (engine::Mathf::Approximately(currentDistance, minDistance)) {
    engine::Log::Info("Reached min distance — stopping movement.");
    isAutoMoving = false;
    autoMoveDirection = 0;
    AnimateAndSound(0.f);
    ResetMishaalsIfAtStart();
    SetCandleColliders(true);
    PuzzleSteps::ShowActionButton(true);
    PuzzleSteps::StopSound();
  }
}

engine::Routine CartController::CheckPuzzleCompletion() {
  for (auto& statue : statueTriggerPoints)
    if (!statue || !statue->isLit) co_return;
  puzzleCompleted = true;
  movementEnabled = false;
  // Tested again after the wait, since the cart may be gone by then.
  engine::Ref<CartController> self(this);
  co_await engine::WaitForSeconds(kCompleteDelaySeconds);
  if (self) self->OnPuzzleComplete.Invoke();
}

void CartController::OnCandlePlaced() {
  ++placedCandles;
  if (placedCandles < kCandlesToMove) return;
  movementEnabled = true;
  engine::Log::Info("3 candles placed — cart movement enabled.");
}

void CartController::PuzzlComplete() {
  engine::Log::Error("Puzzle complete invoked");
  if (puzzlecompletion) puzzlecompletion->StartCoroutine(puzzlecompletion->LevelCompletionSequence());
}

// Start means distance 0, not minDistance, so a run that ends at minDistance resets the statues
// only when that bound is about 0.
bool CartController::IsAtStart() const { return engine::Mathf::Approximately(currentDistance, 0.f); }

void CartController::ResetMishaalsIfAtStart() {
  if (!IsAtStart()) return;
  for (auto& statue : statueTriggerPoints)
    if (statue) statue->ResetLit();
  for (auto& box : cameraTriggers) SetBox(box, true);
  engine::Log::Info("All mishaals reset. Try again.");
}

void CartController::TogglePlayerControllers(engine::GameObject* player, bool enable) {
  LongInteraction::ToggleControllers(player, enable);
}

void CartController::SetupTriggerActionButton(engine::GameObject*) {}

void CartController::MovePlayerToTargetPosition(engine::GameObject* player) {
  if (!player || !playerTargetPosition) return;
  PuzzleSteps::WalkOnto(player->transform(), playerTargetPosition.Get());
  if (_isChildOnTrigger) player->transform()->SetParent(playerTargetPosition.Get(), true);
}

void CartController::PlayAnimationAndSetupIK(engine::GameObject* player) {
  LongInteraction::HoldPose(player, LongInteraction::GripOf(*this));
}

void CartController::ResetIKAndStopAnimation(engine::GameObject* player) {
  LongInteraction::LetGoPose(player, AnimationStopPushAndPull);
}

}  // namespace game
