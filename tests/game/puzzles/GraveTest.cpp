// The grave's rollers and the gem holders.
#include <functional>

#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenClip.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Movement/PullyRotatorController.h"
#include "game/Movement/PushingObject.h"
#include "game/Movement/vPushActionController.h"
#include "game/Movement/RotateOrMoveWithPushingObject.h"
#include "game/Puzzles/Mechanical/AngleDeductor.h"
#include "game/Puzzles/Mechanical/CountIndex.h"
#include "game/Puzzles/Mechanical/CounterDeductor.h"
#include "game/Puzzles/Mechanical/GemHolderTrigger.h"
#include "game/Puzzles/Mechanical/GravePuzzleHandler.h"
#include "game/Puzzles/Mechanical/RollerSelector.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace game {
namespace {

// Stands for a scene binding that calls a method every frame.
class CallEachFrame : public engine::Script {
 public:
  // May be empty, in which case Update does nothing; assigning nullptr stops the calls again.
  std::function<void()> call;
  void Update() override {
    if (call) call();
  }
};

// Builds a grave with three rollers, a pulley, a selector and one reading point. Roller i matches
// the number i + 1, and no roller is chosen at the start. A test chooses one with ActiveRoller and
// passes a marker to the reading point, which reports its number to the grave for the chosen
// roller. Each raise of OnCompletion is counted, so a repeated completion shows as well as a
// missing one.
class GraveTest : public PuzzleWorld {
 protected:
  GraveTest() {
    auto* go = Create("Grave");
    grave = go->AddComponent<GravePuzzleHandler>();
    auto* pulleyObject = Create("Pulley");
    pulleyObject->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    pulley = pulleyObject->AddComponent<PullyRotatorController>();
    auto* selectorObject = Create("Selector");
    selectorObject->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    selector = selectorObject->AddComponent<PushingObject>();
    grave->pullyRotatorController = pulley;
    grave->pushingObject = selector;
    for (int i = 0; i < 3; ++i) {
      RollerProperties r;
      auto* roller = Create("Roller" + std::to_string(i));
      r.RollerObject = roller->transform();
      r.Highlighter = Create("Highlight" + std::to_string(i));
      r.Highlighter->SetActive(false);
      r.SmokeParticle = Create("Smoke" + std::to_string(i));
      r.SmokeParticle->SetActive(false);
      // Effects are indexed by the number they light for, from 0 to 3, so a reading of 2 belongs
      // to entry 2 and a 9 has none.
      for (int n = 0; n < 4; ++n) {
        auto* effect = Create("Number" + std::to_string(i) + std::to_string(n));
        effect->SetActive(false);
        r.CountingObjectPartical.emplace_back(effect->transform());
      }
      r.valueToMatch = i + 1;
      // The vector stores a copy of r, so the tests read a roller's state through
      // grave->rollerProperties.
      grave->rollerProperties.push_back(r);
    }
    grave->OnCompletion.AddListener([this] { ++completions; });
    reading = Create("ReadingPoint")->AddComponent<CounterDeductor>();
    reading->GravePuzzleHandler = grave;
  }

  // Makes a new marker on each call, carrying its number in CountIndex. The tag decides whether
  // the reading point takes notice, and a test can pass another one to get a marker that should be
  // ignored.
  engine::Collider* Marker(int number, const char* tag = "Counter") {
    auto* m = Create("Marker");
    m->SetTag(tag);
    m->AddComponent<CountIndex>()->CountNumber = number;
    return m->AddComponent<engine::BoxCollider>();
  }
  // Calls the trigger entry directly, so a reading takes effect without moving anything or running
  // a frame.
  void Read(int number) { reading->OnTriggerEnter(Marker(number)); }
  void MatchAll() {
    for (int i = 0; i < 3; ++i) {
      grave->ActiveRoller(i);
      Read(i + 1);
    }
  }

