/*
 * Checks how a pushable crate and the push point on it move between idle, pushed, stopping and
 * blocked. The fixture builds the crate and logs its events into one list, so a test can compare
 * their order as well as their number. The push tests let a few steps pass, enter push mode, place
 * or move the body, and then read the state back through the crate, its body and the point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/character/PushPoint.h"
#include "engine/character/PushableObject.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/character/CharacterFixture.h"

namespace engine {
using character_test::CharacterFixture;

namespace {

// A crate of mass 4 on the floor with a push point on its near face.
class PushPoints : public CharacterFixture {
 protected:
  PushPoints() {
    BoxCollider* box = testing_support::MakeBlock("Crate", {0.f, 1.f, 3.f}, {1.f, 1.f, 1.f});
    crate = box->gameObject();
    body = crate->AddComponent<Rigidbody>();
    body->SetMass(4.f);
    pushable = crate->AddComponent<PushableObject>();
    GameObject* p = Create("Point", crate->transform());
    // The crate is one unit deep and centred on z = 3, so this local offset puts the point at z =
    // 2.5.
    p->transform()->SetLocalPosition({0.f, 0.f, -0.5f});
    // The point is given no reference to the crate; it has to find the PushableObject on its
    // parent by itself.
    point = p->AddComponent<PushPoint>();
    pushable->onStartMove.AddListener([this] { events.push_back("start"); });
    pushable->onStopMove.AddListener([this] { events.push_back("stop"); });
    pushable->onSpeedChanged.AddListener([this](float s) { events.push_back("speed " + std::to_string(s)); });
    pushable->onEnterPushMode.AddListener([this] { events.push_back("enter"); });
    pushable->onExitPushMode.AddListener([this] { events.push_back("exit"); });
  }
  GameObject* crate = nullptr;
  Rigidbody* body = nullptr;
  PushableObject* pushable = nullptr;
  PushPoint* point = nullptr;
  std::vector<std::string> events;
};

TEST_F(PushPoints, AnIdleObjectCannotBeShovedAndItsPointIsUsable) {
  Steps(2);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_EQ(point->pushableObject(), pushable);
  EXPECT_EQ(point->body(), body);
  EXPECT_EQ(point->boxCollider(), crate->GetComponent<BoxCollider>());
  EXPECT_TRUE(point->canUse());
  EXPECT_TRUE(point->canPushForward());
  // The flags go forward, back, left, right.
  point->SetAllowedDirections(true, false, true, false);
  EXPECT_TRUE(point->canPushForward());
  EXPECT_FALSE(point->canPushBack());
  EXPECT_TRUE(point->canPushLeft());
  EXPECT_FALSE(point->canPushRight());
  point->SetEnabled(false);
  EXPECT_FALSE(point->canUse());
}

TEST_F(PushPoints, PushModeFreesTheBodyAndLeavingItStopsUntilAtRest) {
  Steps(2);
  pushable->EnterPushMode();
  EXPECT_FALSE(body->isKinematic());
  EXPECT_TRUE(pushable->isInPushMode());
  body->SetVelocity({0.f, 0.f, 1.f});
  pushable->NotifyStartMove();
  // The listener gets 1 for the 2 passed in here, as the expected event list below shows.
  pushable->NotifySpeedChanged(2.f);
  Steps(10);
  EXPECT_GT(point->bodyPosition().z, 3.1f);
  EXPECT_FALSE(point->canUse()) << "a moving body is not at rest";

  pushable->ExitPushMode();
  EXPECT_TRUE(pushable->isStopping());
  EXPECT_FALSE(point->canUse());
  EXPECT_FALSE(point->canPushForward()) << "blocked while stopping";
  // Leaving push mode only begins the stop. The body turns kinematic once it is at rest, so steps
  // must pass before these checks.
  Steps(5);
  EXPECT_FALSE(pushable->isStopping());
  EXPECT_TRUE(body->isKinematic());
  EXPECT_TRUE(point->canUse());
  EXPECT_EQ(events, (std::vector<std::string>{"enter", "start", "speed 1.000000", "stop", "exit"}))
      << "leaving push mode while moving reports the stop first";
}

TEST_F(PushPoints, AFallingObjectIsBlocked) {
  // Falling from 5 to its resting height of 0.5 takes about a second at ordinary gravity, so ten
  // steps catch the crate in the air and two seconds see it landed.
  crate->transform()->SetPosition({0.f, 5.f, 3.f});
  Steps(2);
  pushable->EnterPushMode();
  Steps(10);
  EXPECT_TRUE(pushable->isBlocked());
  EXPECT_FALSE(point->canPushForward());
  EXPECT_FALSE(point->canUse());
  Seconds(2.f);
  EXPECT_FALSE(pushable->isBlocked()) << "landed";
  EXPECT_TRUE(point->canPushLeft());
}

}  // namespace

namespace {

// A crate let go of in mid-air, momentarily still (its pusher had damped its fall), falls on to the
// floor before it is made kinematic again.
TEST_F(PushPoints, ACrateLetGoOfInMidAirFallsBeforeItRests) {
  Steps(2);
  pushable->EnterPushMode();
  // Zero speed at height 3 looks like rest if only velocity is checked; the crate would then turn
  // kinematic and hang 2.5 units above its resting height.
  body->SetPosition({0.f, 3.f, 3.f});
  body->SetVelocity({0.f, 0.f, 0.f});
  pushable->ExitPushMode();
  Steps(10);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_LT(body->position().y, 2.9f);
  Steps(120);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_NEAR(body->position().y, 0.5f, 0.1f);  // on the floor
  EXPECT_FALSE(pushable->isStopping());
}

}  // namespace

}  // namespace engine
