// The rides and movement zones: the path ride, both seesaw designs, the snowball, the crouch zone,
// moving ground, the free-climb zone and the arc mover the seesaws start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/camera/WaypointPath.h"
#include "engine/character/FreeClimb.h"
#include "engine/character/SplineMover.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/Movement/CrouchTriggerHandler.h"
#include "game/Movement/MoveableGround.h"
#include "game/Movement/PlayerClimbingTriggerHandler.h"
#include "game/Movement/SeesawAndSplineDualTriggerHandler.h"
#include "game/Movement/SeesawTriggerHandler.h"
#include "game/Movement/SnowballController.h"
#include "game/Movement/SplineMoverTriggerHandler.h"
#include "game/Movement/SplineTriggerMover.h"
#include "game/Puzzles/Light/ProjectileMover.h"
#include "tests/game/gameplay/GameplayWorld.h"
#include "tests/support/CharacterHelpers.h"
#include "tests/support/PhysicsHelpers.h"

namespace {

using engine::Vector3;

// Tests rides and zones that act on characters entering and leaving them. Most tests call
// PerformAction and PerformActionOnExit directly, so the order and timing of entries are exact;
// the moving ground is tested with real trigger contacts, and the snowball with hand-made
// collisions. In the seesaws an entry picks the character to throw, hands it to an arc mover as
// its target and switches a camera for the length of the throw. Timed behaviour is checked just
// before and just after the moment it should happen.
constexpr const char* kJumper = R"({"parameters": [],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
    {"name": "Idle", "length": 1, "loop": true}, {"name": "BigJump", "length": 1}]}]})";

class RidesTest : public gameplay_test::GameplayWorld {
 protected:
  // The base class makes the players, so it has to run before player 2 can be given an animator.
  // The ground is wide enough for all the places the tests put things.
  void SetUp() override {
    GameplayWorld::SetUp();
    testing_support::MakeBlock("Ground", {0.f, 0.f, 0.f}, {200.f, 1.f, 200.f});
    p2Animator = p2->gameObject()->AddComponent<engine::Animator>();
    p2Animator->SetController(engine::AnimatorController::FromText(kJumper, "Jumper"));
  }

  engine::Transform* Point(const char* name, Vector3 at) {
    auto* go = Create(name);
    go->transform()->SetPosition(at);
    return go->transform();
  }

  // Makes an arc mover with its two end points but leaves it idle and without a target; the test
  // or the seesaw supplies the object to move and starts it. With seesaw false the flight repeats.
  game::ProjectileMover* Mover(const char* name, Vector3 from, Vector3 to, bool seesaw = true) {
    auto* m = Create(name)->AddComponent<game::ProjectileMover>();
    m->startPoint = Point("Start", from);
    m->endPoint = Point("End", to);
    m->isSeesawInteraction = seesaw;
    return m;
  }

  // For cameras that a throw is expected to switch on.
  engine::GameObject* Off(const char* name) {
    auto* go = Create(name);
    go->SetActive(false);
    return go;
  }

  std::string P2State() const { return p2Animator->GetCurrentState(0).name; }

  engine::Animator* p2Animator = nullptr;
};

// --- The arc mover -------------------------------------------------------------------------

TEST_F(RidesTest, TheArcRisesByItsHeightAtTheMiddleAndEndsOnTheEndPoint) {
  const Vector3 a{0.f, 0.f, 0.f}, b{10.f, 2.f, 0.f};
  // Compared exactly, so the curve has to return the end points themselves, with no rounding left
  // over.
  EXPECT_EQ(game::ProjectileMover::ArcPoint(a, b, 5.f, 0.f), a);
  EXPECT_EQ(game::ProjectileMover::ArcPoint(a, b, 5.f, 1.f), b);
  const Vector3 mid = game::ProjectileMover::ArcPoint(a, b, 5.f, 0.5f);
  EXPECT_NEAR(mid.x, 5.f, 1e-5f);
  EXPECT_NEAR(mid.y, 1.f + 2.5f, 1e-5f);  // half the control point's lift over the chord's middle
}