  GravePuzzleHandler* grave = nullptr;
  PullyRotatorController* pulley = nullptr;
  PushingObject* selector = nullptr;
  CounterDeductor* reading = nullptr;
  int completions = 0;
};

TEST_F(GraveTest, TheSelectorsHandleChoosesTheRollerThePulleyTurns) {
  auto* volume = Create("SelectorVolume")->AddComponent<RollerSelector>();
  volume->GravePuzzleHandler = grave;
  // A roller other than the first, so that a choice left at index 0 could not pass the test.
  volume->RollerIndex = 2;
  auto* handle = Create("SelectorHandle");
  auto* handleBox = handle->AddComponent<engine::BoxCollider>();
  volume->OnTriggerEnter(handleBox);
  EXPECT_EQ(grave->currentRollerProperties(), nullptr) << "only the tag Handle chooses";
  handle->SetTag("Handle");
  volume->OnTriggerEnter(handleBox);
  EXPECT_EQ(grave->_currentRollerIndex, 2);
  EXPECT_EQ(pulley->currentObject.Get(), grave->rollerProperties[2].RollerObject.Get());
  EXPECT_TRUE(grave->rollerProperties[2].Highlighter->activeSelf());
  EXPECT_TRUE(Logged("ActiveRoller"));
  // Choosing another roller has to put out the old highlighter as well as light the new one.
  grave->ActiveRoller(0);
  EXPECT_FALSE(grave->rollerProperties[2].Highlighter->activeSelf());
  EXPECT_TRUE(grave->rollerProperties[0].Highlighter->activeSelf());
}

TEST_F(GraveTest, AMarkerBeforeAnyRollerIsChosenIsIgnored) {
  // The count is taken before the reading, so errors logged during setup do not matter; the
  // comparison at the end shows that a reading with no roller chosen logs none.
  const int errors = Errors();
  Read(1);
  for (const auto& r : grave->rollerProperties) EXPECT_FALSE(r.CanNumberMatch);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Errors(), errors);
}

TEST_F(GraveTest, AMarkerPastTheNumberClearsTheGlowAndSmoke) {
  auto* glowAnimator = Create("RollerLook")->AddComponent<engine::Animator>();
  // A controller with just the idle state and the two glow states, so the state's name tells which
  // of them the grave asked for.
  glowAnimator->SetController(engine::AnimatorController::FromText(
      R"({"layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1},
          {"name": "EmissionIntensityGlowEffect", "length": 1}, {"name": "EmissionIntensityUnGlowEffect", "length": 1}]}]})"));
  grave->rollerProperties[0].animator = glowAnimator;
  grave->ActiveRoller(0);
  Read(1);
  // The animator takes up the new state when a frame runs, so the step comes before its state is
  // read.
  Step();
  EXPECT_TRUE(grave->rollerProperties[0].CanNumberMatch);
  EXPECT_TRUE(grave->rollerProperties[0].SmokeParticle->activeSelf());
  EXPECT_EQ(glowAnimator->GetCurrentState(0).name, "EmissionIntensityGlowEffect");
  // Roller 0 wants 1, so a 2 takes the match back together with its smoke and glow.
  Read(2);
  Step();
  EXPECT_FALSE(grave->rollerProperties[0].CanNumberMatch);
  EXPECT_FALSE(grave->rollerProperties[0].SmokeParticle->activeSelf());
  EXPECT_EQ(glowAnimator->GetCurrentState(0).name, "EmissionIntensityUnGlowEffect");
}

TEST_F(GraveTest, CompletionIsRaisedAtEveryReadingWhileAllMatch) {
  grave->ActiveRoller(0);
  Read(1);
  grave->ActiveRoller(1);
  Read(2);
  // Two of three rollers match here, which is not enough.
  EXPECT_FALSE(grave->IsPuzzleCompletion);
  EXPECT_EQ(completions, 0);
  grave->ActiveRoller(2);
  Read(3);
  EXPECT_TRUE(grave->IsPuzzleCompletion);
  EXPECT_EQ(completions, 1);
  // The same correct number read again raises the event again, because completion is judged anew
  // at each reading.
  Read(3);
  EXPECT_EQ(completions, 2) << "nothing latches";
  // A wrong number on the last roller clears the flag, but the count of raises stays as it was.
  Read(0);
  EXPECT_FALSE(grave->IsPuzzleCompletion);
  EXPECT_EQ(completions, 2);
  // The number would be right for the chosen roller; the tag alone keeps it from being read. Had
  // it been, the flag would be true again.
  reading->OnTriggerEnter(Marker(3, "Untagged"));
  EXPECT_FALSE(grave->IsPuzzleCompletion) << "only markers are read";
}

