// The sorting puzzle: slots counting their boxes into one shared total, a replay starting from 0,
// and chosen objects that complete or slide back.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/Gameplay/LevelHandler/LevelCompletion.h"
#include "game/Puzzles/Light/ChildDetectionTriggerHandler.h"
#include "game/Puzzles/Light/PuzzleObjectHandler.h"
#include "game/Puzzles/Light/SortingBox.h"
#include "game/Puzzles/Light/SortingPuzzleCompletionHandler.h"
#include "game/Puzzles/Light/SortingPuzzleTriggerHandler.h"
#include "tests/game/ringpuzzles/RingWorld.h"

namespace game {
namespace {

// One counter serves the whole fixture: the slots here, and the completor in the derived fixture,
// add to `completions`, so it tells how often completion was reported, not by whom.
class SortingTest : public RingWorld {
 protected:
  SortingPuzzleTriggerHandler* Slot(int number) {
    auto* s = Create("Slot")->AddComponent<SortingPuzzleTriggerHandler>();
    s->correctBoxID = number;
    s->OnPuzzleComplete.AddListener([this] { ++completions; });
    return s;
  }
  // With `sorting` false the box keeps its tag and collider but gets no SortingBox, and `number`
  // goes unused. The collider is returned because the trigger callbacks take one.
  engine::BoxCollider* Box(int number, bool sorting = true, const char* tag = "Box") {
    auto* go = Create("Box");
    go->SetTag(tag);
    if (sorting) go->AddComponent<SortingBox>()->boxID = number;
    return go->AddComponent<engine::BoxCollider>();
  }
  int completions = 0;
};

TEST_F(SortingTest, EntriesAndExitsMoveTheSharedCount) {
  SortingPuzzleTriggerHandler::totalRequiredCorrect = 2;
  auto* one = Slot(1);
  auto* two = Slot(2);
  auto* box1 = Box(1);
  auto* other1 = Box(1);
  auto* box2 = Box(2);
  // The rows run in order against one shared count, so each expected pair is a running total and
  // moving a row changes those after it. With a target of 2, row 5 (counted from 0) lifts the
  // count from 1 to 2 and completes once; row 6 leaves it at 2 and completes again.
  struct Step {
    SortingPuzzleTriggerHandler* slot;
    engine::BoxCollider* box;
    bool enter;
    int count;
    int completions;
  } steps[] = {
      {one, box2, true, 0, 0},    // a wrong box counts nothing
      {one, box1, true, 1, 0},
      {one, other1, true, 1, 0},  // a second box of that number does not count twice
      {one, other1, false, 0, 0}, // the first exit of either uncounts it
      {one, box1, true, 1, 0},
      {two, box2, true, 2, 1},
      {one, box2, true, 2, 2},    // a wrong box still runs the check
      {two, box2, false, 1, 2},
      {two, box2, true, 2, 3},
  };
  int i = 0;
  for (const Step& s : steps) {
    if (s.enter) s.slot->OnTriggerEnter(s.box);
    else s.slot->OnTriggerExit(s.box);
    EXPECT_EQ(SortingPuzzleTriggerHandler::correctTriggerCount, s.count) << "step " << i;
    EXPECT_EQ(completions, s.completions) << "step " << i;
    ++i;
  }
}

TEST_F(SortingTest, ABoxWithoutItsNumberIsWarnedOfAndIgnored) {
  auto* slot = Slot(1);
  auto* bare = Box(1, false);
  slot->OnTriggerEnter(bare);
  EXPECT_TRUE(Logged("Object with tag 'Box' has no SortingBox script!"));
  // This box was never counted, so its exit has nothing to take off; an exit that subtracted
  // anyway would show as -1 below.
  slot->OnTriggerExit(bare);
  // Number and SortingBox both fit the slot here, so the tag alone keeps this box out.
  slot->OnTriggerEnter(Box(1, true, "Stone"));
  EXPECT_EQ(SortingPuzzleTriggerHandler::correctTriggerCount, 0);
}

TEST_F(SortingTest, AReplayOfTheLevelStartsFromZero) {
  auto* slot = Slot(3);
  slot->OnTriggerEnter(Box(3));
  // Asserted first, because reading 0 at the end proves a reset only if the count had left 0.
  ASSERT_EQ(SortingPuzzleTriggerHandler::correctTriggerCount, 1);
  // The count is static and outlives the slot object, so destroying the slot is not what clears
  // it; the new slot must start it again.
  engine::Object::Destroy(slot->gameObject());
  Step();
  Slot(3);  // the level's slots load again
  EXPECT_EQ(SortingPuzzleTriggerHandler::correctTriggerCount, 0);
}

class ChosenObjectTest : public SortingTest {
 protected:
  ChosenObjectTest() {
    completor = Create("Completor")->AddComponent<SortingPuzzleCompletionHandler>();
    completor->OnPuzzleComplete.AddListener([this] { ++completions; });
    destination = Create("Destination")->transform();
    // The destination differs from the start at (2, 0, 0) on two axes: x shows a return to the
    // start, z shows an arrival.
    destination->SetPosition(engine::Vector3(0, 0, 4));
  }
  PuzzleObjectHandler* Chosen(bool right) {
    auto* go = Create("Chosen");
    go->transform()->SetPosition(engine::Vector3(2, 0, 0));
    auto* h = go->AddComponent<PuzzleObjectHandler>();
    h->puzzleCompletor = completor;
    h->destinationPoint = destination;
    // The object moves its own transform, so the tests can read the slide from the handler's
    // position.
    h->movingObject = go->transform();
    h->isCorrectObject = right;
    return h;
  }
  SortingPuzzleCompletionHandler* completor = nullptr;
  engine::Transform* destination = nullptr;
};

TEST_F(ChosenObjectTest, AWrongObjectSlidesBackAndTheRightOneCompletes) {
  auto* wrong = Chosen(false);
  wrong->PerformAction(p1);
  // The right object below has arrived and completed after the same 1.05 s, so zero completions
  // here means a wrong one does not report. The second 1.05 s covers the way back.
  RunFor(1.05);
  EXPECT_EQ(completions, 0);
  RunFor(1.05);
  EXPECT_NEAR(wrong->transform()->position().x, 2.f, 1e-3f);
  EXPECT_NEAR(wrong->transform()->position().z, 0.f, 1e-3f);
  auto* right = Chosen(true);
  right->PerformAction(p1);
  RunFor(1.05);
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(right->transform()->position().z, 4.f, 1e-3f);
}

TEST_F(ChosenObjectTest, TheCarrierTakesObjectsOfItsTagAlong) {
  auto* carrier = Create("Carrier")->AddComponent<ChildDetectionTriggerHandler>();
  carrier->_childTransform = carrier->transform();
  carrier->_tagName = "Box";
  auto* box = Box(1);
  box->transform()->SetPosition(engine::Vector3(1, 2, 3));
  carrier->OnTriggerEnter(box);
  carrier->OnTriggerEnter(Box(1, true, "Stone"));
  EXPECT_EQ(box->transform()->parent(), carrier->transform());
  carrier->transform()->SetPosition(engine::Vector3(0, 0, 1));
  // Parenting keeps the box's world position, so its z of 3 plus the carrier's move of 1 gives 4.
  EXPECT_NEAR(box->transform()->position().z, 4.f, 1e-3f);
}

}  // namespace
}  // namespace game
