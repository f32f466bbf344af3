/*
 * Lets a player lift an item, walk with it and put it down. PerformAction finds the animator,
 * starts the base PickupRoutine and points the action button at Drop; the base routines then call
 * back into PerformPickup and PerformDrop. IsStoneDroppedOnPlate chooses between the free put-down
 * and the one on a plate. The detector's CanHoldStone goes false at the end of a lift and true
 * again after a plate put-down, just before the puzzle check.
 */
#include "game/Movement/PickupDropTriggerHandler.h"

#include "engine/character/CharacterMotor.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Movement/vPushActionController.h"
#include "game/Puzzles/Mechanical/StoneHandler.h"
#include "game/Puzzles/Mechanical/StoneHolderDetector.h"
#include "game/Puzzles/Mechanical/WeightBalancingHandler.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {

void WalkByDefault(engine::GameObject* player, bool on) {
  if (!player) return;
  if (auto* motor = player->GetComponent<engine::CharacterMotor>()) motor->SetWalkByDefault(on);
}

}  // namespace

void PickupDropTriggerHandler::PerformAction(engine::GameObject* player) {
  // IsTriggered stays true through a carry, so a second use can't start another pickup until
  // DropRoutine clears it.
  if (AppConstant::IsTriggered || !player) return;
  animator = engine::Ref<engine::Animator>(PuzzleSteps::AnimatorOf(player));
  if (!FiniteStateHandler::instance) return;
  PuzzleSteps::ShowActionButton(false);
  StartCoroutine(PickupRoutine(engine::Ref<engine::GameObject>(player)));
  if (engine::Button* button = PuzzleSteps::ActionButton()) {
    // Old listeners are removed first, so one press runs one Drop. The lambda holds Refs, since
    // the component may be gone when the button is pressed.
    button->onClick.RemoveAllListeners();
    engine::Ref<PickupDropTriggerHandler> self(this);
    engine::Ref<engine::GameObject> who(player);
    button->onClick.AddListener([self, who] {
      if (self) self->Drop(who.Get());
    });
  }
}

engine::Routine PickupDropTriggerHandler::PerformPickup(engine::Ref<engine::GameObject> player) {
  if (!animator) {
    engine::Log::Error(gameObject()->name() + ": Animator is null — cannot play BlockPick.");
    co_return;
  }
  if (!IsStoneDroppedOnPlate) animator->Play("BlockPick");
  // With the base's 0.5 s walk-on, the item reaches the hold point about 1.3 s after the pickup
  // starts, and the button shows 0.5 s later, at 1.8 s.
  co_await engine::WaitForSeconds(kLiftSeconds);
  if (!player) co_return;
  PuzzleSteps::PlaySound("Box Pick", 1.f, 1.f, false);
  auto* push = player->GetComponent<vPushActionController>();
  engine::Transform* item = Item();
  if (push && push->stoneTransform && item) {
    // Parenting keeps the world pose, so the local position and rotation are set afterwards to
    // snap the item onto the hold point.
    item->SetParent(push->stoneTransform.Get(), true);
    engine::Log::Info("PerformPickup reparented to: " + push->stoneTransform->gameObject()->name());
    item->SetLocalPosition({0.f, 0.f, 0.f});
    item->SetLocalRotation(engine::Quaternion(1.f, 0.f, 0.f, 0.f));
  } else {
    engine::Log::Warning(gameObject()->name() + ": Missing vPushActionController or stoneTransform for " + player->name());
  }
  Utilities::FreezCharacterMovement(player.Get(), true);
  WalkByDefault(player.Get(), true);
  FreezeJumpWhileHolding(player.Get(), false);
  co_await engine::WaitForSeconds(kSettleSeconds);
  PuzzleSteps::ShowActionButton(true);
  if (HolderDetector && HolderDetector->CanHoldStone) HolderDetector->CanHoldStone = false;
}

engine::Routine PickupDropTriggerHandler::PerformDrop(engine::Ref<engine::GameObject> player,
                                                      engine::Ref<engine::BodyIK> playerIK) {
  // Runs on the hub: every step after a wait checks that this component still exists.
  engine::Ref<PickupDropTriggerHandler> self(this);
  if (HolderDetector) {
    // Earlier runs are stopped first, so they don't overlap the new one. The routine is named by a
    // string, so the compiler won't notice a rename.
    HolderDetector->StopAllCoroutines();
    HolderDetector->StartCoroutine("DoActionOnTriggerEnter",
                                   engine::Value(static_cast<engine::Object*>(HolderDetector->stoneHandler.Get())));
  }
  // Position is freed only for the put-down: DropRoutine applies kFreezeAll again once the tweens
  // are over.
  if (rigid) rigid->SetConstraints(~(2 | 4 | 8));  // rotation frozen, position free (-15)
  engine::Transform* item = Item();
  if (!IsStoneDroppedOnPlate) {
    Utilities::ResetIK(playerIK.Get());
    if (animator) animator->Play("BlockPick");
    if (item) {
      item->SetParent(backDropPoint.Get(), true);
      // Only the yaw is kept: angles of (20, 135, 5) become (0, 135, 0), so the item stands
      // upright.
      item->SetEulerAngles({0.f, item->eulerAngles().y, 0.f});
    }
  } else if (HolderDetector && !HolderDetector->CanHoldStone) {
    // A local Ref is needed because this component may be destroyed during the wait below, after
    // which its members can't be read.
    engine::Ref<StoneHolderDetector> detector = HolderDetector;
    if (StoneDropPoint && item) {
      item->SetParent(StoneDropPoint.Get(), true);
      engine::TransformTweens::Move(item, StoneDropPoint->position(), kDropTweenSeconds);
      engine::TransformTweens::Rotate(item, engine::Vector3{0.f, dropYRotation, 0.f}, kDropTweenSeconds,
                                      engine::RotateMode::Fast);
    }
    detector->ReEvaluateCurrentStone();
    co_await engine::WaitForSeconds(kSettleSeconds);
    Utilities::ResetIK(playerIK.Get());
    if (detector) {
      detector->CanHoldStone = true;
      if (detector->weightBalancingHandler) detector->weightBalancingHandler->CheckCompletionPuzzle();
    }
  }
  PuzzleSteps::PlaySound("Box Drop", 1.f, 1.f, false);
  co_await engine::WaitForSeconds(kWalkAgainSeconds);
  WalkByDefault(player.Get(), false);
}

void PickupDropTriggerHandler::Bind(engine::ClassBinder<PickupDropTriggerHandler>& b) {
  using H = PickupDropTriggerHandler;
  BindBase(b);
  b.Field("inputAction", &H::inputAction)
      .Field("playerSelection", &H::playerSelection)
      .Field("StoneDropPoint", &H::StoneDropPoint)
      .Field("backDropPoint", &H::backDropPoint)
      .Field("IsStoneDroppedOnPlate", &H::IsStoneDroppedOnPlate)
      .Field("HolderDetector", &H::HolderDetector)
      .Field("dropYRotation", &H::dropYRotation);
}

}  // namespace game
