// Multi-part puzzle objects: the solved check, the clamp flag, fixed steps and the statue
// completor they may ask; the grab handle's joystick and automatic mode; the globe manager.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "game/Gameplay/LevelHandler/LevelCompletion.h"
#include "game/Movement/BaseGrabbingHandler.h"
#include "game/Movement/GlobePuzzleManager.h"
#include "game/Movement/ObjectController.h"
#include "game/Puzzles/Light/StatuePuzzleCompletor.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace game {
namespace {

// The fixture builds controllers from lists of parts and counts their solved events. Input goes in
// through CustomAction: a non-zero value moves the parts, and a zero value, the released stick,
// runs the solved check. Parts with fixed steps are turned by AutoRotateFixedParts over several
// frames instead, and a statue completor that lists the controller is then asked in its place.
// Tests keep their own copies of the parts and read the results from the shared targets.
class ObjectControllerTest : public PuzzleWorld {
 protected:
  // The list is taken by value, but each part only refers to its target, so a test can read
  // movement through the part it passed in. The subscription is made before any input, so the
  // first solve is counted.
  ObjectController* MakeController(std::vector<RotationPart> parts) {
    auto* c = Create("Controller")->AddComponent<ObjectController>();
    c->parts = std::move(parts);
    c->OnPuzzleSolved.Subscribe([this](ObjectController*) { ++solvedEvents; });
    return c;
  }
  RotationPart Part(ControlMode mode, const char* name = "Part") {
    RotationPart p;
    p.target = Create(name)->transform();
    p.controlMode = mode;
    // With the random start off, each part begins at the angle the test gives it.
    p.hasRandomRotateOnStart = false;
    return p;
  }
  int solvedEvents = 0;
};

// The input of 1 moves the parts and asks nothing. The first 0 runs the check, which parts without
// a test cannot fail, and the second 0 must not raise the event again.
TEST_F(ObjectControllerTest, UntestedPartsSolveAtTheFirstZeroInputAndSayItOnce) {
  auto* c = MakeController({Part(ControlMode::Rotation), Part(ControlMode::Movement)});
  Step();
  c->CustomAction(1.f);
  EXPECT_FALSE(c->isSolved);
  c->CustomAction(0.f);
  c->CustomAction(0.f);
  EXPECT_TRUE(c->isSolved);
  EXPECT_EQ(solvedEvents, 1);
}

// All three numbers are degrees; solved is the expected answer.
struct AngleCase {
  float angle, correct, tolerance;
  bool solved;
};

TEST_F(ObjectControllerTest, RotationCheckMeasuresAcrossTheWrap) {
  // From 359 to 2 is 3 degrees across the wrap, inside the tolerance of 5, though plain
  // subtraction gives 357. From 350 to 2 is 12 degrees and fails, and 92 against 90 is 2 degrees
  // off with just 1 allowed.
  for (AngleCase k : {AngleCase{359.f, 2.f, 5.f, true}, AngleCase{2.f, 359.f, 5.f, true},
                      AngleCase{350.f, 2.f, 5.f, false}, AngleCase{180.f, 0.f, 5.f, false},
                      AngleCase{92.f, 90.f, 1.f, false}}) {
    RotationPart p = Part(ControlMode::Rotation);
    p.isCheckRotation = true;
    p.axis = RotationAxis::Y;
    p.correctRotation = k.correct;
    p.tolerance = k.tolerance;
    p.target->SetLocalEulerAngles({0.f, k.angle, 0.f});
    // Each case gets a new controller, so a case that was solved cannot carry over into the next.
    // The check is called directly, with no input and no frame.
    auto* c = MakeController({p});
    c->CheckPuzzleCompletion();
    EXPECT_EQ(c->isSolved, k.solved) << k.angle << " against " << k.correct;
  }
}

// Parts are applied in list order within one call. The slide meets its bound between the two
// rotations, so the first has already turned while the later one is held still.
TEST_F(ObjectControllerTest, APartAtItsBoundFlagsEveryApplicationAndStillsLaterClampedRotations) {
  RotationPart before = Part(ControlMode::Rotation, "Before");
  before.clampRotation = true;
  before.axis = RotationAxis::Y;
  RotationPart slide = Part(ControlMode::Movement, "Slide");
  slide.axis = RotationAxis::Z;
  slide.maxMovement = 1.f;
  RotationPart after = Part(ControlMode::Rotation, "After");
  after.clampRotation = true;
  after.axis = RotationAxis::Y;
  auto* c = MakeController({before, slide, after});
  Step();
  // Repeating the call shows that the flag is raised on every application at the bound, not just
  // on the one that first reaches it. An input of 100 would overshoot, and the clamp leaves z at
  // 1.
  for (int i = 0; i < 3; ++i) {
    c->CustomAction(100.f);
    EXPECT_TRUE(c->IsClampValueReached());
    EXPECT_FLOAT_EQ(slide.target->localPosition().z, 1.f);
  }
  EXPECT_GT(before.target->localEulerAngles().y, 1.f);  // turned before the bound was met
  EXPECT_NEAR(after.target->localEulerAngles().y, 0.f, 1e-4f);
  // A small step back takes the slide off its bound, so the flag stays down and the last part is
  // free to turn.
  c->CustomAction(-0.1f);
  EXPECT_FALSE(c->IsClampValueReached());  // cleared at the start of the next application
  EXPECT_GT(after.target->localEulerAngles().y, 0.f);
}

// The ten tiny steps leave the part within its tolerance, as the final zero input proves. What
// holds completion back is the input still being held.
TEST_F(ObjectControllerTest, AHeldInputNeverCompletes) {
  RotationPart p = Part(ControlMode::Movement);
  p.isCheckMovement = true;
  p.axis = RotationAxis::X;
  auto* c = MakeController({p});
  Step();
  for (int i = 0; i < 10; ++i) c->CustomAction(0.001f);
  EXPECT_FALSE(c->isSolved);
  c->CustomAction(0.f);
  EXPECT_TRUE(c->isSolved);
}

TEST_F(ObjectControllerTest, ScalingIsClampedAndChecked) {
  RotationPart p = Part(ControlMode::Scaling);
  p.isCheckScaling = true;
  p.targetScale = 2.f;
  auto* c = MakeController({p});
  Step();
  // The large input is cut off at a scale of 2, which is also the target, so the following zero
  // input finds the part solved.
  c->CustomAction(100.f);
  EXPECT_FLOAT_EQ(p.target->localScale().x, 2.f);
  c->CustomAction(0.f);
  EXPECT_TRUE(c->isSolved);
}

TEST_F(ObjectControllerTest, TestedRotationsStartAtSeededWholeAngles) {
  // The seed is set before the step in which the controller turns its parts, so every run of the
  // test draws the same angles.
  engine::Random::InitState(7);
  std::vector<RotationPart> parts;
  for (int i = 0; i < 20; ++i) {
    RotationPart p = Part(ControlMode::Rotation);
    p.axis = RotationAxis::Z;
    p.isCheckRotation = true;
    p.hasRandomRotateOnStart = true;
    parts.push_back(p);
  }
  // This part asks for a random start but has no rotation test, and it must stay at 0.
  RotationPart untested = Part(ControlMode::Rotation);
  untested.hasRandomRotateOnStart = true;
  parts.push_back(untested);
  MakeController(parts);
  Step();
  bool anyNonZero = false;
  for (int i = 0; i < 20; ++i) {
    float z = parts[i].target->localEulerAngles().z;
    // The angle comes back out of a rotation, so a whole number is matched to a thousandth and not
    // exactly.
    EXPECT_NEAR(z, std::round(z), 1e-3f);
    EXPECT_GE(z, 0.f);
    EXPECT_LT(z, 359.5f);
    anyNonZero = anyNonZero || z > 0.5f;
  }
  // Zero is a whole angle too, so twenty parts that were never turned would pass the loop; this
  // rules that out.
  EXPECT_TRUE(anyNonZero);
  EXPECT_NEAR(untested.target->localEulerAngles().z, 0.f, 1e-4f);
}

TEST_F(ObjectControllerTest, AFixedStepTurnsForPointFourSecondsSnapsAndAsksTheCompletorAFrameLater) {
  RotationPart p = Part(ControlMode::Rotation);
  p.axis = RotationAxis::Y;
  p.movementMode = MovementMode::FixedMovement;
  p.fixedAngleStep = 45.f;
  p.isCheckRotation = true;
  // The part's own test would also be met at 45 degrees. An unsolved controller at the end
  // therefore shows that its own check was passed over.
  p.correctRotation = 45.f;
  auto* c = MakeController({p});
  auto* completor = Create("Statues")->AddComponent<StatuePuzzleCompletor>();
  completor->statues = {p.target};
  completor->targetAngles = {45.f};
  completor->checkAxis = Axis::Y;
  completor->controller = {engine::Ref<ObjectController>(c)};
  Step();
  // The test sets only the completor's list of controllers; the link back is made during the first
  // step, so the completor must exist before it.
  ASSERT_EQ(c->puzzleCompletor.Get(), completor);
  c->AutoRotateFixedParts();
  // Half of the 0.4 second turn should give about 22.5 degrees. The window from 10 to 35 leaves
  // room for frame timing but excludes a turn made in one jump.
  RunFor(0.2);
  float mid = p.target->localEulerAngles().y;
  EXPECT_GT(mid, 10.f);
  EXPECT_LT(mid, 35.f);
  RunUntil([&] { return completor->puzzleCompleted; }, 1.0);
  EXPECT_NEAR(p.target->localEulerAngles().y, 45.f, 1e-3f);
  EXPECT_TRUE(Logged("Puzzle Completed!"));
  EXPECT_FALSE(c->isSolved);  // the completor was asked instead
}

// The reversed mode subtracts the step, so 90 becomes 60.
TEST_F(ObjectControllerTest, ReversedFixedStepsTurnBack) {
  RotationPart p = Part(ControlMode::Rotation);
  p.axis = RotationAxis::Y;
  p.mode = RotationMode::ReverseDirection;
  p.movementMode = MovementMode::FixedMovement;
  p.fixedAngleStep = 30.f;
  p.target->SetLocalEulerAngles({0.f, 90.f, 0.f});
  auto* c = MakeController({p});
  Step();
  c->AutoRotateFixedParts();
  // This leaves time for the 0.4 second turn and for the check in the frame after it.
  RunFor(0.6);
  EXPECT_NEAR(p.target->localEulerAngles().y, 60.f, 1e-3f);
  EXPECT_EQ(solvedEvents, 1);  // nothing tested: solved at its own check
}

// The target may be negative or lie beyond the seam, while the statue's own angle is given from 0
// to 360.
struct StatueCase {
  engine::Vector3 euler;
  float target;
  Axis axis;
  bool solved;
};

// Angles are compared the shortest way round, across the seam too.
TEST_F(ObjectControllerTest, TheStatueCheckComparesTheChosenAxisTheShortestWayRound) {
  // The angles 350 and -10 are the same direction, and 179.5 against -179.5 is 1 degree apart and
  // passes. The angles 1 and 359 are 2 degrees apart and fail, as do 32 and 30. In the last two
  // cases the _Neg axes do not count the turn given: read as it stands, it would be 29.5 and 40
  // degrees off.
  for (StatueCase k : {StatueCase{{0.f, 0.f, 350.f}, -10.f, Axis::Z, true}, StatueCase{{0.f, 30.5f, 0.f}, 30.f, Axis::Y, true},
                       StatueCase{{0.f, 32.f, 0.f}, 30.f, Axis::Y, false}, StatueCase{{0.f, 0.f, 179.5f}, -179.5f, Axis::Z, true},
                       StatueCase{{0.f, 0.f, 359.5f}, -0.5f, Axis::Z, true}, StatueCase{{0.f, 0.f, 1.f}, 359.f, Axis::Z, false},
                       StatueCase{{0.f, 0.f, 30.f}, 0.5f, Axis::Z_Neg, true},
                       StatueCase{{0.f, 40.f, 0.f}, 0.f, Axis::Y_Neg, true}}) {
    auto* statue = Create("Statue")->transform();
    statue->SetLocalEulerAngles(k.euler);
    // Each case has its own statue and completor, so a completed puzzle does not leak into the
    // next one.
    auto* completor = Create("Statues")->AddComponent<StatuePuzzleCompletor>();
    completor->statues = {engine::Ref<engine::Transform>(statue)};
    completor->targetAngles = {k.target};
    completor->checkAxis = k.axis;
    completor->CheckPuzzleCompletion();
    EXPECT_EQ(completor->puzzleCompleted, k.solved) << k.euler.y << " " << k.euler.z << " against " << k.target;
  }
}

// The first statue stands on its mark, so the missing angle of the second is all that keeps the
// puzzle open. The log counts statues from 0, which makes the second one Statue 1.
TEST_F(ObjectControllerTest, AStatueWithoutATargetAngleIsLoggedAndNeverSolved) {
  auto* first = Create("First")->transform();
  auto* second = Create("Second")->transform();
  auto* completor = Create("Statues")->AddComponent<StatuePuzzleCompletor>();
  completor->statues = {engine::Ref<engine::Transform>(first), engine::Ref<engine::Transform>(second)};
  completor->targetAngles = {0.f};
  completor->CheckPuzzleCompletion();
  EXPECT_FALSE(completor->puzzleCompleted);
  EXPECT_TRUE(LoggedPart("Statue 1 has no target angle"));
}

// Two statues as a level sets them: one with a forward and a backward handle, one stepped from 270
// onto its mark at 0. A step past the mark leaves the puzzle open; the step back completes it.
TEST_F(ObjectControllerTest, AStatueSteppedPastItsMarkKeepsThePuzzleOpenUntilItIsSteppedBack) {
  // Builds a part that turns about y in fixed steps, with the direction chosen by the mode.
  auto fixed = [this](const char* name, float step, RotationMode mode) {
    RotationPart p = Part(ControlMode::Rotation, name);
    p.axis = RotationAxis::Y;
    p.movementMode = MovementMode::FixedMovement;
    p.fixedAngleStep = step;
    p.mode = mode;
    return p;
  };
  RotationPart forward = fixed("Moon", 45.f, RotationMode::SameDirection);
  // The copy refers to the same target, so two controllers turn one statue in opposite directions.
  RotationPart backward = forward;
  backward.mode = RotationMode::ReverseDirection;
  RotationPart star = fixed("Star", 90.f, RotationMode::SameDirection);
  star.target->SetLocalEulerAngles({0.f, 270.f, 0.f});
  auto* ahead = MakeController({forward});
  auto* back = MakeController({backward});
  auto* lever = MakeController({star});
  auto* completor = Create("Statues")->AddComponent<StatuePuzzleCompletor>();
  completor->statues = {forward.target, star.target};
  // The marks follow the order of the statues: 45 for the moon and 0 for the star.
  completor->targetAngles = {45.f, 0.f};
  completor->checkAxis = Axis::Y;
  completor->controller = {engine::Ref<ObjectController>(ahead), engine::Ref<ObjectController>(back),
                           engine::Ref<ObjectController>(lever)};
  Step();
  // The moon goes from 0 to 45 and on to 90, then the star from 270 round to 0. That leaves the
  // moon 45 degrees off, and the step back from 90 to 45 completes the puzzle.
  ahead->AutoRotateFixedParts();
  // Each step gets 0.6 seconds, enough for its turn and its check to finish before the next
  // begins.
  RunFor(0.6);
  ahead->AutoRotateFixedParts();
  RunFor(0.6);
  lever->AutoRotateFixedParts();  // the last check before the step back sees only the moon off its mark
  RunFor(0.6);
  EXPECT_NEAR(forward.target->localEulerAngles().y, 90.f, 1e-3f);
  EXPECT_FALSE(completor->puzzleCompleted);
  EXPECT_FALSE(Logged("Puzzle Completed!"));
  back->AutoRotateFixedParts();
  EXPECT_TRUE(RunUntil([&] { return completor->puzzleCompleted; }, 1.0));
  EXPECT_NEAR(forward.target->localEulerAngles().y, 45.f, 1e-3f);
  EXPECT_TRUE(Logged("Puzzle Completed!"));
}

// The completion sequence runs on the statue puzzle itself, so a sequence kept on a switched-off
// holder still plays: its camera shows and goes off again when the sequence ends.
TEST_F(ObjectControllerTest, TheStatuePuzzleRunsTheCompletionSequenceOnItself) {
  auto* holder = Create("Completion");
  auto* completion = holder->AddComponent<PuzzleLevelCompletion>();
  completion->virtualCamera = Create("Camera");
  completion->virtualCamera->SetActive(false);
  holder->SetActive(false);
  auto* statue = Create("Statue")->transform();
  // The turn is about z and no axis is chosen here, so the match relies on z being the completor's
  // default.
  statue->SetLocalEulerAngles({0.f, 0.f, 30.f});
  auto* completor = Create("Statues")->AddComponent<StatuePuzzleCompletor>();
  completor->statues = {engine::Ref<engine::Transform>(statue)};
  completor->targetAngles = {30.f};
  completor->puzzlecompletion = completion;
  Step();
  // The flag and the camera are checked with no frame in between, so the sequence has to begin
  // inside this call.
  completor->CheckPuzzleCompletion();
  EXPECT_TRUE(completion->isCompleted);
  EXPECT_TRUE(completion->virtualCamera->activeSelf());
  RunFor(3.0);
  EXPECT_FALSE(completion->virtualCamera->activeSelf());
  EXPECT_TRUE(Logged("Level Completion Ended"));
}

TEST_F(ObjectControllerTest, TheGlobeCompletesWhenEveryControllerIsSolvedAndNeverWithNone) {
  auto* a = MakeController({Part(ControlMode::Rotation)});
  auto* b = MakeController({Part(ControlMode::Rotation)});
  auto* globe = Create("Globe")->AddComponent<GlobePuzzleManager>();
  globe->puzzleControllers = {engine::Ref<ObjectController>(a), engine::Ref<ObjectController>(b)};
  auto* empty = Create("Empty")->AddComponent<GlobePuzzleManager>();
  Step();
  a->CustomAction(0.f);
  // The second zero input raises no further event, so the globe still counts this controller once.
  a->CustomAction(0.f);
  EXPECT_EQ(globe->solvedCount, 1);
  // The globe without controllers has been through its step by now, so the missing line speaks for
  // it as well.
  EXPECT_FALSE(Logged("PUZZLE COMPLETED!"));
  b->CustomAction(0.f);
  EXPECT_EQ(globe->solvedCount, 2);
  EXPECT_TRUE(Logged("PUZZLE COMPLETED!"));
  EXPECT_EQ(empty->solvedCount, 0);
}

// The handle drives two things that the tests read separately. The ring turns with the held stick
// after a grab, and the part turns by one fixed step of 45 degrees in automatic mode. Either
// player may use the handle, and contact is again made by direct calls to a player's handler.
class GrabHandleTest : public PuzzleWorld {
 protected:
  GrabHandleTest() {
    auto* go = Create("Handle");
    box = go->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    handle = go->AddComponent<BaseGrabbingHandler>();
    handle->inputAction = TriggerAction::GetButtonDown;
    handle->playerSelection = PlayerPerformTriggerAction::Both;
    handle->controlledObject = Create("Ring")->transform();
    handle->selectedObjectInput = InputAction::Rotation;
    RotationPart p;
    p.target = Create("Part")->transform();
    p.axis = RotationAxis::Y;
    p.movementMode = MovementMode::FixedMovement;
    p.fixedAngleStep = 45.f;
    p.hasRandomRotateOnStart = false;
    handle->parts = {p};
    Step();
  }
  // Degrees about y, read from the handle's own part; one visit and a half stay well below 360, so
  // no wrap is handled.
  float PartYaw() const { return handle->parts[0].target->localEulerAngles().y; }

