// The pillar statues and the swapping sound plates.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Puzzles/Mechanical/PillarOfTheAncientHandler.h"
#include "game/Puzzles/Mechanical/PillarTrigger.h"
#include "game/Puzzles/Mechanical/SwapObjectOnTrigger.h"
#include "game/Puzzles/Mechanical/SwapSoundPlateHandler.h"
#include "game/Puzzles/Mechanical/SwapingPlateHandler.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace game {
namespace {

using engine::Vector3;

// The handler's object stays switched off while a test adds its statues, so the handler wakes with
// the list already filled. Switching it on is what plays the stored poses, so AddStatue has to
// come first.
class PillarTest : public PuzzleWorld {
 protected:
  PillarTest() {
    auto* go = Create("Pillars");
    go->SetActive(false);
    pillars = go->AddComponent<PillarOfTheAncientHandler>();
  }

  // The result refers into pillars->Statues, and a later AddStatue may move the elements, so the
  // tests look statues up by index instead of keeping it. `pose` is the stored index: 2 is checked
  // below as "Hand Down" and 0 as "Reverse".
  StatueData& AddStatue(const char* name, int pose) {
    StatueData s;
    s.StatueName = name;
    s.StatueModel = Create(name);
    // The state names have to match the ones the poses are played by. "Reverse" is also the
    // default state, so a statue on which nothing was played shows it too.
    s.StatueModel->AddComponent<engine::Animator>()->SetController(engine::AnimatorController::FromText(
        R"({"layers": [{"name": "Base", "defaultState": "Reverse", "states": [{"name": "Reverse", "length": 1},
            {"name": "Hand Up", "length": 1}, {"name": "Hand Down", "length": 1}]}]})"));
    s.DeathCollider = Create("Death", s.StatueModel->transform());
    // The collider starts off, so finding it on later can only mean that a pose armed it.
    s.DeathCollider->SetActive(false);
    s.StatueAnimationIndex = pose;
    pillars->Statues.push_back(s);
    return pillars->Statues.back();
  }
  bool InPose(const StatueData& s, const char* pose) {
    return s.StatueModel->GetComponent<engine::Animator>()->GetCurrentState(0).IsName(pose);
  }

  PillarOfTheAncientHandler* pillars = nullptr;
};

TEST_F(PillarTest, AStatueStartingHandDownArmsItsDeathColliderForASecond) {
  AddStatue("First", 2);
  pillars->gameObject()->SetActive(true);
  Step();
  const StatueData& s = pillars->Statues[0];
  EXPECT_TRUE(InPose(s, "Hand Down"));
  EXPECT_FALSE(s.DeathCollider->activeSelf());
  // The arm goes live 0.1 s after the pose, so 0.12 s is just past it. The further 1.0 s then
  // outlasts the second for which the collider stays on.
  RunFor(0.12);
  EXPECT_TRUE(s.DeathCollider->activeSelf());
  RunFor(1.0);
  EXPECT_FALSE(s.DeathCollider->activeSelf());
}

TEST_F(PillarTest, EachUseMovesEveryStatueOnAndANewPoseEndsThePendingArm) {
  AddStatue("First", 1);
  AddStatue("Second", 0);
  pillars->gameObject()->SetActive(true);
  auto* trigger = Create("Pressure")->AddComponent<PillarTrigger>();
  trigger->ancientHandler = pillars;
  trigger->PerformAction(p1);
  Step();
  // The first use takes the statues from 1 to 2 and from 0 to 1. The second use takes the first
  // statue from 2 round to 0.
  EXPECT_EQ(pillars->Statues[0].StatueAnimationIndex, 2);
  EXPECT_EQ(pillars->Statues[1].StatueAnimationIndex, 1);
  EXPECT_TRUE(InPose(pillars->Statues[0], "Hand Down"));
  RunFor(0.3);
  // This has to hold before the second use, or finding the collider off afterwards would prove
  // nothing.
  ASSERT_TRUE(pillars->Statues[0].DeathCollider->activeSelf());
  trigger->PerformAction(p1);
  Step();
  EXPECT_EQ(pillars->Statues[0].StatueAnimationIndex, 0);
  EXPECT_TRUE(InPose(pillars->Statues[0], "Reverse"));
  EXPECT_FALSE(pillars->Statues[0].DeathCollider->activeSelf());
  // This waits longer than the delay and the armed second together, so an arm left over from "Hand
  // Down" would have run its course by now.
  RunFor(1.5);
  EXPECT_FALSE(pillars->Statues[0].DeathCollider->activeSelf());
}

