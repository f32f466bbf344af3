/*
 * Runs the common part of picking up and putting down a carried object and leaves the lift and the
 * put-down to PerformPickup and PerformDrop. PickupRoutine moves the player onto pickupPoint, sets
 * the hand IK and awaits PerformPickup. DropRoutine tweens the item to its drop point while
 * PerformDrop runs, waits for both, then freezes the body again. AppConstant::IsTriggered is true
 * from the pickup to the start of the drop. SetDropTarget must come before the drop begins, since
 * the target is chosen at its start.
 */
#include "game/Movement/PickupDropBase.h"

#include "engine/character/CharacterInput.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenWait.h"
#include "engine/ui/Button.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Gameplay/Triggers/LongInteraction.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Movement/CandleDetectorHandler.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {

void SwitchButtonInteractable(bool on) {
  if (GamePlayPanel* panel = Panel())
    if (panel->ControlChangeButton) panel->ControlChangeButton->SetInteractable(on);
}

}  // namespace

// Tries the character's recorded IK first, then a BodyIK on the character itself, then one on its
// children; the result is null when there is none or no character.
engine::BodyIK* PickupDropBase::IKOf(engine::GameObject* character) {
  if (!character) return nullptr;
  if (PlayerData* data = PuzzleSteps::DataOf(character); data && data->fullBodyBipedIK) return data->fullBodyBipedIK.Get();
  auto* ik = character->GetComponent<engine::BodyIK>();
  return ik ? ik : character->GetComponentInChildren<engine::BodyIK>();
}

void PickupDropBase::Start() {
  if (boxCollider) boxCollider->SetIsTrigger(true);
}

void PickupDropBase::FreezeJumpWhileHolding(engine::GameObject* character, bool isFrozen) {
  auto hub = FiniteStateHandler::instance;
  if (!hub || !hub->playerStateManager || !character) return;
  if (hub->playerStateManager->currentStateName != GameplayUIEnum::Player1Control) return;
  // The flag goes straight into useInput, so true lets the player jump and false blocks it. It is
  // applied only in the Player1Control state; in other states the call changes nothing.
  if (auto* input = character->GetComponent<engine::CharacterInput>()) input->jumpInput().useInput = isFrozen;
}

void PickupDropBase::SetDropTarget(engine::Ref<engine::Transform> dropTarget, engine::Ref<CandleDetectorHandler> detector) {
  overrideDropTarget = dropTarget;
  currentDetector = detector;
}

void PickupDropBase::ClearDropTarget() {
  overrideDropTarget.Reset();
  currentDetector.Reset();
}

engine::Routine PickupDropBase::PickupRoutine(engine::Ref<engine::GameObject> player) {
  PuzzleSteps::SetActive(IndicatorObject, false);
  // DropRoutine leaves currentDetector set after a drop, so the next pickup can switch that
  // detector on again and forget it.
  if (currentDetector) {
    currentDetector->EnableDetector();
    currentDetector.Reset();
  }
  if (GamePlayPanel* panel = Panel())
    if (panel->puzzleRotationButton) panel->puzzleRotationButton->gameObject()->SetActive(false);
  SwitchButtonInteractable(false);
  Utilities::SavePlayerState(Player1Data(), PlayerActionState::Action,
                             LongInteraction::ExitTo(this, &PickupDropBase::DropRoutine), true, nullptr);
  AppConstant::IsTriggered = true;
  Utilities::FreezCharacterMovement(player.Get(), false);
  if (rigid) rigid->SetConstraints(kFreezeAll);
  if (animator && pickupPoint && player) {
    engine::Transform* body = player->transform();
    engine::TransformTweens::LocalMove(body, pickupPoint->position(), kWalkOnSeconds);
    engine::TransformTweens::LocalRotate(body, pickupPoint->eulerAngles(), kWalkOnSeconds);
  }
  co_await engine::WaitForSeconds(kWalkOnSeconds);
  if (!player) co_return;
  Utilities::SetupIK(IKOf(player.Get()), leftIK.Get(), leftElbow.Get(), rightIK.Get(), rightElbow.Get(), rotationWeight,
                     positionWeight, bendGoalWeight);
  co_await PerformPickup(player);
}

void PickupDropBase::Drop(engine::GameObject* player) {
  auto hub = FiniteStateHandler::instance;
  if (!hub) return;
  hub->StartCoroutine(DropRoutine(player));
}

engine::Routine PickupDropBase::DropRoutine(engine::GameObject* who) {
  auto hub = FiniteStateHandler::instance;
  if (!hub) co_return;
  // Refs are taken before the first wait, because the player and this component can be destroyed
  // during it; after it, members are read only through self.
  engine::Ref<engine::GameObject> player(who);
  engine::Ref<PickupDropBase> self(this);
  AppConstant::IsTriggered = false;
  Utilities::SavePlayerState(Player1Data(), PlayerActionState::Free, {}, true, nullptr);
  if (engine::Button* button = PuzzleSteps::ActionButton()) {
    button->onClick.RemoveAllListeners();
    button->gameObject()->SetActive(false);
  }
  engine::Ref<engine::BodyIK> playerIK(animator ? IKOf(animator->gameObject()) : nullptr);
  // A target from SetDropTarget wins over the default _targetPoint. With neither, or with no
  // parent item, no tween starts here.
  engine::Ref<engine::Transform> dropPoint = overrideDropTarget ? overrideDropTarget : _targetPoint;
  if (currentDetector) currentDetector->ShowEffect(true);
  engine::Ref<engine::Transform> item(Item());
  engine::Tween move, turn;
  if (dropPoint && item) {
    move = engine::TransformTweens::Move(item.Get(), dropPoint->position(), kDropTweenSeconds);
    move.SetEase(engine::Ease::InOutSine);
    turn = engine::TransformTweens::Rotate(item.Get(), dropPoint->rotation(), kDropTweenSeconds);
    turn.SetEase(engine::Ease::InOutSine);
  }
  co_await PerformDrop(player, playerIK);
  // Each tween ends by completing, by a kill, or with its item: a destroyed item ends the wait too.
  auto settled = [item, move, turn] {
    if (!item) return true;
    auto done = [](const engine::Tween& t) { return !t.valid() || !t.isActive() || t.isComplete(); };
    return done(move) && done(turn);
  };
  // The tweens take 0.5 s. A PerformDrop lasting 0.49 s leaves about 0.01 s to wait here; one
  // lasting 0.99 s leaves none.
  co_await engine::WaitUntil(settled);
  if (self && self->overrideDropTarget) {
    if (item) item->SetParent(self->overrideDropTarget.Get(), true);
    if (self->currentDetector) self->currentDetector->DisableDetector(self.Get());
    // The override serves one drop: once cleared, the next drop falls back to _targetPoint unless
    // SetDropTarget is called again.
    self->overrideDropTarget.Reset();
  }
  if (self && self->rigid) self->rigid->SetConstraints(kFreezeAll);
  FreezeJumpWhileHolding(player.Get(), true);
  co_await engine::WaitForSeconds(kSettleSeconds);
  if (self && self->boxCollider) self->boxCollider->SetEnabled(true);
  SwitchButtonInteractable(true);
  if (self && self->currentDetector) self->currentDetector->ShowEffect(false);
}

}  // namespace game