TEST_F(RidesTest, ASeesawArcEndsAtTheEndPointAndALoopingOneComesBackAfterItsDelay) {
  auto* ball = Create("Ball");
  auto* once = Mover("Once", {0.f, 1.f, 0.f}, {6.f, 1.f, 0.f}, true);
  once->transformToMove = ball->transform();
  once->StartCoroutine(once->MoveInArc());
  // Half of the 1.5 s flight, where the arc stands highest: 2.5 above the two ends, which are
  // level here.
  RunFor(0.75);
  EXPECT_NEAR(ball->transform()->position().y, 1.f + 2.5f, 0.1f);
  RunFor(0.8);
  EXPECT_EQ(ball->transform()->position(), Vector3(6.f, 1.f, 0.f));
  // Two more seconds show that a seesaw flight neither hides the object nor starts over.
  RunFor(2.0);
  EXPECT_TRUE(ball->activeSelf());
  EXPECT_EQ(ball->transform()->position(), Vector3(6.f, 1.f, 0.f));

  auto* loop = Mover("Loop", {0.f, 1.f, 10.f}, {6.f, 1.f, 10.f}, false);
  loop->transformToMove = ball->transform();
  loop->StartCoroutine(loop->MoveInArc());
  loop->startPoint->SetPosition({50.f, 1.f, 10.f});  // read once: the first flight keeps its curve
  // The 1.5 s flight is over and the ball is hidden. It stays so until 2.5 s, which the checks at
  // 2.45 and 2.65 s bracket.
  RunFor(1.55);
  EXPECT_FALSE(ball->activeSelf());
  RunFor(0.9);
  EXPECT_FALSE(ball->activeSelf());
  RunFor(0.2);  // after the 1 s delay it is back at the start point's current place
  EXPECT_TRUE(ball->activeSelf());
  EXPECT_LT(ball->transform()->position().x, 2.f);  // flying the first curve again, not from x = 50
}

// --- The dual seesaw -----------------------------------------------------------------------

class DualSeesaw : public RidesTest {
 protected:
  // The two ends know each other, but their parts differ: y holds the camera and the arc mover,
  // since player 2 is thrown from there, and x holds the indicator that goes away on the throw.
  // The boards tilt in opposite directions.
  void SetUp() override {
    RidesTest::SetUp();
    x = Create("SeesawX")->AddComponent<game::SeesawAndSplineDualTriggerHandler>();
    y = Create("SeesawY")->AddComponent<game::SeesawAndSplineDualTriggerHandler>();
    x->otherTrigger = y;
    y->otherTrigger = x;
    x->IndicatorObject = Create("Indicator");
    x->_balancingPlatform = Create("BoardX")->transform();
    x->_platformRotation = {0.f, 0.f, -15.f};
    y->_balancingPlatform = Create("BoardY")->transform();
    y->_platformRotation = {0.f, 0.f, 15.f};
    y->_camera = Off("ThrowCamera");
    y->projectileMover = Mover("Arc", {3.f, 0.f, 0.f}, {3.f, 4.f, 8.f});
    RunFor(0.5);  // entries at game time 0 would not count
  }
  // Calls the entry action directly, so the test alone decides the frame in which a character
  // counts as having entered.
  void Enter(game::SeesawAndSplineDualTriggerHandler* end, engine::CharacterController* who) {
    end->PerformAction(who->gameObject());
  }
  bool CameraOn() const { return y->_camera->activeSelf(); }

  game::SeesawAndSplineDualTriggerHandler* x = nullptr;
  game::SeesawAndSplineDualTriggerHandler* y = nullptr;
};