TEST_F(GraveTest, AMatchedNumberLightsItsEffectAndTurnsTheRollerWhichAMismatchPutsOut) {
  grave->ActiveRoller(1);
  engine::Transform* roller = grave->rollerProperties[1].RollerObject.Get();
  grave->objectDirection = RotationDirection::Up;
  auto* binding = Create("EveryFrame")->AddComponent<CallEachFrame>();
  // One call turns the roller by a single frame's share, so it takes a call in each frame to reach
  // 10 * 0.5 = 5 degrees after half a second.
  binding->call = [this] { grave->OnValueMatch(2); };
  RunFor(0.5);
  // The binding has to stop before the mismatch below, or later frames would light the effect
  // again.
  binding->call = nullptr;
  EXPECT_TRUE(grave->rollerProperties[1].CountingObjectPartical[2]->gameObject()->activeSelf());
  EXPECT_NEAR(engine::Quat::Angle(engine::Quat::Identity, roller->localRotation()), 5.f, 0.5f)
      << "10 degrees a second for half a second";
  grave->OnValueMatch(9);  // a number without an effect changes nothing more
  // A mismatch puts out all four effects of the chosen roller, not just the one that was lit.
  grave->valueNotMatch();
  for (const auto& effect : grave->rollerProperties[1].CountingObjectPartical)
    EXPECT_FALSE(effect->gameObject()->activeSelf());
}

