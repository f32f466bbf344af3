// Numbered stones carried onto weight plates, and the judge.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/tween/TweenClip.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Puzzles/Mechanical/StoneHandler.h"
#include "game/Puzzles/Mechanical/StoneHolderDetector.h"
#include "game/Puzzles/Mechanical/StonePickupTrigger.h"
#include "game/Puzzles/Mechanical/WeightBalancingHandler.h"
#include "tests/game/blocks/CarryWorld.h"

namespace game {
namespace {

// Drives numbered stones from pickup to weight plate and checks what the plate and the judge make
// of them. MakePlate and MakeStone add their objects to the judge's lists, so the judge has to
// exist before either is called, and the set of plates decides when the puzzle is complete. A
// stone is lifted through its side trigger, put down with Press, and judged by comparing its index
// with the plate's once no carry is running. A right match lights the plate, and when the puzzle
// is solved the exit opens.
class StonesTest : public CarryWorld {
 protected:
  StonesTest() {
    judge = Create("Judge")->AddComponent<WeightBalancingHandler>();
    judge->levelCompletionTrigger = exit;
    judge->levelCompletionDoorCamera = Create("DoorCamera");
    judge->levelCompletionDoorCamera->SetActive(false);
    // The default plate wants Block_2, so a Block_2 stone is the right one in these tests and
    // Block_1 a wrong one.
    plate = MakePlate("Plate", Blocks::Block_2, {0.f, 0.f, 4.f});
    Step();
  }

  // Builds a plate and registers it with the judge. Since completion depends on that list, a test
  // that adds a second, empty plate keeps the puzzle unsolved.
  StoneHolderDetector* MakePlate(const std::string& name, Blocks index, engine::Vector3 at) {
    auto* go = Create(name);
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    // With the centre raised by 1, a plate at z = 4 covers x from -1 to 1, y from -0.5 to 2.5 and
    // z from 3 to 5. The positions used in the tests are chosen to fall inside or outside this
    // box.
    box->SetSize({2.f, 3.f, 2.f});
    box->SetCenter({0.f, 1.f, 0.f});
    auto* p = go->AddComponent<StoneHolderDetector>();
    p->DropPointIndex = index;
    p->weightBalancingHandler = judge;
    p->StoneDropPoint = Create(name + "Drop", go->transform())->transform();
    p->StoneDropPoint->SetLocalPosition({0.f, 0.4f, 0.f});
    p->particle = Create(name + "Glow", go->transform());
    p->particle->SetActive(false);
    judge->stoneHolderDetector.emplace_back(p);
    return p;
  }

  // Builds a stone with its glow animator and a child that carries the pickup trigger, registers
  // it with the judge and runs a frame before returning it.
  StoneHandler* MakeStone(const std::string& name, Blocks index, engine::Vector3 at) {
    auto* go = Create(name);
    go->SetTag("Stone");
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    auto* body = go->AddComponent<engine::Rigidbody>();
    // A kinematic body is not pulled down by gravity, so the stone stays at the given height until
    // something moves it.
    body->SetIsKinematic(true);
    auto* stone = go->AddComponent<StoneHandler>();
    stone->StoneIndex = index;
    auto* anim = go->AddComponent<engine::Animator>();
    anim->SetController(engine::AnimatorController::FromText(
        R"({"layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1},
            {"name": "BallEmissionEffectGlow", "length": 1}, {"name": "BallEmissionEffectUnGlow", "length": 1}]}]})",
        "Stone"));
    auto* side = Create(name + "Side", go->transform());
    auto* box = side->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    auto* trigger = side->AddComponent<StonePickupTrigger>();
    trigger->rigid = body;
    trigger->pickupPoint = Create(name + "Stand")->transform();
    // Uses p1's position at the time of the call. If a test moves her afterwards, the point stays
    // behind unless it is moved too.
    trigger->pickupPoint->SetPosition(p1->transform()->position());
    stone->pickupTrigger = trigger;
    judge->stoneHandlder.emplace_back(stone);
    Step();
    return stone;
  }

  // She lifts the stone, walks to stand before the plate and puts it down.
  void CarryOntoPlateAndDrop(StoneHandler* stone) {
    stone->pickupTrigger->PerformAction(p1);
    RunFor(1.85);
    // By 1.85 s the stone must hang under the carry transform. A failed ASSERT leaves only this
    // helper, so the calling test would still run on.
    ASSERT_EQ(stone->transform()->parent(), push->stoneTransform.Get());
    // At z = 3.5 she is inside the plate's box, which begins at z = 3.
    p1->transform()->SetPosition({0.f, 0.f, 3.5f});
    RunFor(0.3);
    Press();
  }

  std::string Glow(StoneHandler* s) const { return s->GetComponent<engine::Animator>()->GetCurrentState(0).name; }

  WeightBalancingHandler* judge = nullptr;
  StoneHolderDetector* plate = nullptr;
};