TEST_F(DualSeesaw, PlayerTwoWaitingOnYThenPlayerOneLandingOnXThrowsPlayerTwo) {
  Enter(y, p2);
  Step(2);
  EXPECT_TRUE(y->isPlayer2Inside);
  // Standing on y is enough to make player 2 the target; the throw itself waits for player 1.
  EXPECT_EQ(y->projectileMover->transformToMove.Get(), p2->transform());
  // The gap makes player 2's entry clearly the earlier one, which the throw depends on.
  RunFor(0.3);
  Enter(x, p1);
  Step(2);
  EXPECT_TRUE(x->isPlayer1Inside);
  EXPECT_TRUE(y->isPlayer2Jumping);
  EXPECT_TRUE(CameraOn());
  EXPECT_FALSE(x->IndicatorObject->activeSelf());
  RunFor(0.3);
  EXPECT_EQ(P2State(), "BigJump");
  RunFor(0.5);
  // The arc runs from height 0 to height 4, so being above 2 shows the mover carrying the
  // character.
  EXPECT_GT(p2->transform()->position().y, 2.f);
  RunFor(2.0);
  EXPECT_FALSE(CameraOn());
  EXPECT_FALSE(y->isPlayer2Jumping);
  RunFor(1.0);
  // Euler angles are read back between 0 and 360, so a tilt of -15 appears as 345.
  EXPECT_NEAR(x->_balancingPlatform->localEulerAngles().z, 345.f, 0.01f);
  EXPECT_NEAR(y->_balancingPlatform->localEulerAngles().z, 15.f, 0.01f);
}

