// The torch cart: rolling with the stick, the automatic run, camera zones, statues and the reset.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Movement/CartTriggerHandler.h"
#include "game/Movement/PickupDropTriggerHandler.h"
#include "game/Movement/ShowCameraTrigger.h"
#include "game/Movement/StatueSwordTrigger.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace game {
namespace {

// The fixture builds a rail that is grabbed, a separate cart body that rolls, and two statues with
// a candle each. Tests grab the rail through player one's handler, drive the cart with the held
// stick and light statues by direct calls. They then read the cart's distance, its flags and the
// log, while a listener counts the completion events.
class CartTest : public PuzzleWorld {
 protected:
  CartTest() {
    auto* rail = Create("Rail");
    box = rail->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    cart = rail->AddComponent<CartTriggerHandler>();
    cart->playerSelection = PlayerPerformTriggerAction::Player_1;
    cart->cart = Create("Body")->transform();
    // The wheel and the candle platform are children of the body, so they travel with it while
    // each wheel also turns by itself.
    cart->wheels = {Create("Wheel", cart->cart.Get())->transform()};
    cart->candlePlatform = Create("Platform", cart->cart.Get())->transform();
    auto* grip = Create("CandleGrip", cart->candlePlatform.Get());
    candleBox = grip->AddComponent<engine::BoxCollider>();
    // This grip stands for the candles set on the cart. The tests watch its box, which is off
    // while the cart moves and on again when it rests.
    cart->candleTriggerHandler = {engine::Ref<PickupDropTriggerHandler>(grip->AddComponent<PickupDropTriggerHandler>())};
    for (int i = 0; i < 2; ++i) {
      // Apart from each other, so that only the test's own calls light anything.
      auto* s = Create("Statue" + std::to_string(i));
      // Statues stand at x = 20 and 30 and candles at -20 and -30, so no pair can touch by itself.
      s->transform()->SetPosition({20.f + 10.f * static_cast<float>(i), 0.f, 0.f});
      s->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
      auto* statue = s->AddComponent<StatueSwordTrigger>();
      statue->controller = cart;
      statue->particleEffect = Create("Flame" + std::to_string(i));
      statue->particleEffect->SetActive(false);
      statues.push_back(statue);
      cart->statueTriggerPoints.emplace_back(statue);
      auto* candle = Create("Candle" + std::to_string(i));
      candle->SetTag("Candle");
      candle->transform()->SetPosition({-20.f - 10.f * static_cast<float>(i), 0.f, 0.f});
      candle->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
      auto* flameBox = candle->AddComponent<engine::BoxCollider>();
      flameBox->SetIsTrigger(true);
      // Candle i belongs to statue i; the lighting helper relies on both lists being filled in the
      // same order.
      candles.push_back(flameBox);
      cart->candleTriggers.emplace_back(flameBox);
    }
    cart->OnPuzzleComplete.AddListener([this] { ++completions; });
    // The first frame comes after the lists and the listener are in place.
    Step();
  }

  // A grab takes time to settle, so the helper runs 0.85 seconds before it requires pushing to be
  // enabled. The stick is moved only after that.
  void Grab() {
    h1->OnTriggerEnter(box);
    Press();
    RunFor(0.85);
    ASSERT_TRUE(cart->IsPushingObjectEnabled);
  }
  // The index must be 0 or 1, as nothing checks it. The call enters the candle's box into the
  // statue's trigger without moving either one.
  void Light(int i) { statues[i]->OnTriggerEnter(candles[i]); }