TEST_F(PillarTest, APoseChangeBeforeTheArmGoesLiveCancelsIt) {
  AddStatue("First", 1);
  pillars->gameObject()->SetActive(true);
  pillars->PlayAllStatueAnimations();  // "Hand Down": the arm goes live in 0.1 s
  // Half of the 0.1 s delay: the arm is pending but not yet live when the next pose arrives. The
  // 0.5 s afterwards ends well inside the second an uncancelled arm would last, so it would still
  // be seen.
  RunFor(0.05);
  pillars->PlayAllStatueAnimations();  // "Reverse"
  RunFor(0.5);
  EXPECT_FALSE(pillars->Statues[0].DeathCollider->activeSelf());
}

TEST_F(PillarTest, AStoredPoseOutsideTheThreeWarnsAndPlaysNothing) {
  // The valid indices are 0 to 2. The warning is looked for before any step, so it has to come
  // from the switching on itself.
  AddStatue("Broken", 5);
  pillars->gameObject()->SetActive(true);
  EXPECT_TRUE(LoggedPart("Invalid animation index for statue: Broken"));
  Step();
  EXPECT_TRUE(InPose(pillars->Statues[0], "Reverse"));
}

// Three plates hang in a row, and a swap trades neighbours in handler->objectsToSwap as well as
// their places in the world. The tests read the list for the order, which changes at once, and the
// transforms for the movement, which takes time.
class SwapTest : public PuzzleWorld {
 protected:
  SwapTest() {
    handler = Create("SwapPuzzle")->AddComponent<SwapSoundPlateHandler>();
    for (int i = 0; i < 3; ++i) {
      auto* plate = Create("Plate" + std::to_string(i));
      // The plates stand at (0, 3, 1), (2, 3, 2) and (4, 3, 3). No two share an x or a z, so
      // movement along either axis can be told apart.
      plate->transform()->SetPosition({2.f * i, 3.f, 1.f + i});
      plates.push_back(plate);
      handler->objectsToSwap.emplace_back(plate);
    }
    original = engine::Material::Create("Plain");
    glow = engine::Material::Create("Glow");
  }

  // Floor plates made here share one handler and the same two materials. A test can therefore tell
  // a lit plate from an unlit one by comparing material pointers.
  SwapObjectOnTrigger* MakeFloorPlate(int index) {
    auto* go = Create("Floor" + std::to_string(index));
    auto* floor = go->AddComponent<SwapObjectOnTrigger>();
    floor->triggerIndex = index;
    floor->swapSoundPlateHandler = handler;
    floor->meshRenderer.emplace_back(go->AddComponent<engine::MeshRenderer>());
    floor->orginalMaterial = original;
    floor->emissionMaterial = glow;
    return floor;
  }

  SwapSoundPlateHandler* handler = nullptr;
  std::vector<engine::GameObject*> plates;
  engine::Ref<engine::Material> original, glow;
};

// With three plates, index 2 has no right-hand neighbour, so it wraps round and trades slots 2 and
// 0.
TEST_F(SwapTest, TheLastIndexSwapsTheLastPlateWithTheFirstAndZMovesOnlyAtTheEnd) {
  // This target is the order the swap will produce, {2, 1, 0}, so the same call also completes the
  // puzzle.
  handler->swapingPlateHandler = {plates[2], plates[1], plates[0]};
  handler->SwapObjects(2);
  EXPECT_EQ(handler->objectsToSwap[0].Get(), plates[2]);
  EXPECT_EQ(handler->objectsToSwap[2].Get(), plates[0]);
  EXPECT_TRUE(handler->isCompleted) << "the order changes at once";
  EXPECT_TRUE(LoggedPart("Swapped Plate2 with Plate0"));
  // The slide has two stages. At 0.9 s plate 2 is still moving along x and its z is the old 3. At
  // 1.1 s x has arrived and z is between 3 and 1. At 1.3 s both plates rest in each other's old
  // places.
  RunFor(0.9);
  EXPECT_NEAR(plates[2]->transform()->position().z, 3.f, 1e-4f);
  EXPECT_NEAR(plates[0]->transform()->position().z, 1.f, 1e-4f);
  EXPECT_GT(plates[2]->transform()->position().x, 0.f);
  RunFor(0.2);
  EXPECT_NEAR(plates[2]->transform()->position().x, 0.f, 1e-4f);
  float z = plates[2]->transform()->position().z;
  EXPECT_LT(z, 3.f);
  EXPECT_GT(z, 1.f);
  RunFor(0.2);
  EXPECT_NEAR(engine::Vec3::Distance(plates[2]->transform()->position(), {0.f, 3.f, 1.f}), 0.f, 1e-4f);
  EXPECT_NEAR(engine::Vec3::Distance(plates[0]->transform()->position(), {4.f, 3.f, 3.f}), 0.f, 1e-4f);
}

