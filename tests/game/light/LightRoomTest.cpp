// The arc mover, the receiver room (receivers, containers, the puzzle and its water freeze) and
// the light ball holders.
#include <gtest/gtest.h>

#include "engine/tween/TransformTweens.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/AppEventManager.h"
#include "game/Puzzles/Light/BallHandler.h"
#include "game/Puzzles/Light/BallLightInteractionTriggerHandler.h"
#include "game/Puzzles/Light/LightBallPuzzleHandler.h"
#include "game/Puzzles/Light/LightReciver.h"
#include "game/Puzzles/Light/LightReflectionCountainer.h"
#include "game/Puzzles/Light/LightReflectionPuzzleHandler.h"
#include "game/Puzzles/Light/LightReflectionStatuePuzzle.h"
#include "game/Puzzles/Light/ProjectileMover.h"
#include "tests/game/light/LightWorld.h"

namespace game {
namespace {

// Provides a mover with its light and an arc from the origin to (4, 2, 0).
class ArcTest : public LightWorld {
 protected:
  ArcTest() {
    mover = Create("Mover")->AddComponent<ProjectileMover>();
    thrown = Create("Light");
    mover->transformToMove = thrown->transform();
    mover->startPoint = Create("A")->transform();
    mover->endPoint = Create("B")->transform();
    mover->endPoint->SetPosition({4.f, 2.f, 0.f});
  }
  ProjectileMover* mover = nullptr;
  engine::GameObject* thrown = nullptr;
};

TEST_F(ArcTest, HalfWayTheArcIsTwoAndAHalfAboveTheChordsMiddle) {
  // The middle of the chord is (2, 1, 0). With a height of 5 the lift there is half of that, 2.5,
  // so the point is at y = 3.5.
  const engine::Vector3 mid = ProjectileMover::ArcPoint({0.f, 0.f, 0.f}, {4.f, 2.f, 0.f}, 5.f, 0.5f);
  ExpectNear(mid, {2.f, 1.f + 2.5f, 0.f});
}

TEST_F(ArcTest, ALoopHidesAtTheEndAndShowsAgainAtTheStart) {
  mover->StartMovement();
  mover->StartMovement();  // a second start while running is ignored
  // The flight ends between 1.45 and 1.6 s, and the light returns between 2.45 and 2.6 s, so it is
  // hidden for about one second per loop.
  RunFor(1.45);
  EXPECT_TRUE(thrown->activeSelf());
  RunFor(0.15);
  EXPECT_FALSE(thrown->activeSelf());
  // While hidden, the light waits at the end point; it is not moved back as soon as it disappears.
  ExpectNear(thrown->transform()->position(), {4.f, 2.f, 0.f});
  RunFor(0.85);
  EXPECT_FALSE(thrown->activeSelf());
  RunFor(0.15);
  EXPECT_TRUE(thrown->activeSelf());
}

TEST_F(ArcTest, AWaterMoverWaitsForTheFreezeAndStopsWithTheThaw) {
  mover->isWaterDependent = true;
  // The mover was already enabled before the flag was set. Switching it off and on runs its
  // enabling step again, now with the flag in place.
  mover->gameObject()->SetActive(false);
  mover->gameObject()->SetActive(true);  // subscribes as a water mover
  mover->StartMovement();
  EXPECT_FALSE(mover->movementRoutine.IsRunning()) << "the water is not frozen";
  // The freeze starts the arc by itself; StartMovement is not called a second time.
  AppEventManager::SetWaterFreezeState(true);
  EXPECT_TRUE(mover->movementRoutine.IsRunning());
  RunFor(0.5);
  AppEventManager::SetWaterFreezeState(false);
  EXPECT_FALSE(mover->movementRoutine.IsRunning());
  EXPECT_FALSE(thrown->activeSelf()) << "the thaw hides the thrown light";
}

// Builds a room with one receiver in one container, so the puzzle depends on that receiver and on
// the frozen water.
class ReceiverTest : public LightWorld {
 protected:
  ReceiverTest() {
    // This state is static and could carry over from a test that froze the water, so it is reset
    // before the puzzle is created.
    AppConstant::IsWaterFreezed = false;
    puzzle = Create("Puzzle")->AddComponent<LightReflectionPuzzleHandler>();
    puzzle->virtualCamera = Create("Cam");
    puzzle->virtualCamera->SetActive(false);
    container = Create("Group")->AddComponent<LightReflectionCountainer>();
    container->lightReflectionPuzzleHandler = puzzle;
    container->GlowParticles = Create("Glow");
    container->GlowParticles->SetActive(false);
    container->projectileMover = Create("Arc")->AddComponent<ProjectileMover>();
    container->projectileMover->transformToMove = Create("Thrown")->transform();
    container->projectileMover->startPoint = Create("S")->transform();
    container->projectileMover->endPoint = Create("E")->transform();
    puzzle->containers.emplace_back(container);
    // A stone ahead and a wall behind: the beam bounces between them and meets the stone twice.
    stone = Wall({0.f, 0.f, 5.f}, {1.f, 1.f, 1.f}, "Stone", 0.f, "Stone");
    // The stone is a trigger, yet the beam must still hit it and bounce off it.
    stone->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* receiver = stone->AddComponent<LightReciver>();
    receiver->ReflectionCountainer = container;
    container->lightRecivers.emplace_back(receiver);
    Wall({0.f, 0.f, -3.f}, {4.f, 4.f, 1.f});
    // The beam goes 4.5 to the stone, 7 back to the wall's face at -2.5 and 7 to the stone again:
    // 18.5 of its length of 40, and three of its six reflections.
    beam = Emitter<LightReflectionStatuePuzzle>({0.f, 0.f, 0.f}, 0.f, 6, 40.f);
  }
  LightReflectionPuzzleHandler* puzzle = nullptr;
  LightReflectionCountainer* container = nullptr;
  engine::GameObject* stone = nullptr;
  LightReflectionStatuePuzzle* beam = nullptr;
};

TEST_F(ReceiverTest, AReceiverOnTwoSegmentsLightsOnceAndTheFirstDarkFrameDarkens) {
  Step();
  EXPECT_EQ(beam->previouslyHitReceivers.size(), 1u) << "touched by two segments, counted once";
  // Four points are the emitter and three hits, which proves that the beam did come back to the
  // stone.
  EXPECT_GE(beam->reflectionPoints.size(), 4u);
  EXPECT_TRUE(container->hasCompleted);
  EXPECT_TRUE(container->GlowParticles->activeSelf());
  EXPECT_TRUE(container->projectileMover->movementRoutine.IsRunning());

  // Nothing stands along +X, so the next frame finds no receiver. The container has to go dark and
  // stop its arc in that same frame, without a delay.
  beam->transform()->SetEulerAngles({0.f, 90.f, 0.f});
  Step();
  EXPECT_FALSE(container->hasCompleted);
  EXPECT_FALSE(container->GlowParticles->activeSelf());
  EXPECT_FALSE(container->projectileMover->movementRoutine.IsRunning());
}

TEST_F(ReceiverTest, AllLitBeforeTheFreezeSolvesOnIt) {
  Step();
  ASSERT_TRUE(container->hasCompleted);
  // A lit container alone does not solve the puzzle while the water is liquid.
  EXPECT_FALSE(puzzle->hasCompleted);
  // The check runs within the event itself: the puzzle is solved before another frame passes.
  AppEventManager::SetWaterFreezeState(true);
  EXPECT_TRUE(puzzle->hasCompleted);
  EXPECT_TRUE(puzzle->virtualCamera->activeSelf());
  RunFor(2.1);
  // The exit opens within 2.1 s of the solution, and the completion is logged by 4.6 s.
  EXPECT_TRUE(exit->activeSelf());
  RunFor(2.5);
  EXPECT_TRUE(Logged("completed"));
  AppEventManager::SetWaterFreezeState(false);
  EXPECT_TRUE(puzzle->hasCompleted) << "a thaw changes nothing of the solution";
}

// Builds a holder with a button and a socket, one ball out of its reach, and a counter that
// watches the ball's collider.
class BallTest : public LightWorld {
 protected:
  BallTest() {
    holderObject = Create("Holder");
    auto* box = holderObject->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({2.f, 2.f, 2.f});
    holder = holderObject->AddComponent<BallLightInteractionTriggerHandler>();
    holder->_buttonPressable = Create("Button")->transform();
    holder->_buttonPressable->SetLocalPosition({0.f, 1.f, 0.f});
    // This is the button's pressed height; it rests at 1, so the press moves it down by 0.2.
    holder->_pressingValue = 0.8f;
    holder->_animDurationButton = 0.2f;
    holder->_GemHolder = Create("Socket")->transform();
    holder->_GemHolder->SetPosition({0.f, 3.f, 0.f});
    // Awake is called by hand after the button and the socket are assigned, so that it runs with
    // them in place.
    holder->Awake();
    ball = Create("Ball");
    // The holder's trigger reaches one unit from the origin, so at x = 10 the ball does not touch
    // it and a test has to bring it there.
    ball->transform()->SetPosition({10.f, 0.f, 0.f});
    ball->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    ball->AddComponent<BallHandler>()->gemColor = GemColorType::yellow;
    // A press seats this ball, the one assigned to the holder.
    holder->_gemMoveable = ball->transform();
    counter = Create("Counter")->AddComponent<LightBallPuzzleHandler>();
    counter->balls.emplace_back(ball->GetComponent<engine::BoxCollider>());
  }
  engine::GameObject* holderObject = nullptr;
  BallLightInteractionTriggerHandler* holder = nullptr;
  engine::GameObject* ball = nullptr;
  LightBallPuzzleHandler* counter = nullptr;
};

TEST_F(BallTest, WithoutABallTheButtonSpringsBack) {
  holder->PerformAction(p1);
  RunFor(0.5);
  EXPECT_NEAR(holder->_buttonPressable->localPosition().y, 0.8f, 1e-4f);
  // The button is down at 0.5 s and back at its resting height by 1.3 s.
  RunFor(0.8);
  EXPECT_NEAR(holder->_buttonPressable->localPosition().y, 1.f, 1e-4f);
}

TEST_F(BallTest, ABallOfAnyColourLetsThePressSeatTheHoldersBall) {
  ball->transform()->SetPosition({0.f, 0.f, 0.f});
  // The overlap is noticed by the running physics and not by the move itself, so a short time has
  // to pass.
  RunFor(0.1);
  ASSERT_TRUE(holder->isGemMatch);
  int completed = 0;
  counter->onPuzzleComplete.AddListener([&] { ++completed; });
  // The counter is checked when the holder reports its action, so completion depends on the press
  // and not on the ball's arrival.
  holder->OnCustomAction.AddListener([&] { counter->CheckPuzzleCompletion(); });
  holder->PerformAction(p1);
  RunFor(1.1);
  EXPECT_EQ(ball->transform()->parent(), holder->_GemHolder.Get());
  ExpectNear(ball->transform()->position(), {0.f, 3.f, 0.f});
  // Seating turns the ball's collider off, and the counter holds a reference to that collider.
  EXPECT_FALSE(ball->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_EQ(completed, 1);
  // Checking again with the ball still seated reports completion a second time, so listeners must
  // cope with repeats.
  counter->CheckPuzzleCompletion();
  EXPECT_EQ(completed, 2) << "no latch";
}

TEST_F(BallTest, NoBallsListedCompletesAtOnce) {
  // With an empty list no ball is left to wait for, so the first check completes.
  counter->balls.clear();
  int completed = 0;
  counter->onPuzzleComplete.AddListener([&] { ++completed; });
  counter->CheckPuzzleCompletion();
  EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace game
