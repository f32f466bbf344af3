// The carry of a block: lift, carry, drop, and what the drop gives back.
#include <gtest/gtest.h>

#include "game/Gameplay/AppConstant.h"
#include "tests/game/blocks/CarryWorld.h"

namespace game {
namespace {

// One block stands 2 ahead of the origin. PerformAction on its trigger starts the lift, and Press,
// once the action button is back, starts the drop; the tests sample body, parent and player state
// along both timelines.
class CarryTest : public CarryWorld {
 protected:
  CarryTest() {
    block = MakeBlock("Block", {0.f, 0.4f, 2.f});
    Step();
  }

  // The wait is built from the component's own durations, so it follows when they change. The last
  // 0.05 s is a margin to be past the end of the lift.
  void LiftAndWait() {
    block.trigger->PerformAction(p1);
    RunFor(BlockPickUpTrigger::moveDuration + BlockPickUpTrigger::pickupAnimationDelay + 0.5 + 0.05);
  }

  Block block;
};

TEST_F(CarryTest, TheLiftTakesAboutTwoSecondsAndLeavesTheBlockInTheHands) {
  block.trigger->PerformAction(p1);
  EXPECT_TRUE(AppConstant::IsTriggered);
  EXPECT_FALSE(SwitchUsable());
  EXPECT_EQ(players->player1Data.playerActionState, PlayerActionState::Action);
  EXPECT_TRUE(players->player1Data.currentAction) << "the drop is player 1's saved exit";
  EXPECT_FALSE(block.handler->IndicatorObject->activeSelf());
  EXPECT_FALSE(block.trigger->GetComponent<engine::BoxCollider>()->enabled());

  // The checks bracket the end of the lift: at 1.7 s the block hangs from the hold point but still
  // has its body, at 1.85 s the body is gone. The action button stays hidden until then, so the
  // block cannot be dropped halfway.
  RunFor(1.7);
  EXPECT_NE(block.body(), nullptr) << "the body goes only at the end of the lift";
  EXPECT_EQ(block.handler->transform()->parent(), push->blockTransform.Get());
  EXPECT_TRUE(Walks());
  EXPECT_FALSE(CanJump());
  EXPECT_FALSE(ActionShown());

  RunFor(0.15);
  EXPECT_EQ(block.body(), nullptr);
  EXPECT_FALSE(block.trigger->_rigidbody);
  EXPECT_TRUE(ActionShown());
  EXPECT_TRUE(AppConstant::IsTriggered);
}

TEST_F(CarryTest, ASecondPickUpDuringACarryDoesNothing) {
  Block other = MakeBlock("Other", {3.f, 0.4f, 2.f});
  block.trigger->PerformAction(p1);
  // Still in the middle of the first lift. The second request must stop before it takes an
  // animator, which is why an empty _anim counts as proof.
  RunFor(0.3);
  other.trigger->PerformAction(p1);
  RunFor(2.0);
  EXPECT_FALSE(other.trigger->_anim) << "no lift started";
  EXPECT_NE(other.body(), nullptr);
  EXPECT_EQ(other.handler->transform()->parent(), nullptr);
}

TEST_F(CarryTest, TheDropRestoresTheSavedSettingsThenFreezesTheBlock) {
  LiftAndWait();
  ASSERT_EQ(block.body(), nullptr);
  Press();
  EXPECT_FALSE(AppConstant::IsTriggered) << "cleared at the start of the drop";
  EXPECT_EQ(players->player1Data.playerActionState, PlayerActionState::Free);
  EXPECT_FALSE(ActionShown());
  EXPECT_EQ(block.handler->transform()->parent(), nullptr);
  // The lift removed the old body, so this is a new one, and the values below can come only from
  // what was saved before. Constraints are the exception: the block was made with 2 but falls with
  // 0.
  engine::Rigidbody* body = block.body();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(block.trigger->_rigidbody.Get(), body);
  EXPECT_FLOAT_EQ(body->mass(), 3.f);
  EXPECT_FLOAT_EQ(body->drag(), 0.4f);
  EXPECT_FLOAT_EQ(body->angularDrag(), 0.2f);
  EXPECT_EQ(body->interpolation(), engine::RigidbodyInterpolation::Interpolate);
  EXPECT_EQ(body->collisionDetectionMode(), engine::CollisionDetectionMode::Continuous);
  EXPECT_FALSE(body->useGravity());
  EXPECT_EQ(body->constraints(), 0) << "free for the fall";

  // Times count from the press: the body is free at 0.75 s and frozen by 0.85 s, but the switch
  // button stays locked until the carry has ended, at the latest by 1.85 s.
  RunFor(0.75);
  EXPECT_FALSE(body->isKinematic());
  RunFor(0.1);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_EQ(body->constraints(), BlockPickUpTrigger::kFreezeAll);
  EXPECT_FALSE(SwitchUsable());
  RunFor(1.0);
  EXPECT_TRUE(SwitchUsable());
  EXPECT_TRUE(CanJump());
  EXPECT_FALSE(Walks());
  EXPECT_TRUE(block.trigger->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(CarryTest, AParentGivenDuringTheDropIsUndoneAtOnePointThreeSecondsUnlessKept) {
  for (bool kept : {false, true}) {
    SCOPED_TRACE(kept ? "kept" : "undone");
    Block b = MakeBlock(kept ? "Kept" : "Undone", {0.f, 0.4f, 2.f});
    b.trigger->_hasParentNull = kept;
    b.trigger->PerformAction(p1);
    RunFor(1.9);
    Press();
    // The slot becomes the parent 1.0 s into the drop. It is still the parent at 1.25 s and,
    // unless _hasParentNull is set, cleared by 1.35 s.
    RunFor(1.0);
    auto* slot = Create("Slot")->transform();
    b.handler->transform()->SetParent(slot, true);
    RunFor(0.25);
    EXPECT_EQ(b.handler->transform()->parent(), slot);
    RunFor(0.1);
    EXPECT_EQ(b.handler->transform()->parent(), kept ? slot : nullptr);
    // Lets the drop finish before the next pass, since a pick-up during a running carry does
    // nothing.
    RunFor(1.0);
  }
}

TEST_F(CarryTest, ALiftWithoutABodyStillEndsItsDropAndKeepsTheNewBodysSettings) {
  // Clears the trigger's reference; the block still has its body at this point. With no settings
  // saved, the body after the drop reads mass 1 and not the 3 from MakeBlock.
  block.trigger->_rigidbody.Reset();
  LiftAndWait();
  Press();
  EXPECT_TRUE(LoggedPart("was lifted without a rigid body"));
  EXPECT_FALSE(AppConstant::IsTriggered);
  ASSERT_NE(block.body(), nullptr);
  EXPECT_FLOAT_EQ(block.body()->mass(), 1.f) << "the new body's own settings";
  RunFor(1.9);
  EXPECT_TRUE(SwitchUsable());
  EXPECT_EQ(players->player1Data.playerActionState, PlayerActionState::Free);
}

TEST_F(CarryTest, WithoutAPushControllerTheLiftStillBecomesACarry) {
  engine::Object::DestroyImmediate(push);
  players->player1Data.vPushActionController.Reset();
  block.trigger->PerformAction(p1);
  // Without the controller there is no hold point, and the lift is already over at 1.1 s, where
  // the normal one still has its body at 1.7 s.
  RunFor(1.1);
  EXPECT_EQ(block.handler->transform()->parent(), nullptr) << "nothing to hang it from";
  EXPECT_EQ(block.body(), nullptr);
  EXPECT_TRUE(ActionShown());
  EXPECT_TRUE(AppConstant::IsTriggered);
  Press();
  EXPECT_FALSE(AppConstant::IsTriggered);
}

TEST_F(CarryTest, TheDropRunsToItsEndWithTheTriggerSwitchedOff) {
  LiftAndWait();
  Press();
  // Switched off right after the press, so the remaining steps of the drop must not depend on this
  // object being active. A matching plate switches the same object off.
  block.trigger->gameObject()->SetActive(false);
  RunFor(1.9);
  EXPECT_TRUE(block.body()->isKinematic());
  EXPECT_TRUE(SwitchUsable());
}

TEST_F(CarryTest, TheSavedExitDropsTheBlockAfterASwitch) {
  LiftAndWait();
  ASSERT_TRUE(players->player1Data.currentAction);
  // Runs the drop through the action saved in the player's data, without a press of the button.
  players->player1Data.ExecuteCurrentAction(p1);
  EXPECT_FALSE(AppConstant::IsTriggered);
  EXPECT_NE(block.body(), nullptr);
}

}  // namespace
}  // namespace game