TEST_F(SwapTest, APlateUsedDuringAnotherSwapOnlyLights) {
  SwapObjectOnTrigger* first = MakeFloorPlate(0);
  SwapObjectOnTrigger* second = MakeFloorPlate(1);
  first->PerformAction(p1);
  // Whatever its name suggests, this flag is true while a swap is running and false when the
  // plates are free. It is static, so one floor plate's swap holds back the others.
  EXPECT_TRUE(AppConstant::IsSwapingComplete);
  second->PerformAction(p2);
  EXPECT_EQ(second->meshRenderer[0]->sharedMaterial(), glow.Get());
  EXPECT_EQ(handler->objectsToSwap[0].Get(), plates[1]);
  EXPECT_EQ(handler->objectsToSwap[1].Get(), plates[0]) << "only the first swap happened";
  EXPECT_EQ(handler->objectsToSwap[2].Get(), plates[2]);
  second->PerformActionOnExit(p2);
  EXPECT_EQ(second->meshRenderer[0]->sharedMaterial(), original.Get());
  // The lock is held longer than the plates take to move, but it is free again by 2.05 s.
  RunFor(2.05);
  EXPECT_FALSE(AppConstant::IsSwapingComplete);
  second->PerformAction(p2);
  // After the first swap the order was {1, 0, 2}. Index 1 now trades slots 1 and 2, giving {1, 2,
  // 0}, so plate 0 ends up last.
  EXPECT_EQ(handler->objectsToSwap[2].Get(), plates[0]);
}

// The lock is shared, so a floor plate that goes away in the middle of a swap has to release it,
// or no other plate could swap again. Both ways of going are tried: being switched off and being
// destroyed.
TEST_F(SwapTest, ASwapCutShortLetsTheLockGo) {
  SwapObjectOnTrigger* floor = MakeFloorPlate(0);
  floor->PerformAction(p1);
  RunFor(0.5);
  ASSERT_TRUE(AppConstant::IsSwapingComplete);
  floor->gameObject()->SetActive(false);
  EXPECT_FALSE(AppConstant::IsSwapingComplete);

  SwapObjectOnTrigger* other = MakeFloorPlate(1);
  other->PerformAction(p1);
  // This also shows that the first release was real, since another plate can take the lock.
  ASSERT_TRUE(AppConstant::IsSwapingComplete);
  engine::Object::Destroy(other->gameObject());
  // The destruction gets a step to take effect, whereas the switching off above is checked at
  // once.
  Step();
  EXPECT_FALSE(AppConstant::IsSwapingComplete);
}

TEST_F(SwapTest, ATargetOfAnotherLengthWarnsAndNeverOpens) {
  handler->swapingPlateHandler = {plates[0], plates[1]};
  handler->CheckLevelComplete();
  EXPECT_TRUE(LoggedPart("Mismatch in list lengths."));
  // With a matching order the exit opens about 2 s after the check, so 3 s is long enough to show
  // that it stays shut.
  RunFor(3.0);
  EXPECT_FALSE(exit->activeSelf());
}

TEST_F(SwapTest, TheRightOrderAfterThePulleyOpensTheExit) {
  // The target equals the starting order, so the check succeeds without a swap. The door camera
  // comes on immediately. The exit opens between 1.9 s and 2.1 s, and the camera is off again by
  // then.
  handler->swapingPlateHandler = {plates[0], plates[1], plates[2]};
  handler->doorCamera = Create("DoorCam");
  handler->doorCamera->SetActive(false);
  handler->CheckLevelComplete();
  EXPECT_TRUE(handler->doorCamera->activeSelf());
  RunFor(1.9);
  EXPECT_FALSE(exit->activeSelf());
  RunFor(0.2);
  EXPECT_TRUE(exit->activeSelf());
  EXPECT_FALSE(handler->doorCamera->activeSelf());
}

TEST_F(SwapTest, AStrikeSwingsThePlateOnceAndItComesBackToRest) {
  auto* plate = plates[0]->AddComponent<SwapingPlateHandler>();
  Step();
  auto* pole = Create("Striker");
  // The tag decides what counts as a strike. The untagged collider at the end of the test leaves
  // the plate at rest.
  pole->SetTag("Pole");
  auto* box = pole->AddComponent<engine::BoxCollider>();
  plate->OnTriggerEnter(box);
  ASSERT_TRUE(plate->isSwinging);
  RunFor(0.2);
  float swung = engine::Quat::ToEuler(plates[0]->transform()->rotation()).x;
  EXPECT_GT(swung, 1.f);
  plate->OnTriggerEnter(box);  // ignored while swinging
  // This is 2.1 s after the first strike. The swing is over by then and the rotation is back to
  // where it began.
  RunFor(1.9);
  EXPECT_FALSE(plate->isSwinging);
  EXPECT_TRUE(engine::Quat::Equal(plates[0]->transform()->rotation(), engine::Quat::Identity));
  auto* stranger = Create("Stranger")->AddComponent<engine::BoxCollider>();
  plate->OnTriggerEnter(stranger);
  EXPECT_FALSE(plate->isSwinging);
}

}  // namespace
}  // namespace game
