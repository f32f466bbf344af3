// Block buttons under a light tower and block containers.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Puzzles/Light/LightTowerHandler.h"
#include "game/Puzzles/Mechanical/BlockButtonTrigger.h"
#include "game/Puzzles/Mechanical/BlockContainer.h"
#include "game/Puzzles/Mechanical/ContainerPuzzleCompletion.h"
#include "game/Puzzles/Mechanical/ContainerPuzzleHandler.h"
#include "tests/game/blocks/CarryWorld.h"

namespace game {
namespace {

// One plate at z = 6 that wants Block_2, with a trigger box 2 wide, wired to a tower. Tests put a
// block on the plate, let time run and read the plate's canBlockMatch and the tower's temp.
class BlockButtonTest : public CarryWorld {
 protected:
  BlockButtonTest() {
    tower = Create("Tower")->AddComponent<LightTowerHandler>();
    auto* go = Create("Plate");
    go->transform()->SetPosition({0.f, 0.f, 6.f});
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({2.f, 2.f, 2.f});
    plate = go->AddComponent<BlockButtonTrigger>();
    plate->blockIndex = Blocks::Block_2;
    plate->lightTowerHandler = tower;
    plate->ShapeCompletorParticle = Create("PlateGlow");
    plate->ShapeCompletorParticle->SetActive(false);
    // The link goes both ways: the plate holds the tower to report to, and the tower holds the
    // list of plates it checks. A plate missing from this list would not hold the tower back.
    tower->blockbuttonTrigger.emplace_back(plate);
    Step();
  }

  // The block starts inside the plate's box, so CanCollideWithButton has to be set before the
  // steps that let the two meet.
  Block Placed(const std::string& name, Blocks index, bool canCollide) {
    Block b = MakeBlock(name, {0.f, 0.4f, 6.f}, index);
    b.handler->CanCollideWithButton = canCollide;
    Step(2);  // started: the block has its collider
    return b;
  }