  engine::BoxCollider* box = nullptr;
  engine::BoxCollider* candleBox = nullptr;
  CartTriggerHandler* cart = nullptr;
  std::vector<StatueSwordTrigger*> statues;
  std::vector<engine::BoxCollider*> candles;
  int completions = 0;
};

TEST_F(CartTest, TheStickRollsTheCartWithItsWheelsAndCandlesOffWhileItMoves) {
  Grab();
  Hold(p1, "V", 1.f);
  RunFor(0.5);
  float d = cart->currentDistance;
  // Without a real distance the wheel check below would pass on a wheel that never turned.
  ASSERT_GT(d, 0.5f);
  EXPECT_TRUE(cart->isCartMoving);
  EXPECT_FALSE(candleBox->enabled());
  // The body starts at the origin and runs towards negative z, so its z is the negated distance.
  EXPECT_NEAR(cart->cart->position().z, -d, 1e-4f);
  engine::Transform* expected = Create("Expected")->transform();
  // Rolling without slipping turns a wheel by distance over radius in radians, and 57.29578
  // converts that to degrees. A distance of 1 on a radius of 0.5 would give 2 radians, about 114.6
  // degrees. Comparing the forward and up directions avoids Euler angles, which can describe one
  // turn about x in more than one way.
  expected->Rotate(engine::Vector3{-1.f, 0.f, 0.f}, d / cart->wheelRadius * 57.29578f);
  EXPECT_LT(engine::Vec3::Distance(cart->wheels[0]->forward(), expected->forward()), 1e-3f);
  EXPECT_LT(engine::Vec3::Distance(cart->wheels[0]->up(), expected->up()), 1e-3f);
  EXPECT_TRUE(Sounds("crane_rotate"));
  // The oversized input reaches the bound within 3 seconds and is still held when the distance is
  // read, so it is the clamp that stops the cart.
  Hold(p1, "V", 10.f);
  RunFor(3.0);
  EXPECT_FLOAT_EQ(cart->currentDistance, cart->maxDistance);  // clamped: the bound stops it
  Hold(p1, "V", 0.f);
  RunFor(0.5);
  EXPECT_FALSE(cart->isCartMoving);
  EXPECT_TRUE(candleBox->enabled());
}

// The run goes from 0 out to 2, turns there by itself and stops back at 0. With just one of the
// two statues lit the puzzle is unfinished, so the return puts that statue out and gives its
// candle's box back.
TEST_F(CartTest, AFixedPushRunsOutAndBackAndAReturnToTheStartPutsTheStatuesOut) {
  cart->movementMode = MovementMode::FixedMovement;
  cart->minDistance = 0.f;
  cart->maxDistance = 2.f;
  Grab();
  Light(0);
  EXPECT_TRUE(statues[0]->isLit);
  EXPECT_TRUE(statues[0]->particleEffect->activeSelf());
  EXPECT_FALSE(candles[0]->enabled());
  Hold(p1, "V", 1.f);
  RunFor(0.4);
  // The stick only starts the run. It is released after 0.4 seconds and the cart goes on alone,
  // with the action button hidden until it stops.
  Hold(p1, "V", 0.f);
  EXPECT_TRUE(cart->isAutoMoving);
  EXPECT_FALSE(ActionShown());
  ASSERT_TRUE(RunUntil([&] { return Logged("Reached max distance — auto moving backward."); }, 2.0));
  ASSERT_TRUE(RunUntil([&] { return !cart->isAutoMoving; }, 2.0));
  EXPECT_TRUE(Logged("Reached min distance — stopping movement."));
  EXPECT_TRUE(Logged("All mishaals reset. Try again."));
  EXPECT_FALSE(statues[0]->isLit);
  EXPECT_TRUE(candles[0]->enabled());
  EXPECT_TRUE(ActionShown());
  EXPECT_TRUE(candleBox->enabled());
}

TEST_F(CartTest, ACameraZonePausesTheRunForOnePointFiveSeconds) {
  cart->movementMode = MovementMode::FixedMovement;
  // The far bound keeps the cart from turning during the test, so a distance that stands still can
  // only be the pause.
  cart->maxDistance = 20.f;
  auto* zone = Create("Zone");
  // The zone and the tagged box stand at z = 80 and 60 while the cart runs towards negative z, so
  // the direct call below is the one contact.
  zone->transform()->SetPosition({0.f, 0.f, 80.f});
  auto* zoneBox = zone->AddComponent<engine::BoxCollider>();
  zoneBox->SetIsTrigger(true);
  auto* show = zone->AddComponent<ShowCameraTrigger>();
  show->_tagName = "Cart";
  show->_camera = Create("ZoneCam");
  show->_camera->SetActive(false);
  cart->cameraTriggers = {engine::Ref<engine::BoxCollider>(zoneBox)};
  auto* tagged = Create("CartBox");
  tagged->transform()->SetPosition({0.f, 0.f, 60.f});
  tagged->SetTag("Cart");
  auto* taggedBox = tagged->AddComponent<engine::BoxCollider>();
  Step();
  Grab();
  Hold(p1, "V", 1.f);
  RunFor(0.4);
  show->OnTriggerEnter(taggedBox);
  // The distance is taken before another frame runs. The stick stays held from here on, so the
  // pause has to win over live input.
  float paused = cart->currentDistance;
  EXPECT_TRUE(show->_camera->activeSelf());
  // The cart still stands after 1.4 seconds and has moved on after 1.7, which brackets the 1.5
  // second pause. By then the zone's box is off.
  RunFor(1.4);
  EXPECT_FLOAT_EQ(cart->currentDistance, paused);
  RunFor(0.3);
  EXPECT_GT(cart->currentDistance, paused);
  EXPECT_FALSE(show->_camera->activeSelf());
  EXPECT_FALSE(zoneBox->enabled());
}

// This run goes from 0 to 1 and back past the start to -1. Here the lit statue survives the stop,
// unlike the run whose minimum is 0.
TEST_F(CartTest, BelowZeroTheRunStopsAtTheMinimumWithoutAReset) {
  cart->movementMode = MovementMode::FixedMovement;
  cart->minDistance = -1.f;
  cart->maxDistance = 1.f;
  Grab();
  Light(0);
  Hold(p1, "V", 1.f);
  RunFor(0.4);
  Hold(p1, "V", 0.f);
  ASSERT_TRUE(RunUntil([&] { return Logged("Reached min distance — stopping movement."); }, 3.0));
  EXPECT_FALSE(Logged("All mishaals reset. Try again."));
  EXPECT_TRUE(statues[0]->isLit);
}

TEST_F(CartTest, TheLastStatueCompletesThePuzzleTwoSecondsLaterAndTheRunEndsAtTheBound) {
  cart->movementMode = MovementMode::FixedMovement;
  cart->minDistance = 0.f;
  cart->maxDistance = 1.f;
  Grab();
  Light(0);
  Light(1);
  EXPECT_TRUE(cart->puzzleCompleted);
  // Completion is flagged at once but announced later: no event after 1.9 seconds, exactly one
  // after 2.1.
  RunFor(1.9);
  EXPECT_EQ(completions, 0);
  RunFor(0.2);
  EXPECT_EQ(completions, 1);
  // A solved cart can still be pushed, but its run is one way: it ends at the maximum of 1 and the
  // candle boxes stay off.
  Hold(p1, "V", 1.f);
  RunFor(0.4);
  Hold(p1, "V", 0.f);
  ASSERT_TRUE(RunUntil([&] { return !cart->isAutoMoving; }, 3.0));
  EXPECT_TRUE(Logged("puzzle compelete here"));
  EXPECT_FLOAT_EQ(cart->currentDistance, 1.f);
  EXPECT_FALSE(candleBox->enabled());

  cart->DisableCartControlOnPuzzleComplete();
  EXPECT_FALSE(cart->IsPushingObjectEnabled);
  // Ending control also detaches the player, leaving her at the root.
  EXPECT_EQ(p1->transform()->parent(), nullptr);
}

// Frame steps summed in floats can end a hair short of the bound, outside the approximate
// comparison: the run must still turn there instead of standing still for good.
TEST_F(CartTest, ARunEndingAHairShortOfTheBoundStillTurnsBack) {
  cart->movementMode = MovementMode::FixedMovement;
  cart->minDistance = 0.f;
  cart->maxDistance = 13.f;
  // Floats between 8 and 16 lie about 0.00000095 apart, so this value is stored 14 steps short of
  // 13, a gap of about 0.0000134. It is set directly because summed frame steps would not land on
  // it reliably.
  cart->currentDistance = 12.999987f;
  Grab();
  Hold(p1, "V", 1.f);
  RunFor(0.4);
  Hold(p1, "V", 0.f);
  EXPECT_TRUE(RunUntil([&] { return Logged("Reached max distance — auto moving backward."); }, 1.0));
}

// The count comes from the calls alone. The fixture lists one candle handler and two candle
// triggers, yet three placements are needed.
TEST_F(CartTest, TheThirdCandleEnablesMovement) {
  cart->OnCandlePlaced();
  cart->OnCandlePlaced();
  EXPECT_FALSE(cart->movementEnabled);
  cart->OnCandlePlaced();
  EXPECT_TRUE(cart->movementEnabled);
  EXPECT_TRUE(Logged("3 candles placed — cart movement enabled."));
}

}  // namespace
}  // namespace game