  engine::BoxCollider* box = nullptr;
  BaseGrabbingHandler* handle = nullptr;
};

TEST_F(GrabHandleTest, AGrabByPlayerTwoRestrictsPlayerTwosJoystickAndDrivesTheRing) {
  // It starts out set to the other player, so the grab itself has to change it.
  handle->playerJoytick = JoytickIndex::player1Joystick;
  Control(p2);
  h2->OnTriggerEnter(box);
  Press();
  EXPECT_FALSE(box->enabled());
  EXPECT_EQ(handle->playerJoytick, JoytickIndex::player2Joystick);
  // The grab needs this time before pushing is enabled; the stick has no part to play until then.
  RunFor(0.85);
  ASSERT_TRUE(handle->IsPushingObjectEnabled);
  EXPECT_EQ(p2->transform()->parent(), nullptr);  // no stand point: nothing to parent to
  Hold(p2, "V", 1.f);
  RunFor(1.0);
  // The signed difference from 0 makes this a test of direction: a ring turned slightly the other
  // way could read 350, which is above 10, but its difference is -10.
  EXPECT_GT(engine::Mathf::DeltaAngle(0.f, handle->controlledObject->eulerAngles().y), 10.f);
  EXPECT_TRUE(Sounds("crane_rotate"));
  Hold(p2, "V", 0.f);
  RunFor(0.5);
  EXPECT_TRUE(handle->isSolved);  // the released stick asks the (untested) parts
  // A second press lets go, and the handle's box, off during the grab, can be touched again.
  Press();
  EXPECT_FALSE(handle->IsPushingObjectEnabled);
  EXPECT_TRUE(box->enabled());
}

TEST_F(GrabHandleTest, AutomaticModeStepsPerVisitAndAnEarlyLeaveStopsWhereItIs) {
  handle->CanUseAutoAction = true;
  handle->inputAction = TriggerAction::AutoAction;
  handle->virtualCameraObject = Create("HandleCam");
  handle->virtualCameraObject->SetActive(false);
  h1->OnTriggerEnter(box);
  RunFor(0.7);  // 0.5 s wait, then 0.2 s of the 0.4 s turn
  EXPECT_TRUE(handle->virtualCameraObject->activeSelf());
  h1->OnTriggerExit(box);
  float stopped = PartYaw();
  // Halfway through the turn the part should stand near 22.5 degrees, so these limits exclude both
  // a turn not begun and one completed.
  EXPECT_GT(stopped, 5.f);
  EXPECT_LT(stopped, 40.f);
  EXPECT_FALSE(handle->virtualCameraObject->activeSelf());
  // Had leaving only hidden the camera, the remaining 0.2 seconds of the turn would show up here.
  RunFor(1.0);
  EXPECT_NEAR(PartYaw(), stopped, 1e-3f);

  h1->OnTriggerEnter(box);
  h1->OnTriggerEnter(box);  // later calls of one visit do nothing
  RunFor(1.5);
  // The new step starts from where the last one stopped and does not snap to a multiple of 45:
  // 22.5 would become 67.5. Two counted entries would have added 90.
  EXPECT_NEAR(PartYaw(), stopped + 45.f, 1e-2f);
  EXPECT_FALSE(handle->IsPushingObjectEnabled);  // nothing was grabbed
}

}  // namespace
}  // namespace game