TEST_F(GraveTest, TheCompletionShotEndsBothInteractionsOpensTheGraveAndLeavesTheGemReachable) {
  grave->gem = Create("Gem");
  grave->gem->SetActive(false);
  grave->gemHolder = Create("GemHolder");
  grave->gemHolder->SetActive(false);
  auto* doorObject = Create("GraveDoor");
  doorObject->SetActive(false);  // the clip takes its values when it wakes
  auto* door = doorObject->AddComponent<engine::TweenClip>();
  door->kind = engine::TweenClipKind::LocalMove;
  door->endValue = {0.f, -2.f, 0.f};
  door->duration = 1.f;
  door->autoPlay = false;
  doorObject->SetActive(true);
  grave->graveDoor = door;
  Step();
  Control(p2);  // player 2 turned the last roller
  // Player 1 is not the one controlled, so the end of the shot must leave her inputs off; the
  // later switch is what turns them back on.
  Utilities::FreezCharacterMovement(p1, false);  // parked while he played

  grave->PuzzleCompletionMethod();
  EXPECT_EQ(screen->currentStateName, GameplayUIEnum::PlaycutSceneUI);
  // The trigger boxes go off at once, while the two components are checked to be off about a
  // second later.
  EXPECT_FALSE(pulley->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_FALSE(selector->GetComponent<engine::BoxCollider>()->enabled());
  RunFor(1.05);
  EXPECT_FALSE(pulley->enabled());
  EXPECT_FALSE(selector->enabled());
  // From the start of the shot, the checks fall at 1.05 s for the two interactions, 3.05 s for the
  // gem, 3.55 s for the door on its way and 5.1 s for the gem holder and the end of the cutscene
  // screen.
  RunFor(2.0);
  EXPECT_TRUE(grave->gem->activeSelf());
  RunFor(0.5);
  // The door is still on its way to -2, so the check asks for some movement rather than a final
  // position.
  EXPECT_LT(doorObject->transform()->localPosition().y, -0.1f);
  RunFor(1.55);
  EXPECT_TRUE(grave->gemHolder->activeSelf());
  EXPECT_NE(screen->currentStateName, GameplayUIEnum::PlaycutSceneUI);
  EXPECT_FALSE(players->player1Data.input->horizontalInput().useInput) << "parked while he is controlled";
  // The switch back to her restores her inputs: her push ended, so she is free.
  players->SwitchPlayerControl();
  EXPECT_TRUE(players->player1Data.input->horizontalInput().useInput);
}

TEST_F(GraveTest, WhenSheIsControlledAtTheEndOfTheShotHerInputsAreOn) {
  Control(p1);
  // Parked just as in the test before, but this time she is the one controlled, so the end of the
  // shot itself has to give her inputs back.
  Utilities::FreezCharacterMovement(p1, false);
  grave->PuzzleCompletionMethod();
  // The same total as the waits of the previous test: 1.05 + 2 + 0.5 + 1.55 s.
  RunFor(5.1);
  EXPECT_TRUE(players->player1Data.input->horizontalInput().useInput);
}

TEST_F(GraveTest, AMarkerSetsTheChosenFollowersStepAngleToItsNumber) {
  auto* follower = Create("Follower")->AddComponent<RotateOrMoveWithPushingObject>();
  auto* deductor = Create("AngleReader")->AddComponent<AngleDeductor>();
  deductor->rotateOrMoveWithPushingObject = follower;
  // Chooses which of the follower's two transforms receives the marker's number as its step angle.
  deductor->isFirstTransform = false;
  auto* stranger = Create("Stranger")->AddComponent<engine::BoxCollider>();
  // Whatever enters has its name logged, but this box has neither the tag nor a number, so it does
  // not get as far as the counter message.
  deductor->OnTriggerEnter(stranger);
  EXPECT_TRUE(Logged("Stranger"));
  EXPECT_FALSE(Logged("Counter Trigger"));
  // The starting angle is remembered rather than assumed, so the check below holds whatever the
  // default is.
  const float first = follower->firstTransformObject.RotateLimitProperties.RotationAngle;
  deductor->OnTriggerEnter(Marker(45));
  EXPECT_TRUE(Logged("Counter Trigger"));
  EXPECT_FLOAT_EQ(follower->secondTransformObject.RotateLimitProperties.RotationAngle, 45.f);
  EXPECT_FLOAT_EQ(follower->firstTransformObject.RotateLimitProperties.RotationAngle, first);
  deductor->isFirstTransform = true;
  deductor->OnTriggerEnter(Marker(30));
  EXPECT_FLOAT_EQ(follower->firstTransformObject.RotateLimitProperties.RotationAngle, 30.f);
}

// Sets up player 1's hands and makes gems, pick places and holders. Pick places and holders are
// the same component, GemHolderTrigger, told apart by isGemPickUp. A pick place puts its gem under
// the hands and raises gemInHand; a holder then moves the gem from the hands to its seat and
// lowers the flag.
class GemTest : public PuzzleWorld {
 protected:
  GemTest() {
    push = p1->AddComponent<vPushActionController>();
    players->player1Data.vPushActionController = push;
    push->blockTransform = Create("Hands", p1->transform())->transform();
    // The flag is static and shared by every pick place and holder, so a value left by an earlier
    // test would carry over without this reset.
    GemHolderTrigger::gemInHand = false;
  }
  engine::GameObject* Gem(const char* name) {
    auto* gem = Create(name);
    gem->AddComponent<engine::MeshRenderer>();
    return gem;
  }
  // With puzzle set, the place stays after a pick and can hand its gem out again; without it, the
  // place is gone shortly after.
  GemHolderTrigger* PickPlace(engine::GameObject* gem, bool puzzle = false) {
    auto* place = Create("PickPlace")->AddComponent<GemHolderTrigger>();
    place->isGemPickUp = true;
    place->gem = gem;
    place->hasPuzzle = puzzle;
    return place;
  }
  // With puzzle set, the gem put down is compared with own, which is stored as targetObject. A
  // plain holder accepts whatever is carried, so own may stay null.
  GemHolderTrigger* Holder(bool puzzle, engine::GameObject* own = nullptr) {
    auto* go = Create("Holder");
    go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* holder = go->AddComponent<GemHolderTrigger>();
    holder->gemTargetPosition = Create("Seat", go->transform())->transform();
    holder->hasPuzzle = puzzle;
    holder->targetObject = own;
    holder->cutSceneCamera = Create("HolderCam");
    // Off from the start, so an active camera later means that this holder opened its shot.
    holder->cutSceneCamera->SetActive(false);
    return holder;
  }
  vPushActionController* push = nullptr;
};

TEST_F(GemTest, APickPutsTheGemInHerHandsAndAPlainHolderTakesItOnceAndOpensItsShot) {
  auto* gem = Gem("Gem");
  auto* place = PickPlace(gem);
  place->PerformAction(p2);  // whoever sets it off, the gem goes to her hands
  EXPECT_TRUE(GemHolderTrigger::gemInHand);
  EXPECT_EQ(gem->transform()->parent(), push->blockTransform.Get());
  // The local position is read under the hands, so it is an offset from them, not a place in the
  // world.
  engine::Vector3 held = gem->transform()->localPosition();
  EXPECT_NEAR(held.x, 0.f, 1e-5f);
  EXPECT_NEAR(held.y, -0.1f, 1e-5f);
  EXPECT_NEAR(held.z, -0.5f, 1e-5f);
  RunFor(0.55);
  EXPECT_EQ(engine::GameObject::Find("PickPlace"), nullptr) << "a plain pick place goes";

  auto* holder = Holder(false);
  holder->PerformAction(p1);
  EXPECT_EQ(gem->transform()->parent(), holder->gemTargetPosition.Get());
  // A plain holder seats the gem 0.42 above its target; one in matching mode puts it exactly on
  // it.
  EXPECT_NEAR(gem->transform()->localPosition().y, 0.42f, 1e-5f);
  EXPECT_TRUE(holder->cutSceneCamera->activeSelf());
  RunFor(2.55);
  EXPECT_FALSE(holder->cutSceneCamera->activeSelf());
  // At 3.05 s after the drop, the flag is down and the box is off. A plain holder is therefore
  // finished about half a second after its camera goes off, not at the drop itself.
  RunFor(0.5);
  EXPECT_FALSE(GemHolderTrigger::gemInHand);
  EXPECT_FALSE(holder->GetComponent<engine::BoxCollider>()->enabled()) << "one drop per holder";
}

TEST_F(GemTest, AHolderDoesNothingWithNoGemInHand) {
  auto* holder = Holder(false);
  holder->PerformAction(p1);
  // Longer than the 3.05 s within which a successful drop ends its shot and turns off its box, so
  // a delayed effect would show here too.
  RunFor(3.5);
  EXPECT_FALSE(holder->cutSceneCamera->activeSelf());
  EXPECT_TRUE(holder->GetComponent<engine::BoxCollider>()->enabled());
}

// One row of the matching table. The two flags set up what is picked and what is left in the hands
// at the drop; complete is the result expected from the holder.
struct MatchCase {
  const char* what;
  bool carryOwn;   // the gem picked is the holder's own
  bool carryNone;  // the hands hold nothing (the gem was taken from them)
  bool complete;
};

// Joins the gem fixture with the table, so each row runs as a test of its own with a fresh world
// and gemInHand lowered.
class MatchTable : public GemTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(MatchTable, AHolderInMatchingModeComparesTheGemFromHerHands) {
  const MatchCase& c = GetParam();
  auto* own = Gem("OwnGem");
  auto* other = Gem("OtherGem");
  auto* carried = c.carryOwn ? own : other;
  auto* place = PickPlace(carried, true);
  place->PerformAction(p1);
  RunFor(0.55);
  ASSERT_NE(engine::GameObject::Find("PickPlace"), nullptr) << "a matching pick place stays";
  // Taking the gem out by hand leaves gemInHand raised, so the flag says one is carried while the
  // hands are empty. The holder has to look at the hands themselves.
  if (c.carryNone) carried->transform()->SetParent(nullptr);

  auto* holder = Holder(true, own);
  holder->gem = own;  // what the scene set: the drop must not take it for the carried one
  holder->PerformAction(p1);
  EXPECT_EQ(Logged("puzzle complete"), c.complete) << c.what;
  if (c.carryNone) {
    EXPECT_NE(carried->transform()->parent(), holder->gemTargetPosition.Get()) << c.what;
    // With nothing to take, the drop changes nothing, and the flag stays as the pick left it.
    EXPECT_TRUE(GemHolderTrigger::gemInHand) << c.what;
    return;
  }
  EXPECT_EQ(carried->transform()->parent(), holder->gemTargetPosition.Get()) << c.what;
  EXPECT_NEAR(carried->transform()->localPosition().y, 0.f, 1e-5f) << c.what;
  // In matching mode the flag drops at once; there is no shot to wait for.
  EXPECT_FALSE(GemHolderTrigger::gemInHand) << c.what;
  EXPECT_TRUE(holder->GetComponent<engine::BoxCollider>()->enabled()) << c.what << ": still usable";
  EXPECT_FALSE(holder->cutSceneCamera->activeSelf()) << c.what << ": no fence shot";
  // Just the wrong gem gets here, as the row with empty hands has already returned. The pick place
  // takes the gem back out of the holder's seat and raises the flag again, so the player can try
  // another holder.
  if (!c.complete) {
    place->PerformAction(p1);  // the pick place hands the wrong gem out again
    EXPECT_EQ(carried->transform()->parent(), push->blockTransform.Get());
    EXPECT_TRUE(GemHolderTrigger::gemInHand);
  }
}

// The last row picks the holder's own gem before the hands are emptied, so judging by the flag or
// by the holder's gem field would report a completion where none is expected.
INSTANTIATE_TEST_SUITE_P(Cases, MatchTable,
                         ::testing::Values(MatchCase{"right gem", true, false, true},
                                           MatchCase{"wrong gem", false, false, false},
                                           MatchCase{"no gem in the hands", true, true, false}));

}  // namespace
}  // namespace game