TEST_F(DualSeesaw, OnlyPlayerTwoFirstAndStrictlyEarlierThrows) {
  struct Case {
    const char* name;
    int framesFromPlayer2ToPlayer1;  // negative: player 1 first
    bool throws;
  };
  // Ten frames are a sixth of a second. The third case puts both entries at the same game time,
  // which tells a strict comparison from one that accepts a tie.
  const Case cases[] = {{"player 2 first", 10, true}, {"player 1 first", -10, false}, {"the same instant", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one seesaw, so both characters leave and any running throw is given 3 s to
    // end before the next case begins.
    x->PerformActionOnExit(p1->gameObject());
    y->PerformActionOnExit(p2->gameObject());
    RunFor(3.0);
    ASSERT_FALSE(y->isPlayer2Jumping);
    if (c.framesFromPlayer2ToPlayer1 < 0) {
      Enter(x, p1);
      Step(-c.framesFromPlayer2ToPlayer1);
      Enter(y, p2);
    } else {
      Enter(y, p2);
      Step(c.framesFromPlayer2ToPlayer1);
      Enter(x, p1);
    }
    Step(2);
    EXPECT_EQ(y->isPlayer2Jumping, c.throws);
    EXPECT_EQ(CameraOn(), c.throws);
    RunFor(0.6);
    EXPECT_NEAR(x->_balancingPlatform->localEulerAngles().z, 345.f, 0.01f);  // the board tilts in any case
  }
}

TEST_F(DualSeesaw, ASecondThrowWhilePlayerTwoIsInTheAirIsIgnored) {
  Enter(y, p2);
  RunFor(0.2);
  Enter(x, p1);
  Step(2);
  ASSERT_TRUE(y->isPlayer2Jumping);
  RunFor(0.5);
  // Player 1 leaves and lands again, so this is a fresh entry and not the old one still counting.
  x->PerformActionOnExit(p1->gameObject());
  Enter(x, p1);  // player 1 lands again mid-flight
  Step(2);
  RunFor(2.3);  // 2.75 s after the first throw: its shot ends, and no second one runs
  EXPECT_FALSE(y->isPlayer2Jumping);
  // A throw started by the second landing would have begun about half a second later and would
  // still hold the camera on here.
  EXPECT_FALSE(CameraOn());
  RunFor(1.0);
  EXPECT_FALSE(CameraOn());
}

TEST_F(DualSeesaw, PlayerTwoLeavingKeepsTheTargetOnlyWhileAThrowRuns) {
  Enter(y, p2);
  RunFor(0.2);
  Enter(x, p1);
  Step(2);
  y->PerformActionOnExit(p2->gameObject());  // thrown off the board
  // Leaving resets the entry time to -1 even in mid-throw, so this visit cannot count for a later
  // landing.
  EXPECT_EQ(y->player2EntryTime, -1.f);
  // The mover still needs its target to finish the flight, so the exit must not take it away yet.
  EXPECT_EQ(y->projectileMover->transformToMove.Get(), p2->transform());
  RunFor(3.0);  // the throw ends with player 2 outside: the target goes
  EXPECT_FALSE(y->projectileMover->transformToMove);
  Enter(y, p2);
  Step(2);
  y->PerformActionOnExit(p2->gameObject());  // walking off without a throw clears it at once
  EXPECT_FALSE(y->projectileMover->transformToMove);
}

// --- The seesaw with a landing end ---------------------------------------------------------

class LandingSeesaw : public RidesTest {
 protected:
  // The link goes one way: the landing end knows the standing end and starts the throw through it.
  // The standing end holds the arc mover, and the camera sits with the landing end.
  void SetUp() override {
    RidesTest::SetUp();
    stand = Create("SeesawEnd")->AddComponent<game::SeesawTriggerHandler>();
    stand->_balancingPlatform = Create("Board")->transform();
    stand->_platformRotation = {0.f, 0.f, 12.f};
    stand->projectileMover = Mover("Arc", {3.f, 0.f, 0.f}, {3.f, 4.f, 8.f});
    landing = Create("LandingEnd")->AddComponent<game::SplineMoverTriggerHandler>();
    landing->_balancingPlatform = Create("LandingBoard")->transform();
    landing->_platformRotation = {0.f, 0.f, -12.f};
    landing->_camera = Off("ThrowCamera");
    landing->seesawTriggerHandler = stand;
  }
  // The character the arc mover would throw now, or null when nobody is set.
  engine::Transform* Target() const { return stand->projectileMover->transformToMove.Get(); }

  game::SeesawTriggerHandler* stand = nullptr;
  game::SplineMoverTriggerHandler* landing = nullptr;
};

TEST_F(LandingSeesaw, PlayerTwoBecomesTheTargetAtTheEndOfTheFrameAndLeavingClearsIt) {
  stand->PerformAction(p1->gameObject());
  // Player 1 has had a full frame to be taken as the target and still is not, so the null does not
  // come from looking too early.
  Step();
  EXPECT_EQ(Target(), nullptr);
  stand->PerformAction(p2->gameObject());
  // Still null in the same frame: the target is set after a wait, and the Step() below lets that
  // pass.
  EXPECT_EQ(Target(), nullptr);
  Step();
  EXPECT_EQ(Target(), p2->transform());
  stand->PerformActionOnExit(p1->gameObject());
  // The exit looks at who is leaving, so player 1 stepping off does not take away player 2's
  // target.
  EXPECT_EQ(Target(), p2->transform());
  stand->PerformActionOnExit(p2->gameObject());
  EXPECT_EQ(Target(), nullptr);
}

TEST_F(LandingSeesaw, PlayerOneLandingThrowsAndCanTargetBeNullKeepsAThrownPlayerTwoAsTarget) {
  stand->PerformAction(p2->gameObject());
  Step();
  landing->PerformAction(p1->gameObject());
  // True means the target is being held, whatever the name suggests: while it is set, an exit
  // leaves the target alone. It is set during the landing call itself, before any frame passes.
  EXPECT_TRUE(stand->canTargetbeNull);
  EXPECT_TRUE(landing->_camera->activeSelf());
  // The jump animation comes between 0.2 and 0.3 s after the landing, so the two checks stand on
  // either side of it.
  RunFor(0.2);
  EXPECT_NE(P2State(), "BigJump");
  RunFor(0.1);
  EXPECT_EQ(P2State(), "BigJump");
  stand->PerformActionOnExit(p2->gameObject());  // thrown off the board
  EXPECT_EQ(Target(), p2->transform());
  RunFor(1.0);
  // Past the middle of an arc that goes from z 0 to z 8, so the flight went on after the exit.
  EXPECT_GT(p2->transform()->position().z, 4.f);
  RunFor(1.3);  // 2.5 s after the landing: the shot ends and the hold is let go
  EXPECT_FALSE(landing->_camera->activeSelf());
  EXPECT_FALSE(stand->canTargetbeNull);
  EXPECT_NEAR(landing->_balancingPlatform->localEulerAngles().z, 348.f, 0.01f);
  // With the hold gone the same exit call now clears the target.
  stand->PerformActionOnExit(p2->gameObject());
  EXPECT_EQ(Target(), nullptr);
}

TEST_F(LandingSeesaw, PlayerOneLandingFirstOrPlayerTwoLandingOnlyTilts) {
  landing->PerformAction(p1->gameObject());  // nobody stands on the other end yet
  stand->PerformAction(p2->gameObject());
  Step();
  landing->PerformAction(p2->gameObject());  // the wrong character lands
  // Long enough for a throw to have shown itself, and for both boards to finish tilting.
  RunFor(1.0);
  EXPECT_FALSE(stand->canTargetbeNull);
  EXPECT_FALSE(landing->_camera->activeSelf());
  EXPECT_NE(P2State(), "BigJump");
  EXPECT_NEAR(landing->_balancingPlatform->localEulerAngles().z, 348.f, 0.01f);
  // The standing end tilts as well, though no throw took place.
  EXPECT_NEAR(stand->_balancingPlatform->localEulerAngles().z, 12.f, 0.01f);
}

// --- The snowball --------------------------------------------------------------------------

class Snowball : public RidesTest {
 protected:
  // The collider and the rigidbody go on before the controller, because rb is expected to be set
  // as soon as the ball is returned, with no frame stepped. The scale stays at 1, so the radius is
  // 0.5 in world units too.
  game::SnowballController* Ball(Vector3 at) {
    auto* go = Create("Snowball");
    go->transform()->SetPosition(at);
    go->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    go->AddComponent<engine::Rigidbody>();
    auto* ball = go->AddComponent<game::SnowballController>();
    ball->IndicatorObject = Create("SnowIndicator");
    return ball;
  }
};

TEST_F(Snowball, IsKinematicUntilPlayerOneTouchesItAndPlayerTwoCannotPush) {
  auto* ball = Ball({0.f, 0.5f, 5.f});
  EXPECT_TRUE(ball->rb->isKinematic());
  EXPECT_EQ(ball->lastPosition, Vector3(0.f, 0.5f, 5.f));
  // A hand-made contact, so the handlers can be called in a chosen order without the bodies having
  // to meet.
  engine::Collision touch;
  touch.collider = p1->GetComponent<engine::Collider>();
  touch.rigidbody = p1->GetComponent<engine::Rigidbody>();
  ball->OnCollisionEnter(touch);
  EXPECT_TRUE(ball->canMove);
  EXPECT_FALSE(ball->rb->isKinematic());
  EXPECT_FALSE(ball->IndicatorObject->activeSelf());
  engine::Collision shove;
  shove.collider = p2->GetComponent<engine::Collider>();
  shove.rigidbody = p2->GetComponent<engine::Rigidbody>();
  ball->OnCollisionEnter(shove);
  // Player 1 has not let go yet, and still player 2's touch makes the ball kinematic again.
  EXPECT_TRUE(ball->rb->isKinematic());
  ball->OnCollisionExit(touch);
  EXPECT_FALSE(ball->canMove);
}

TEST_F(Snowball, GrowsAndRollsByItsMovementUpToItsLargestSize) {
  struct Case {
    const char* name;
    float startScale;
    Vector3 move;
    float expectScale;
    bool turns;
  };
  // Growth is the length of the move times 0.01: a move of 0.5 adds 0.005. In the third case (0.3,
  // 0, 0.4) also has length 0.5, which would give 3.004, so the result is held at 3.
  const Case cases[] = {
      {"a move of 0.0001 does nothing", 1.f, {0.f, 0.f, 0.0001f}, 1.f, false},
      {"a move grows by its length times the rate", 1.f, {0.f, 0.f, 0.5f}, 1.005f, true},
      {"growth stops at the largest size", 2.999f, {0.3f, 0.f, 0.4f}, 3.f, true},
      {"at the largest size it turns without growing", 3.f, {0.f, 0.f, 0.2f}, 3.f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* ball = Ball({0.f, 5.f, 5.f});
    ball->transform()->SetLocalScale({c.startScale, c.startScale, c.startScale});
    // Called directly with the move and with no frame in between, so neither physics nor the
    // ball's own tracking adds to the result.
    ball->Roll(c.move);
    EXPECT_NEAR(ball->transform()->localScale().x, c.expectScale, 1e-5f);
    EXPECT_NEAR(ball->transform()->localScale().z, c.expectScale, 1e-5f);
    const float turned = engine::Quat::Angle(ball->transform()->rotation(), engine::Quat::Identity);
    if (!c.turns) {
      // Exactly 0, because rolling even 0.0001 would give a small angle; moves this short are
      // skipped altogether.
      EXPECT_EQ(turned, 0.f);
      continue;
    }
    const float length = engine::Vec3::Magnitude(c.move);
    // Rolling without slipping turns by the length over the radius. The radius uses the grown
    // scale: for the second case 0.5 / (0.5 x 1.005) is about 0.995 radians, or 57 degrees.
    EXPECT_NEAR(turned, length / (0.5f * c.expectScale) * engine::Mathf::Rad2Deg, 1e-3f);
  }
}

TEST_F(Snowball, ItsTopMovesAlongItsMotion) {
  // The moves run along z, along negative x and diagonally, so a wrong sign on either axis would
  // show.
  for (Vector3 move : {Vector3(0.f, 0.f, 0.2f), Vector3(-0.2f, 0.f, 0.f), Vector3(0.15f, 0.f, -0.1f)}) {
    auto* ball = Ball({0.f, 5.f, 5.f});
    ball->Roll(move);
    const Vector3 top = ball->transform()->up();
    // A positive product means the top leans the way the ball travels. A roll in the wrong
    // direction would make it negative.
    EXPECT_GT(engine::Vec3::Dot(top, engine::Vec3::Normalize(move)), 0.05f) << move.x << "," << move.z;
  }
}

TEST_F(Snowball, PushedByPlayerOneItGrowsFrameByFrame) {
  auto* ball = Ball({0.f, 0.5f, 5.f});
  engine::Collision touch;
  touch.collider = p1->GetComponent<engine::Collider>();
  ball->OnCollisionEnter(touch);
  for (int i = 0; i < 10; ++i) {
    // The ball is moved by hand and the frame update picks up the change of position. Ten moves of
    // 0.1 make one unit, which adds 0.01 to the scale.
    ball->transform()->SetPosition(ball->transform()->position() + Vector3(0.f, 0.f, 0.1f));
    Step();
  }
  EXPECT_NEAR(ball->transform()->localScale().x, 1.f + 1.f * 0.01f, 1e-3f);
  ball->OnCollisionExit(touch);
  const float grown = ball->transform()->localScale().x;
  // A whole unit of movement with nobody touching the ball; the scale has to stay exactly as it
  // was.
  ball->transform()->SetPosition(ball->transform()->position() + Vector3(0.f, 0.f, 1.f));
  Step();
  EXPECT_EQ(ball->transform()->localScale().x, grown);
}

// --- Zones ---------------------------------------------------------------------------------

TEST_F(RidesTest, ThePathRideDrivesEachPathForOneSecond) {
  auto* mover = p1->gameObject()->AddComponent<engine::SplineMover>();
  mover->SetEnabled(false);
  // The ride gets the spline mover through the player's record. The next test leaves this out and
  // nothing happens.
  players->player1Data.splineMover = mover;
  auto* ride = Create("PathRide")->AddComponent<game::SplineTriggerMover>();
  ride->_enterPath = Create("EnterPath")->AddComponent<engine::WaypointPath>();
  ride->_exitPath = Create("ExitPath")->AddComponent<engine::WaypointPath>();
  ride->_exitTransformPosition = Point("Exit", {0.f, 0.f, 30.f});
  ride->PerformAction(p1->gameObject());
  EXPECT_TRUE(mover->enabled());
  EXPECT_EQ(mover->path(), ride->_enterPath.Get());
  // The entry path lasts 1 s, so at 0.95 s it is still being driven and at 1.05 s the exit path
  // has taken over, with the character near the exit at z 30.
  RunFor(0.95);
  EXPECT_TRUE(mover->enabled());
  RunFor(0.1);
  EXPECT_EQ(mover->path(), ride->_exitPath.Get());
  EXPECT_TRUE(mover->enabled());
  EXPECT_NEAR(p1->transform()->position().z, 30.f, 0.5f);
  // Now 2.05 s in, past the exit path's own second, so the spline mover is off again.
  RunFor(1.0);
  EXPECT_FALSE(mover->enabled());
}

TEST_F(RidesTest, ThePathRideNeedsItsPathsExitAndTheSplineMover) {
  auto* ride = Create("PathRide")->AddComponent<game::SplineTriggerMover>();
  ride->_enterPath = Create("EnterPath")->AddComponent<engine::WaypointPath>();
  ride->_exitPath = Create("ExitPath")->AddComponent<engine::WaypointPath>();
  ride->_exitTransformPosition = Point("Exit", {0.f, 0.f, 30.f});
  ride->PerformAction(p1->gameObject());  // player 1 has no spline mover
  RunFor(1.5);
  // The entry leaves player 1 near the start instead of at the exit 30 units away.
  EXPECT_LT(p1->transform()->position().z, 1.f);
}

TEST_F(RidesTest, TheCrouchZoneCrouchesAGroundedEntryAndStandsItUpOnAGroundedExit) {
  RunFor(0.5);  // player 2 settles on the ground
  ASSERT_TRUE(p2->isGrounded());
  auto* zone = Create("Crawl")->AddComponent<game::CrouchTriggerHandler>();
  zone->PerformAction(p2->gameObject());
  EXPECT_TRUE(zone->wasGroundedOnEnter);
  EXPECT_TRUE(p2->isCrouching());
  zone->PerformAction(p2->gameObject());  // already crouching: no toggle back
  EXPECT_TRUE(p2->isCrouching());
  zone->PerformActionOnExit(p2->gameObject());
  EXPECT_FALSE(p2->isCrouching());
  EXPECT_TRUE(Logged("ignore"));
}

TEST_F(RidesTest, TheCrouchZoneLeavesAnAirborneEntryAlone) {
  RunFor(0.5);
  auto* zone = Create("Crawl")->AddComponent<game::CrouchTriggerHandler>();
  p2->transform()->SetPosition({3.f, 6.f, 0.f});
  // One physics step lets the character notice that it has left the ground before the zone reads
  // its state.
  testing_support::StepPhysics(engine(), 1);
  ASSERT_FALSE(p2->isGrounded());
  zone->PerformAction(p2->gameObject());
  EXPECT_FALSE(zone->wasGroundedOnEnter);
  EXPECT_FALSE(p2->isCrouching());
  p2->SetCrouch(true);  // crouched some other way: the exit leaves it so
  // Enough time to come down from 6 units, about 1.1 s under ordinary gravity. The exit then
  // happens on the ground, and it is the remembered airborne entry that leaves the crouch alone.
  RunFor(1.5);
  zone->PerformActionOnExit(p2->gameObject());
  EXPECT_TRUE(p2->isCrouching());
  EXPECT_FALSE(Logged("ignore"));
}

// Puts a raft with a trigger box at z 20 and moves characters in and out of it by position, so the
// physics itself raises the enter and exit events. StandOn() and StepOff() each run two physics
// steps to let the contact be noticed.
class Ground : public RidesTest {
 protected:
  void SetUp() override {
    RidesTest::SetUp();
    auto* go = Create("Raft");
    go->transform()->SetPosition({0.f, 0.f, 20.f});
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    // Reaches two units from the centre in x and z, so a character at x 1.2 and a crate at x -1.2
    // fit inside together without touching.
    box->SetSize({4.f, 2.f, 4.f});
    raft = go->AddComponent<game::MoveableGround>();
    RunFor(0.3);
  }
  void StandOn(engine::CharacterController* who, float x = 0.f) {
    who->transform()->SetPosition({x, 0.f, 20.f});
    testing_support::StepPhysics(engine(), 2);
  }
  void StepOff(engine::CharacterController* who) {
    who->transform()->SetPosition({0.f, 0.f, 40.f});
    testing_support::StepPhysics(engine(), 2);
  }
  game::MoveableGround* raft = nullptr;
};

TEST_F(Ground, CarriesAPlayerOnceAndLetsItGoUprightWithTheMidpointRecentred) {
  StandOn(p2);
  ASSERT_EQ(p2->transform()->parent(), raft->transform());
  raft->transform()->SetPosition({5.f, 0.f, 20.f});  // the ground moves; the player rides along
  // The tilt of 10 degrees gives the release something to straighten; the yaw of 30 is not checked
  // afterwards.
  raft->transform()->SetRotation(engine::Quat::Euler(10.f, 30.f, 0.f));
  const Vector3 local = p2->transform()->localPosition();
  testing_support::StepPhysics(engine(), 3);
  EXPECT_EQ(p2->transform()->parent(), raft->transform());
  // The place on the raft noted after it moved, carried back to the world, should still be where
  // the player is. The slack allows for the character settling during the steps.
  EXPECT_NEAR(p2->transform()->position().x, raft->transform()->TransformPoint(local).x, 0.2f);
  // Moved off centre so that finding it at zero after the exit shows it was reset.
  hub->midpoint->transform()->SetLocalPosition({1.f, 2.f, 3.f});
  StepOff(p2);
  EXPECT_EQ(p2->transform()->parent(), nullptr);
  const Vector3 euler = p2->transform()->eulerAngles();
  // DeltaAngle treats 359.999 as just below 0, so a tiny negative tilt does not fail the check.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(0.f, euler.x), 0.f, 1e-3f);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(0.f, euler.z), 0.f, 1e-3f);
  EXPECT_EQ(hub->midpoint->transform()->localPosition(), Vector3(0.f, 0.f, 0.f));
}

TEST_F(Ground, IgnoresPlayerOneWhenAskedAndObjectsThatAreNotPlayers) {
  raft->_ignoreFemale = true;
  StandOn(p1);
  EXPECT_EQ(p1->transform()->parent(), nullptr);
  // The flag concerns player 1 alone: player 2 is still picked up.
  StandOn(p2, 1.2f);
  EXPECT_EQ(p2->transform()->parent(), raft->transform());
  auto* crate = Create("Crate");
  crate->SetTag("Player");  // tagged, but no character
  crate->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
  // Gives the crate a body that takes part in trigger contacts yet stays where it is put.
  crate->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  crate->transform()->SetPosition({-1.2f, 0.5f, 20.f});
  testing_support::StepPhysics(engine(), 2);
  EXPECT_EQ(crate->transform()->parent(), nullptr);
}

TEST_F(RidesTest, TheFreeClimbZoneSetsFreeClimbHalfASecondAfterEntry) {
  auto* climb = p1->gameObject()->AddComponent<engine::FreeClimb>();
  climb->SetEnabled(false);
  auto* onZone = Create("ClimbOn")->AddComponent<game::PlayerClimbingTriggerHandler>();
  onZone->isEnter = true;
  // Its isEnter is left unset, and this zone is the one that turns climbing off.
  auto* offZone = Create("ClimbOff")->AddComponent<game::PlayerClimbingTriggerHandler>();
  onZone->PerformAction(p1->gameObject());
  RunFor(0.45);
  EXPECT_FALSE(climb->enabled());
  RunFor(0.1);
  EXPECT_TRUE(climb->enabled());
  offZone->PerformAction(p1->gameObject());
  RunFor(0.2);
  climb->SetEnabled(true);  // whatever happens meanwhile, the zone's state wins
  // Passes the half second after the second entry: 0.2 s before climbing was switched on by hand
  // and 0.35 s since.
  RunFor(0.35);
  EXPECT_FALSE(climb->enabled());
}

}  // namespace