// The drop takes effect within Press, while the judging needs one more frame. The glow is then
// bracketed around 0.75 s, off at 0.68 and on at 0.78. As this is the only plate, one right stone
// solves the puzzle, which disables its pickup trigger and opens the exit within the next 3 s.
TEST_F(StonesTest, TheRightStoneGlowsThreeQuartersOfASecondAfterItsDropAndOpensTheExit) {
  StoneHandler* stone = MakeStone("Stone", Blocks::Block_2, {0.f, 0.3f, -2.f});
  CarryOntoPlateAndDrop(stone);
  EXPECT_FALSE(AppConstant::IsTriggered);
  EXPECT_EQ(stone->transform()->parent(), plate->StoneDropPoint.Get());
  Step();  // judged in the first frame without a carry
  EXPECT_TRUE(plate->IsCorrectStone);
  RunFor(0.68);
  EXPECT_FALSE(plate->particle->activeSelf());
  RunFor(0.1);
  EXPECT_TRUE(plate->particle->activeSelf());
  EXPECT_EQ(Glow(stone), "BallEmissionEffectGlow");
  EXPECT_TRUE(plate->CanHoldStone);
  EXPECT_FALSE(stone->pickupTrigger->enabled()) << "the judge retired the stones";
  RunFor(3.0);
  EXPECT_TRUE(exit->activeSelf());
  RunFor(2.6);
  EXPECT_FALSE(judge->levelCompletionDoorCamera->activeSelf());
  EXPECT_TRUE(stone->GetComponent<engine::Rigidbody>()->isKinematic());
}

// CanHoldStone is true when a stone occupies the plate, whether or not it is the right one;
// IsCorrectStone carries the match. The extra 5 s go well past the time in which a right stone
// would have opened the exit.
TEST_F(StonesTest, AWrongStoneHoldsThePlateButIsNotCorrect) {
  StoneHandler* stone = MakeStone("Wrong", Blocks::Block_1, {0.f, 0.3f, -2.f});
  CarryOntoPlateAndDrop(stone);
  RunFor(1.2);
  EXPECT_TRUE(plate->CanHoldStone);
  EXPECT_FALSE(plate->IsCorrectStone);
  EXPECT_FALSE(plate->particle->activeSelf());
  RunFor(5.0);
  EXPECT_FALSE(exit->activeSelf());
  EXPECT_TRUE(stone->pickupTrigger->enabled());
}

TEST_F(StonesTest, NothingIsJudgedWhileACarryRuns) {
  Block block = MakeBlock("Block", {0.f, 0.4f, -3.f});
  block.trigger->PerformAction(p1);
  RunFor(0.2);
  // Created inside the plate's box, so the plate notices it without a drop. The block's carry is
  // still running, which is what must hold back the verdict.
  StoneHandler* stone = MakeStone("Resting", Blocks::Block_2, {0.f, 0.3f, 4.f});
  RunFor(1.0);
  EXPECT_EQ(plate->stoneHandler.Get(), stone);
  EXPECT_FALSE(plate->IsCorrectStone) << "judged only once the carry ends";
  RunFor(0.8);
  Press();
  RunFor(0.05);
  EXPECT_TRUE(plate->IsCorrectStone);
}