  LightTowerHandler* tower = nullptr;
  BlockButtonTrigger* plate = nullptr;
};

TEST_F(BlockButtonTest, OnlyTheRightBlockThatMayCollideMatches) {
  // Each failing case breaks one condition: the second has the wrong number but may collide, the
  // third has the right number but may not.
  struct Case {
    const char* name;
    Blocks index;
    bool canCollide;
    bool matches;
  };
  for (const Case& c : {Case{"Right", Blocks::Block_2, true, true}, Case{"WrongNumber", Blocks::Block_1, true, false},
                        Case{"MayNot", Blocks::Block_2, false, false}}) {
    SCOPED_TRACE(c.name);
    Block b = Placed(c.name, c.index, c.canCollide);
    RunFor(0.1);
    EXPECT_EQ(plate->canBlockMatch, c.matches);
    EXPECT_EQ(b.trigger->gameObject()->activeSelf(), !c.matches) << "a match retires the pick-up side";
    // The three cases share one plate. The block is destroyed at once and the flag cleared by
    // hand, or the match of the first case would still read true in the second, where false is
    // expected.
    engine::Object::DestroyImmediate(b.handler->gameObject());
    plate->canBlockMatch = false;
    Step(2);
  }
}

TEST_F(BlockButtonTest, AMatchLocksTheBlockAfterASecondAndRaisesTheTowerOnce) {
  Block b = Placed("Block", Blocks::Block_2, true);
  RunFor(0.1);
  ASSERT_TRUE(plate->canBlockMatch);
  EXPECT_TRUE(plate->ShapeCompletorParticle->activeSelf());
  EXPECT_TRUE(tower->temp) << "its only plate holds its block";
  EXPECT_FALSE(b.body()->isKinematic());
  // The match shows within 0.1 s while the body is still free, and the lock is in place by 1.1 s.
  // Checking the body on both sides of the wait proves the delay.
  RunFor(1.0);
  EXPECT_TRUE(b.body()->isKinematic());
  EXPECT_EQ(b.body()->constraints(), BlockPickUpTrigger::kFreezeAll);
  EXPECT_FALSE(LoggedPart("Exception in DisableBoxMovement"));
}

TEST_F(BlockButtonTest, ACarriedBlockIsMatchedOnlyOncePutDownOnThePlate) {
  Block b = MakeBlock("Block", {0.f, 0.4f, 2.f}, Blocks::Block_2);
  b.handler->CanCollideWithButton = true;
  b.trigger->PerformAction(p1);
  // Covers the whole lift. The body is gone once the block is carried, and the assertion stops the
  // test here if it is not, since the later checks mean nothing without a carry.
  RunFor(1.9);
  ASSERT_EQ(b.body(), nullptr);
  // The hold point is 0.6 ahead of her, so while she faces along z the block comes to 5.4 + 0.6 =
  // 6.0, the middle of the plate.
  p1->transform()->SetPosition({0.f, 0.f, 5.4f});  // walks onto the plate, block in hands
  RunFor(1.5);
  EXPECT_FALSE(plate->canBlockMatch) << "still carried";
  EXPECT_TRUE(b.trigger->gameObject()->activeSelf());
  EXPECT_FALSE(LoggedPart("Exception in DisableBoxMovement"));

  Press();  // put down where she stands
  EXPECT_FALSE(AppConstant::IsTriggered);
  RunFor(0.2);
  EXPECT_TRUE(plate->canBlockMatch);
  // Now 2.2 s after the press, long enough for the lock that follows a match and for the end of
  // the drop, which gives the switch button back. The pick-up side stays off even though the drop
  // has finished.
  RunFor(2.0);
  EXPECT_TRUE(b.body()->isKinematic());
  EXPECT_TRUE(SwitchUsable()) << "the carry has ended";
  EXPECT_FALSE(b.trigger->gameObject()->activeSelf());
}

TEST_F(BlockButtonTest, AMatchWithoutAMaterialStillCounts) {
  // The fixture gives the plate no material; this guards the precondition in case that changes.
  ASSERT_FALSE(plate->material);
  Placed("Block", Blocks::Block_2, true);
  RunFor(0.1);
  EXPECT_TRUE(plate->canBlockMatch);
  EXPECT_TRUE(tower->temp);
}

TEST_F(BlockButtonTest, TheTowerWaitsForEveryPlate) {
  // This plate has no collider and no tower of its own, so no block can match it. Its flag is set
  // by hand below, and the tower has to be asked again by hand, as nothing reports the change.
  auto* second = Create("Second")->AddComponent<BlockButtonTrigger>();
  tower->blockbuttonTrigger.emplace_back(second);
  Placed("Block", Blocks::Block_2, true);
  RunFor(0.1);
  EXPECT_FALSE(tower->temp);
  second->canBlockMatch = true;
  tower->CheckTowerLightEnable();
  EXPECT_TRUE(tower->temp);
}

// Two containers, with room for one and for two blocks, belong to one puzzle. Tests drop blocks in
// with Into and follow the slot's children, canContainerFull and the number of completions.
class ContainerTest : public CarryWorld {
 protected:
  ContainerTest() {
    puzzle = Create("Puzzle")->AddComponent<ContainerPuzzleHandler>();
    one = MakeContainer("One", 1, {-3.f, 0.f, 6.f});
    two = MakeContainer("Two", 2, {3.f, 0.f, 6.f});
    // Counting instead of setting a flag lets a test tell one completion from two.
    puzzle->OnCompletion.AddListener([this] { ++completions; });
    Step();
  }

  // Registers the container with the puzzle and the puzzle with the container, so the puzzle must
  // exist first. At x = -3 and 3 the boxes, 2 wide, span -4 to -2 and 2 to 4, so a block in one
  // does not touch the other.
  BlockContainer* MakeContainer(const std::string& name, int capacity, engine::Vector3 at) {
    auto* go = Create(name);
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({2.f, 2.f, 2.f});
    auto* container = go->AddComponent<BlockContainer>();
    container->blockCapcaity = capacity;
    container->containerPuzzleHandler = puzzle;
    container->parentTransform = Create(name + "Slot", go->transform())->transform();
    container->PressEffect = Create(name + "Pressed", go->transform());
    container->PressEffect->SetActive(false);
    container->blockAnim = go->AddComponent<engine::Animator>();
    // The two states have no transitions between them, so the state changes only when it is played
    // by name and stays readable at any later time.
    container->blockAnim->SetController(engine::AnimatorController::FromText(
        R"({"layers": [{"name": "Base", "defaultState": "Unpress", "states": [{"name": "Unpress", "length": 1},
            {"name": "Press", "length": 1}]}]})", "Container"));
    puzzle->blockContainer.emplace_back(container);
    return container;
  }

  // Starts the block 0.4 above the container's origin, inside its trigger box, and adds its
  // handler to the puzzle's list, which the puzzle needs to reach its blocks on completion.
  Block Into(BlockContainer* container, const std::string& name) {
    Block b = MakeBlock(name, container->transform()->position() + engine::Vector3{0.f, 0.4f, 0.f});
    puzzle->blockHandler.emplace_back(b.handler);
    return b;
  }

  std::string State(BlockContainer* c) const { return c->blockAnim->GetCurrentState(0).name; }

  ContainerPuzzleHandler* puzzle = nullptr;
  BlockContainer* one = nullptr;
  BlockContainer* two = nullptr;
  int completions = 0;
};

