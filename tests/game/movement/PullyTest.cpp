// The pulley: the wheel and the linked object by the joystick of the character inside, the
// smoothed animator input, sound and particles at full deflection only, its own release (player
// 2's record, the chairlift) and the scripted turn.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/AutoRotation.h"
#include "game/Movement/PullyRotatorController.h"
#include "game/Puzzles/Mechanical/ChairliftRotator.h"
#include "game/Puzzles/Mechanical/SwapSoundPlateHandler.h"
#include "tests/game/movement/MovementWorld.h"

namespace game {
namespace {

// Sets up a pulley with a wheel, a gate, a standing spot and a camera, then drives it as play
// would: a character's trigger handler enters the volume, the button is pressed, the joystick is
// held and simulated time passes. Begin() is the shared path up to a running pulley, so a test
// that needs other settings during the opening changes them before calling it. The checks read the
// pulley's fields, the wheel and gate transforms, the character's animator and the two players'
// records, which the pulley changes as it opens and releases.
class PullyTest : public MovementWorld {
 protected:
  PullyTest() {
    auto* go = Create("Pulley");
    go->transform()->SetPosition({-20.f, 0.f, 20.f});
    go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    pulley = go->AddComponent<PullyRotatorController>();
    pulley->_inputAction = TriggerAction::GetButtonDown;
    pulley->_playerSelection = PlayerPerformTriggerAction::Player_2;
    pulley->pullyRotatingArea = Create("Wheel", go->transform())->transform();
    pulley->rotationDirection = RotationDirection::Up;
    pulley->speed = 1.f;
    gateFrame = Create("GateFrame")->transform();
    gateFrame->SetPosition({0.f, 0.f, 30.f});
    // A quarter turn about y sends the frame's local +z to world +x. Local and world directions
    // therefore differ for the gate, and a test can tell which of the two a movement followed.
    gateFrame->SetRotation(engine::Quat::Euler(0.f, 90.f, 0.f));
    pulley->currentObject = Create("Gate", gateFrame)->transform();
    pulley->playerTransformPosition = Create("Crank")->transform();
    pulley->playerTransformPosition->SetPosition({-20.f, 0.f, 18.f});
    pulley->virtualCameraObject = Create("PulleyCamera");
    // Starts off, so finding it active later shows that the opening switched it on.
    pulley->virtualCameraObject->SetActive(false);
  }

  // `player` walks in, presses and has been set up.
  void Begin(engine::GameObject* player) {
    Control(player);
    (player == p1 ? h1 : h2)->OnTriggerEnter(VolumeOf(pulley));
    Press();
    // The 0.8 s walk-in and the 1 s set-up make 1.8 s, which leaves 0.05 s of slack.
    RunFor(1.85);
    // A failed ASSERT returns from this helper alone; the calling test still runs on.
    ASSERT_TRUE(pulley->isPullyControllerEnabled);
  }
  // The angle is unsigned. The difference of two readings is the turn between them as long as the
  // wheel keeps going one way and stays below 180 degrees.
  float WheelAngle() const { return engine::Quat::Angle(engine::Quat::Identity, pulley->pullyRotatingArea->localRotation()); }
  engine::Transform* Gate() const { return pulley->currentObject.Get(); }