TEST_F(StonesTest, ADropOverAPlateThatHoldsAnotherStoneIsRefusedAndTheCarryGoesOn) {
  StoneHandler* first = MakeStone("First", Blocks::Block_1, {0.f, 0.3f, -2.f});
  CarryOntoPlateAndDrop(first);
  RunFor(1.2);
  ASSERT_TRUE(plate->CanHoldStone);
  // The second one is linked to the plate while she carries it.
  StoneHandler* second = MakeStone("Second", Blocks::Block_2, {2.f, 0.3f, -2.f});
  // Links the stone to the plate by hand, as if it had been resting there, so that the later drop
  // is aimed at this plate.
  second->pickupTrigger->HolderDetector = plate;
  second->pickupTrigger->IsStoneDroppedOnPlate = true;
  p1->transform()->SetPosition({2.f, 0.f, -2.f});
  second->pickupTrigger->PerformAction(p1);
  RunFor(1.85);
  // Lifting a stone that is linked to a plate clears CanHoldStone, so it has to be set again after
  // the lift for the drop to find the plate occupied.
  plate->CanHoldStone = true;  // meanwhile the other carrier has put a stone there
  Press();
  EXPECT_TRUE(LoggedPart("the carry goes on"));
  EXPECT_TRUE(AppConstant::IsTriggered);
  EXPECT_EQ(second->transform()->parent(), push->stoneTransform.Get());
  EXPECT_EQ(players->player1Data.playerActionState, PlayerActionState::Action);
  EXPECT_TRUE(ActionShown());
}

// Lifting and leaving are separate events. The lift clears CanHoldStone at once, while the glow,
// IsCorrectStone and the stone's link to the plate last until the stone is out of the box, here by
// moving her from z = 3.5 to z = -3.
TEST_F(StonesTest, LiftingTheRightStoneOffFreesThePlateAndTheGlowStaysUntilItLeaves) {
  MakePlate("Other", Blocks::Block_3, {9.f, 0.f, 9.f});  // keeps the puzzle open
  StoneHandler* stone = MakeStone("Stone", Blocks::Block_2, {0.f, 0.3f, -2.f});
  CarryOntoPlateAndDrop(stone);
  RunFor(2.0);
  ASSERT_TRUE(plate->particle->activeSelf());
  ASSERT_TRUE(plate->CanHoldStone);
  // The point still has her position from when the stone was made. Moving it to z = 3.5 keeps the
  // lift inside the plate's box, which the glow check after it relies on.
  stone->pickupTrigger->pickupPoint->SetPosition({0.f, 0.f, 3.5f});  // she lifts it where she stands
  stone->pickupTrigger->PerformAction(p1);
  RunFor(1.85);
  EXPECT_FALSE(plate->CanHoldStone);
  EXPECT_TRUE(plate->particle->activeSelf());
  p1->transform()->SetPosition({0.f, 0.f, -3.f});
  RunFor(0.2);
  EXPECT_FALSE(plate->particle->activeSelf());
  EXPECT_FALSE(plate->IsCorrectStone);
  EXPECT_FALSE(stone->pickupTrigger->HolderDetector);
}

// The stone lies far outside the plate's box, so the results come from the direct calls and not
// from an overlap.
TEST_F(StonesTest, ThePlateChecksCalledByOtherCarriers) {
  plate->ReEvaluateCurrentStone();  // never saw a stone
  EXPECT_FALSE(plate->checkRoutine);
  StoneHandler* stone = MakeStone("Far", Blocks::Block_2, {8.f, 0.3f, -8.f});
  plate->stoneHandler = stone;
  // The link is checked before any frame runs, so the coroutine has to set it before its first
  // wait; the verdict comes a frame later.
  plate->StartCoroutine("DoActionOnTriggerEnter", engine::Value(static_cast<engine::Object*>(stone)));
  EXPECT_TRUE(stone->pickupTrigger->IsStoneDroppedOnPlate);
  EXPECT_EQ(stone->pickupTrigger->HolderDetector.Get(), plate);
  Step();
  EXPECT_TRUE(plate->IsCorrectStone);
  // No drop took place, so the plate is marked occupied by hand before the judge is asked.
  plate->CanHoldStone = true;
  judge->CheckCompletionPuzzle();
  RunFor(3.1);
  EXPECT_TRUE(exit->activeSelf());
}

}  // namespace
}  // namespace game
