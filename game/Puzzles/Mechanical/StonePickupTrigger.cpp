/*
 * Runs one carry from pick-up to drop as two timed routines. PickUp runs on this component, sets
 * the shared AppConstant::IsTriggered, binds the action button to DropStone and hangs the stone on
 * the player. Drop undoes those steps, either onto the floor or onto the plate in HolderDetector.
 * IsTriggered also holds back the plate's own routine, so clearing it in Drop both ends the carry
 * and lets the plate record its stone.
 */
#include "game/Puzzles/Mechanical/StonePickupTrigger.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Movement/vPushActionController.h"
#include "game/Puzzles/Mechanical/CarrySteps.h"
#include "game/Puzzles/Mechanical/StoneHolderDetector.h"
#include "game/Puzzles/Mechanical/WeightBalancingHandler.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

// The trigger sits on a child of the stone, so the parent is what gets carried; null when it has
// no parent.
engine::GameObject* StonePickupTrigger::Stone() const {
  engine::Transform* parent = transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

// CanHoldStone is true while the plate is occupied: Drop sets it after placing a stone and PickUp
// clears it.
bool StonePickupTrigger::OverHoldingPlate() const {
  return IsStoneDroppedOnPlate && HolderDetector && HolderDetector->CanHoldStone;
}

// Records the resting world angles, which PickUp later turns into the stone's angles in the hand.
void StonePickupTrigger::Start() {
  transformRotation = transform()->eulerAngles();
  if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider>();
}

void StonePickupTrigger::PerformAction(engine::GameObject* player) {
  // One carry at a time across the game: the flag is set in PickUp and cleared in Drop.
  if (AppConstant::IsTriggered || !player) return;
  animator = PuzzleSteps::AnimatorOf(player);
  PuzzleSteps::ShowActionButton(false);
  StartCoroutine(PickUp(engine::Ref<engine::GameObject>(player)));
}

void StonePickupTrigger::DropStone(engine::GameObject* player) {
  auto hub = FiniteStateHandler::instance;
  if (!hub) return;
  // The hub runs the routine, not this component, so the drop can outlast the trigger. That is why
  // Drop is static, takes a Ref to the trigger and tests it again after its waits. Without a hub
  // nothing changes and the carry goes on.
  hub->StartCoroutine(Drop(engine::Ref<StonePickupTrigger>(this), engine::Ref<engine::GameObject>(player)));
}

void StonePickupTrigger::FreezeJumpWhileHoldingStone(engine::GameObject* character, bool on) {
  CarrySteps::FreezeJumpOfPlayer1(character, on);
}

// Walks the player to the pick-up point, lifts, attaches the stone and only then offers the drop.
// The waits add up to 0.5 + 0.8 + 0.5 = 1.8 s before the action button returns.
engine::Routine StonePickupTrigger::PickUp(engine::Ref<engine::GameObject> player) {
  CarrySteps::SwitchButtonInteractable(false);
  engine::Ref<StonePickupTrigger> self(this);
  // Drop is also handed over with the saved Action state. The lambda captures a Ref, so a
  // destroyed trigger makes Drop return at once.
  Utilities::SavePlayerState(
      CarrySteps::Player1Data(), PlayerActionState::Action,
      [self](engine::GameObject* p) { return Drop(self, engine::Ref<engine::GameObject>(p)); }, true, nullptr);
  AppConstant::IsTriggered = true;
  Utilities::FreezCharacterMovement(player.Get(), false);
  if (rigid) rigid->SetConstraints(kFreezeAll);

  // Bound while the button is still hidden, so by the time it shows again a press means drop.
  CarrySteps::BindActionButton([self, player] {
    if (self) self->DropStone(player.Get());
  });

  engine::Transform* carrier = animator ? animator->transform() : player->transform();
  Utilities::MoveAndRotate(carrier, pickupPoint.Get(), kMoveSeconds);
  co_await engine::WaitForSeconds(kMoveSeconds);

  // The hands are set to their targets only after the move has ended, when the body stands at
  // pickupPoint.
  if (engine::BodyIK* ik = CarrySteps::IKOf(player.Get()))
    Utilities::SetupIK(ik, leftIK.Get(), leftElbow.Get(), rightIK.Get(), rightElbow.Get(), rotationWeight,
                       positionWeight, bendGoalWeight);
  if (!IsStoneDroppedOnPlate && animator) animator->Play("BlockPick");
  co_await engine::WaitForSeconds(kLiftSeconds);

  PuzzleSteps::PlaySound("Box Pick", 1.f);
  if (vPushActionController* push = CarrySteps::PushControllerOf(player.Get())) {
    engine::GameObject* stone = Stone();
    if (stone && push->stoneTransform) {
      // Parenting without keeping the world pose, then zeroing the offset, puts the stone exactly
      // on the hand's anchor. The y angle changes sign: a resting (0, 90, 0) becomes (0, -90, 0)
      // in the hand.
      stone->transform()->SetParent(push->stoneTransform.Get(), false);
      stone->transform()->SetLocalPosition({0.f, 0.f, 0.f});
      stone->transform()->SetLocalEulerAngles({transformRotation.x, -transformRotation.y, transformRotation.z});
    }
    Utilities::FreezCharacterMovement(player.Get(), true);
    CarrySteps::SetWalkByDefault(player.Get(), true);
    FreezeJumpWhileHoldingStone(player.Get(), false);
  }
  co_await engine::WaitForSeconds(kStepSeconds);

  PuzzleSteps::ShowActionButton(true);
  // Lifting a stone off a plate frees the plate.
  if (HolderDetector && HolderDetector->CanHoldStone) HolderDetector->CanHoldStone = false;
}

engine::Routine StonePickupTrigger::Drop(engine::Ref<StonePickupTrigger> self, engine::Ref<engine::GameObject> player) {
  if (!self) co_return;
  // Refusal comes before any carry state is touched: IsTriggered, the button binding and the
  // parenting all stay, so the player can walk on and press again elsewhere.
  if (self->OverHoldingPlate()) {
    engine::Log::Warning("StonePickupTrigger: {0} cannot go on a plate that holds a stone; the carry goes on",
                         self->gameObject()->name());
    PuzzleSteps::PlaySound("Box Drop", 1.f);
    PuzzleSteps::ShowActionButton(true);
    co_return;
  }
  engine::Ref<StoneHolderDetector> plate = self->HolderDetector;
  if (plate) {
    // IsTriggered is still true here, so the restarted routine keeps waiting until the flag is
    // cleared below.
    plate->StopAllCoroutines();
    if (plate->stoneHandler) plate->StartCoroutine(plate->DoActionOnTriggerEnter(plate->stoneHandler.Get()));
  }

  AppConstant::IsTriggered = false;
  Utilities::SavePlayerState(CarrySteps::Player1Data(), PlayerActionState::Free, {}, true, nullptr);
  // Opens the position axes so the stone can fall or slide into place; everything is frozen again
  // once it has settled.
  if (self->rigid) self->rigid->SetConstraints(kPositionFree);
  engine::BodyIK* ik = CarrySteps::IKOf(player.Get());
  CarrySteps::ClearActionButton();

  engine::Ref<engine::GameObject> stone(self->Stone());
  // A plate drop needs both the flag and a detector; with either one lacking the stone is let go
  // where it is.
  if (!self->IsStoneDroppedOnPlate || !plate) {
    Utilities::ResetIK(ik);
    if (self->animator) self->animator->Play("BlockPick");
    if (stone) {
      stone->transform()->SetParent(nullptr, true);
      stone->transform()->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    }
    PuzzleSteps::PlaySound("Box Drop", 1.f);
    co_await engine::WaitForSeconds(kStepSeconds);
  } else {
    if (self->StoneDropPoint && stone) {
      // Keeps the world pose on reparenting, so the stone glides from the hand to the drop point
      // instead of jumping.
      stone->transform()->SetParent(self->StoneDropPoint.Get(), true);
      engine::TransformTweens::Move(stone->transform(), self->StoneDropPoint->position(), kStepSeconds);
    }
    plate->ReEvaluateCurrentStone();
    co_await engine::WaitForSeconds(kStepSeconds);
    Utilities::ResetIK(CarrySteps::IKOf(player.Get()));
    // Tested again because the plate may have been destroyed during the wait. The plate is marked
    // occupied and the puzzle checked only after the half-second slide.
    if (plate) {
      plate->CanHoldStone = true;
      if (plate->weightBalancingHandler) plate->weightBalancingHandler->CheckCompletionPuzzle();
    }
    PuzzleSteps::PlaySound("Box Drop", 1.f);
    co_await engine::WaitForSeconds(kStepSeconds);
  }
  if (!self) co_return;

  if (self->rigid) self->rigid->SetConstraints(kFreezeAll);
  FreezeJumpWhileHoldingStone(player.Get(), true);
  CarrySteps::SetWalkByDefault(player.Get(), false);
  co_await engine::WaitForSeconds(kStepSeconds);
  if (!self) co_return;

  if (self->boxCollider) self->boxCollider->SetEnabled(true);
  // Given back last, 1 s after a floor drop begins and 1.5 s after a plate drop, so no new press
  // lands while the stone settles.
  CarrySteps::SwitchButtonInteractable(true);
}

void StonePickupTrigger::Bind(engine::ClassBinder<StonePickupTrigger>& b) {
  using T = StonePickupTrigger;
  BindInteractive(b);
  b.Field("pickupPoint", &T::pickupPoint)
      .Field("positionWeight", &T::positionWeight)
      .Field("rotationWeight", &T::rotationWeight)
      .Field("bendGoalWeight", &T::bendGoalWeight)
      .Field("StoneDropPoint", &T::StoneDropPoint)
      .Field("leftIK", &T::leftIK)
      .Field("leftElbow", &T::leftElbow)
      .Field("rightIK", &T::rightIK)
      .Field("rightElbow", &T::rightElbow)
      .Field("transformRotation", &T::transformRotation)
      .Field("animator", &T::animator)
      .Field("boxCollider", &T::boxCollider)
      .Field("rigid", &T::rigid)
      .Field("IsStoneDroppedOnPlate", &T::IsStoneDroppedOnPlate)
      .Field("HolderDetector", &T::HolderDetector)
      .Field("StoneIndex", &T::StoneIndex)
      .Method("DropStone", &T::DropStone);
}

}  // namespace game