TEST_F(ContainerTest, CapacityTwoPressesOnlyWithTheSecondBlockAndThePuzzleCompletesOnce) {
  Into(two, "A");
  RunFor(0.7);
  EXPECT_EQ(two->parentTransform->childCount(), 1);
  EXPECT_FALSE(two->canContainerFull);
  EXPECT_EQ(State(two), "Unpress");
  // At 0.7 s block A already hangs in the slot, but the container may still be busy, and a block
  // that comes then is ignored. At 1.2 s it takes the next one.
  RunFor(0.5);  // no longer busy
  Into(two, "B");
  RunFor(0.7);
  EXPECT_TRUE(two->canContainerFull);
  EXPECT_EQ(State(two), "Press");
  EXPECT_TRUE(two->PressEffect->activeSelf());
  EXPECT_EQ(completions, 0) << "the other container is still empty";

  Into(one, "C");
  RunFor(0.7);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(puzzle->PuzzleCompletion);
  // Both containers are full, so each repeated check finds the puzzle solved again; the count must
  // stay at 1.
  one->CheckBlockContainerFull();
  two->CheckBlockContainerFull();
  EXPECT_EQ(completions, 1);
}

TEST_F(ContainerTest, ABlockArrivingWhileTheContainerIsBusyIsIgnored) {
  Into(two, "A");
  RunFor(0.2);
  // B comes 0.2 s after A. It stays where it is for 1.5 s more, yet it is not taken up later
  // either: the slot still has one child.
  Into(two, "B");
  RunFor(1.5);
  EXPECT_EQ(two->parentTransform->childCount(), 1);
  EXPECT_FALSE(two->canContainerFull);
}

TEST_F(ContainerTest, CompletionPutsDownEveryLiftedBlockThreeAndAHalfSecondsLater) {
  Block lifted = MakeBlock("Lifted", {0.f, 0.4f, 0.f});
  // This block belongs to no container and is added by hand, because completion ends the carry of
  // the blocks in this list.
  puzzle->blockHandler.emplace_back(lifted.handler);
  lifted.trigger->PerformAction(p1);
  RunFor(1.9);
  ASSERT_TRUE(AppConstant::IsTriggered);
  Into(one, "A");
  RunFor(0.7);
  Into(two, "B");
  RunFor(1.1);
  Into(two, "C");
  RunFor(0.6);
  ASSERT_EQ(completions, 1);
  // Counted from C's arrival, the carry still runs at 0.6 + 3.3 = 3.9 s and has ended by 4.2 s.
  // With a delay of 3.5 s this places the completion itself between 0.4 and 0.6 s after C came.
  RunFor(3.3);
  EXPECT_TRUE(AppConstant::IsTriggered) << "not yet";
  RunFor(0.3);
  EXPECT_FALSE(AppConstant::IsTriggered) << "its carry was ended";
  EXPECT_NE(lifted.body(), nullptr);
  RunFor(0.6);
  EXPECT_FALSE(lifted.trigger->gameObject()->activeSelf());
}

// Calls OnCompletion directly, with no puzzle attached. The camera comes on at once, the grill is
// gone by 2.05 s, and by 5.05 s the camera is off again. The milestone is still at 0 when the
// grill goes, so it belongs to the end of the shot.
TEST_F(ContainerTest, TheRewardShotRunsItsStepsAndReportsTheMilestone) {
  auto* reward = Create("Reward")->AddComponent<ContainerPuzzleCompletion>();
  reward->PuzzleCompletionCamera = Create("RewardCamera");
  reward->PuzzleCompletionCamera->SetActive(false);
  reward->_grill = Create("Grill");
  reward->OnCompletion();
  EXPECT_TRUE(reward->PuzzleCompletionCamera->activeSelf());
  RunFor(2.05);
  EXPECT_FALSE(reward->_grill->activeSelf());
  EXPECT_TRUE(Sounds("platform_sound"));
  EXPECT_EQ(Milestones("Level_4_Objective_1_BoxesPlaced"), 0);
  RunFor(3.0);
  EXPECT_FALSE(reward->PuzzleCompletionCamera->activeSelf());
  EXPECT_EQ(Milestones("Level_4_Objective_1_BoxesPlaced"), 1);
}

}  // namespace
}  // namespace game