  PullyRotatorController* pulley = nullptr;
  engine::Transform* gateFrame = nullptr;
};

TEST_F(PullyTest, OpensForPlayer2AfterTheWalkInAndTheSetUp) {
  Control(p2);
  h2->OnTriggerEnter(VolumeOf(pulley));
  Press();
  EXPECT_EQ(players->player2Data.playerActionState, PlayerActionState::Action);
  EXPECT_FALSE(players->player2Data.controller->enabled());
  EXPECT_TRUE(pulley->virtualCameraObject->activeSelf());
  RunFor(1.7);
  EXPECT_FALSE(pulley->isPullyControllerEnabled);  // 0.8 s walk-in and 1 s set-up
  EXPECT_EQ(p2->transform()->parent(), nullptr);
  // Brings the total to 1.85 s, just past the end of the opening, while the check above sits 0.1 s
  // before it.
  RunFor(0.15);
  EXPECT_TRUE(pulley->isPullyControllerEnabled);
  EXPECT_EQ(AnimatorOf(p2)->GetCurrentState(0).name, "LadderPully");
  EXPECT_LT(engine::Vec3::Distance(p2->transform()->position(), pulley->playerTransformPosition->position()), 1e-3f);
}

struct CrankCase {
  const char* name;
  float input;
  bool sound;
};

class Cranks : public PullyTest, public ::testing::WithParamInterface<CrankCase> {};

// Two readings one second apart give the wheel's speed: 20 degrees at full deflection and 10 at
// half, within 0.5. The half second before the first reading keeps the start of the turn out of
// the measurement.
TEST_P(Cranks, TheWheelTurnsWithTheInputAndOnlyFullDeflectionSounds) {
  Begin(p2);
  Stick(2, GetParam().input);
  RunFor(0.5);
  float a0 = WheelAngle();
  RunFor(1.0);
  EXPECT_NEAR(WheelAngle() - a0, 20.f * GetParam().input, 0.5f);
  EXPECT_EQ(CranePlays(), GetParam().sound);
  if (GetParam().sound) {
    EXPECT_FLOAT_EQ(SoundVolume(), 1.f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Cranks,
                         ::testing::Values(CrankCase{"Full", 1.f, true}, CrankCase{"Half", 0.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PullyTest, WithALimitTheObjectStopsAtTheBoxAndItsParticlesShowOnlyAtFullDeflection) {
  pulley->useLimit = true;
  // The box has height but no width or depth, so the gate may rise to 0.5 while its x has to stay
  // at exactly 0.
  pulley->maxLimit = {0.f, 0.5f, 0.f};
  pulley->enableParticles = true;
  pulley->ObjectParticles = Create("Dust");
  Begin(p2);
  Stick(2, 1.f);
  RunFor(2.0);
  EXPECT_FLOAT_EQ(Gate()->localPosition().y, 0.5f);
  EXPECT_EQ(Gate()->localPosition().x, 0.f);
  EXPECT_TRUE(pulley->ObjectParticles->activeSelf());
  Stick(2, 0.5f);
  RunFor(0.5);
  EXPECT_FALSE(pulley->ObjectParticles->activeSelf());
  Stick(2, -1.f);
  // Longer than the way down needs, so resting at exactly 0 shows the lower bound holding and not
  // a lucky moment.
  RunFor(3.0);
  EXPECT_FLOAT_EQ(Gate()->localPosition().y, 0.f);
}

TEST_F(PullyTest, WithoutALimitMovementGoesAlongAWorldDirectionAndRotationAboutALocalAxis) {
  pulley->rotationDirection = RotationDirection::Forward;
  Begin(p2);
  Stick(2, 1.f);
  RunFor(1.0);
  engine::Vector3 p = Gate()->position();
  // Had the gate followed its frame's forward instead, x would have grown and z would have stayed
  // at 30.
  EXPECT_GT(p.z, 30.5f);  // world forward, though the frame is turned
  EXPECT_NEAR(p.x, 0.f, 1e-3f);

  // The mode is switched while the pulley runs and the stick is still held, so no new opening is
  // needed for the second half.
  pulley->inputAction = InputAction::Rotation;
  pulley->objectDirection = RotationDirection::Forward;  // the gate's own forward, world +x
  pulley->speed = 30.f;
  RunFor(1.0);
  EXPECT_GT(engine::Quat::Angle(engine::Quat::Identity, Gate()->localRotation()), 20.f);
  // A turn about the gate's own forward leaves that forward where it was, at world +x. A turn
  // about world forward would have swung it away.
  EXPECT_NEAR(engine::Vec3::Angle(Gate()->forward(), engine::Vec3::Right), 0.f, 1e-2f);  // turned about it
}

// Each frame the animator value may move by 1/60 x 20 x 0.5, about 0.167, towards the
// InputVertical of the frame before. A full rise from 0 to 1 thus takes six frames, well inside
// the 40 that are stepped.
TEST_F(PullyTest, TheAnimatorInputLagsAFrameAndRisesAtHalfTheWheelSpeed) {
  Begin(p2);
  Stick(2, 1.f);
  float lastAnimator = AnimatorOf(p2)->GetFloat("InputVertical");
  float lastInput = pulley->InputVertical;
  bool rising = false;
  for (int i = 0; i < 40; ++i) {
    Step();
    float now = AnimatorOf(p2)->GetFloat("InputVertical");
    EXPECT_NEAR(now, engine::Mathf::MoveTowards(lastAnimator, lastInput, (1.f / 60.f) * 20.f * 0.5f), 1e-4f) << i;
    // Without this flag the loop would also pass if both values stayed at 0 throughout.
    rising = rising || now > lastAnimator;
    lastAnimator = now;
    lastInput = pulley->InputVertical;
  }
  EXPECT_TRUE(rising);
  EXPECT_FLOAT_EQ(AnimatorOf(p2)->GetFloat("InputMagnitude"), 1.f);
}

TEST_F(PullyTest, ReleasingAPulleyHeldByPlayer1ClearsPlayer2sRecordAndLeavesPlayer1InAction) {
  pulley->_playerSelection = PlayerPerformTriggerAction::Both;
  Begin(p1);
  Press();
  EXPECT_FALSE(pulley->isPullyControllerEnabled);
  EXPECT_EQ(players->player1Data.playerActionState, PlayerActionState::Action);  // as the levels were built
  EXPECT_EQ(players->player2Data.playerActionState, PlayerActionState::Free);
  EXPECT_TRUE(players->player1Data.controller->enabled());
  EXPECT_FALSE(ActionShown());
  EXPECT_FALSE(pulley->virtualCameraObject->activeSelf());
}

TEST_F(PullyTest, TheButtonReleasesTheCharacterInsideAfterASwitchDuringTheOpening) {
  Begin(p2);
  Press();
  ASSERT_FALSE(pulley->isPullyControllerEnabled);
  RunFor(1.0);
  // The first release ended the earlier visit, so the character enters the volume again before the
  // next press.
  h2->OnTriggerEnter(VolumeOf(pulley));
  Press();
  RunFor(0.3);
  hub->OnClickControlChange();  // to player 1 while player 2 walks in
  // With the 0.3 s before the switch this makes 1.9 s, enough for the opening to finish although
  // player 1 is now the controlled one.
  RunFor(1.6);
  ASSERT_TRUE(pulley->isPullyControllerEnabled);
  ASSERT_TRUE(ActionShown());
  Press();
  EXPECT_FALSE(pulley->isPullyControllerEnabled);
  EXPECT_TRUE(players->player2Data.controller->enabled());
  EXPECT_TRUE(players->player2Data.input->enabled());
}

TEST_F(PullyTest, AReleaseWhileIdleOnlyZeroesTheInputAndStopsTheChairlift) {
  auto* chairlift = pulley->gameObject()->AddComponent<ChairliftRotator>();
  auto* seat = Create("Seat")->AddComponent<engine::AutoRotation>();
  chairlift->autoRotators.emplace_back(seat);
  chairlift->pullyRotatorController = pulley;
  // Set by hand while the pulley is idle, so there is a value for the release to clear.
  pulley->InputVertical = 0.6f;
  chairlift->DoAction();
  EXPECT_TRUE(seat->enabled());
  players->player2Data.playerActionState = PlayerActionState::Action;  // someone else's business
  // The camera, the action button and player 2's state are all put where a full release would
  // change them. Finding them untouched shows that the idle release skipped that part.
  pulley->virtualCameraObject->SetActive(true);
  actionButton->gameObject()->SetActive(true);

  // No frame is stepped before the checks, so the input and the seat have to change in the
  // coroutine's first stretch, before it waits.
  hub->StartCoroutine(pulley->PullyControllerDisable(p2));
  EXPECT_EQ(pulley->InputVertical, 0.f);
  EXPECT_FALSE(seat->enabled());
  EXPECT_EQ(players->player2Data.playerActionState, PlayerActionState::Action);
  EXPECT_TRUE(pulley->virtualCameraObject->activeSelf());
  EXPECT_TRUE(ActionShown());
}

TEST_F(PullyTest, TheScriptedTurnPlaysInOrderAndEndsAskingTheSwapPuzzleWithoutBindingARelease) {
  pulley->autoPullyRotator = true;
  auto* wheelAnimator = pulley->pullyRotatingArea->gameObject()->AddComponent<engine::Animator>();
  wheelAnimator->SetController(engine::AnimatorController::FromText(R"({"layers": [{"name": "Base", "defaultState": "Idle",
      "states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Wheel Rotating", "length": 2}]}]})", "Wheel"));
  pulley->pullyAnim = wheelAnimator;
  auto* swap = Create("SwapPuzzle")->AddComponent<SwapSoundPlateHandler>();
  auto* plate = Create("Plate");
  swap->objectsToSwap.emplace_back(plate);
  swap->swapingPlateHandler.emplace_back(plate);
  swap->doorCamera = Create("DoorCamera");
  swap->doorCamera->SetActive(false);
  pulley->swapSoundPlateHandler = swap;

  Control(p2);
  h2->OnTriggerEnter(VolumeOf(pulley));
  Press();
  // From the press, the wheel starts between 2.45 and 2.55 s, PullyEnd is set between 4.55 and
  // 4.65 s, and the puzzle has been asked by 6.7 s. Each pair of checks brackets one of the first
  // two moments.
  RunFor(2.45);
  EXPECT_NE(wheelAnimator->GetCurrentState(0).name, "Wheel Rotating");
  RunFor(0.1);
  EXPECT_EQ(wheelAnimator->GetCurrentState(0).name, "Wheel Rotating");
  RunFor(2.0);
  EXPECT_FALSE(AnimatorOf(p2)->GetBool("PullyEnd"));
  RunFor(0.1);
  EXPECT_TRUE(AnimatorOf(p2)->GetBool("PullyEnd"));
  EXPECT_FALSE(swap->isCompleted);
  RunFor(2.05);
  EXPECT_TRUE(swap->isCompleted);
  EXPECT_TRUE(swap->doorCamera->activeSelf());
  // No listener on the button means a further press has nothing to release; the turn gives the
  // character back by itself.
  EXPECT_EQ(actionButton->onClick.listenerCount(), 0);
  EXPECT_FALSE(pulley->isPullyControllerEnabled);
  EXPECT_EQ(players->player2Data.playerActionState, PlayerActionState::Free);
  EXPECT_FALSE(players->player2Data.currentAction);
  EXPECT_TRUE(players->player2Data.controller->enabled());
}

}  // namespace
}  // namespace game
