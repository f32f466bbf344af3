// Boarding the glider: each character through its walking double to its seated copy, control
// handed over after each boarding, the switch button locked from the first, then the ride's HUD,
// the ride camera and the start.
#include <gtest/gtest.h>

#include "engine/camera/WaypointPath.h"
#include "engine/character/SplineMover.h"
#include "engine/core/Time.h"
#include "game/Movement/GliderTriggerHandler.h"
#include "tests/game/movement/GliderWorld.h"

namespace {

// Adds the boarding trigger, its camera, the walking doubles and the switch button to the glider's
// world. The seated copies start switched off, since seeing them come on is how the tests
// recognise a finished walk.
class BoardingTest : public movement_test::GliderWorld {
 protected:
  void SetUp() override {
    GliderWorld::SetUp();
    auto* switchObject = Create("SwitchButton", canvas->transform());
    switchButton = switchObject->AddComponent<engine::Button>();
    ui->gameplayUIPanel->ControlChangeButton = switchButton;
    female->gameObject()->SetActive(false);
    male->gameObject()->SetActive(false);

    auto* climbObject = Create("ClimbCam");
    climbObject->SetActive(false);
    auto* boardingObject = Create("GliderBoarding");
    boarding = boardingObject->AddComponent<game::GliderTriggerHandler>();
    boarding->ClimbCam = climbObject->AddComponent<engine::VirtualCamera>();
    boarding->glider = ride;
    boarding->Femalewalking = Walker("FemaleWalking");
    boarding->Malewalking = Walker("MaleWalking");
    ride->gameObject()->SetActive(true);
    // The level starts last, once every reference of the boarding handler has been filled in.
    StartLevel();
  }

  // Makes a walking double that is switched off, with its animator and mover disabled as well. The
  // boarding turns these on one after another, so each step can be observed separately.
  engine::GameObject* Walker(const char* name) {
    auto* go = Create(name);
    go->SetActive(false);
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::FromText(movement_test::kRiderController, "Walker"));
    animator->SetEnabled(false);
    auto* mover = go->AddComponent<engine::SplineMover>();
    mover->SetEnabled(false);
    auto* path = Create(std::string(name) + "Path")->AddComponent<engine::WaypointPath>();
    mover->SetPath(path);
    return go;
  }

  bool CamOn() const { return boarding->ClimbCam->gameObject()->activeSelf(); }

  game::GliderTriggerHandler* boarding = nullptr;
  engine::Button* switchButton = nullptr;
};

// Follows one boarding along its timeline. The waits add up to 0.05, 0.15, 0.25, 2.25, 4.25 and
// 6.25 s, each a little past the moment a step is due.
TEST_F(BoardingTest, EachCharacterWalksToItsSeatAndHandsControlOn) {
  engine::GameObject* walker = boarding->Femalewalking.Get();
  boarding->PerformAction(p1->gameObject());
  RunFor(0.05);
  EXPECT_TRUE(p1->gameObject()->activeSelf());
  EXPECT_TRUE(switchButton->interactable());
  RunFor(0.1);  // 0.1 s in: the double replaces the character
  EXPECT_FALSE(switchButton->interactable());
  EXPECT_TRUE(CamOn());
  EXPECT_FALSE(p1->gameObject()->activeSelf());
  EXPECT_TRUE(walker->activeSelf());
  RunFor(0.1);
  EXPECT_TRUE(walker->GetComponent<engine::Animator>()->enabled());
  // The animator runs about two seconds before the mover does, so the double stands animated at
  // its starting place before it walks.
  EXPECT_FALSE(walker->GetComponent<engine::SplineMover>()->enabled());
  RunFor(2.0);  // 2 s after that the double starts walking
  EXPECT_TRUE(walker->GetComponent<engine::SplineMover>()->enabled());
  RunFor(2.0);  // and 2 s later the seated copy replaces it
  EXPECT_FALSE(walker->activeSelf());
  EXPECT_TRUE(female->gameObject()->activeSelf());
  EXPECT_EQ(players->currentStateName, game::GameplayUIEnum::Player1Control);
  RunFor(2.0);  // 2 s seated: the boarding camera goes and control passes on
  EXPECT_FALSE(CamOn());
  EXPECT_EQ(players->currentStateName, game::GameplayUIEnum::Player2Control);
  EXPECT_EQ(boarding->playersCompleted, 1);
  EXPECT_FALSE(switchButton->interactable());
  // One boarding is not enough to set the ride going; the cart waits for the second character.
  EXPECT_FALSE(cart->enabled());
}

TEST_F(BoardingTest, TheSecondBoardingStartsTheRideWithItsHudAndCamera) {
  boarding->PerformAction(p1->gameObject());
  // A full boarding takes about 6.2 s, so the first is complete and control has passed on before
  // the second begins.
  RunFor(6.5);
  boarding->PerformAction(p2->gameObject());
  ASSERT_TRUE(RunUntil([this] { return boarding->playersCompleted == 2; }, 8.0));
  EXPECT_TRUE(male->gameObject()->activeSelf());
  EXPECT_FALSE(p2->gameObject()->activeSelf());
  EXPECT_EQ(players->currentStateName, game::GameplayUIEnum::Player1Control);  // control still passes
  EXPECT_FALSE(switchButton->interactable());
  EXPECT_EQ(ui->currentStateName, game::GameplayUIEnum::TunnelPanelUI);
  EXPECT_FALSE(ui->tunnelUIPanel->JumpButton->activeSelf());
  EXPECT_TRUE(ui->tunnelUIPanel->GliderHealthBar->activeSelf());
  // The HUD has already changed when the second boarding is counted, but the ride camera follows
  // about half a second later.
  EXPECT_FALSE(rideCamera->gameObject()->activeSelf());
  RunFor(0.55);
  EXPECT_TRUE(rideCamera->gameObject()->activeSelf());
  EXPECT_FALSE(cart->enabled());
  // Pushes the waiting cart along its track, so that a position below 1 afterwards proves the
  // start put it back. The margin leaves room for the distance it covers once running.
  cart->SetPosition(3.f);
  RunFor(2.0);
  EXPECT_TRUE(cart->enabled());
  EXPECT_LT(cart->position(), 1.f);  // the ride starts from the track's start
}

TEST_F(BoardingTest, AnObjectThatIsNeitherPlayerDoesNotBoard) {
  auto* stranger = Create("Stranger");
  boarding->PerformAction(stranger);
  // Longer than a whole boarding, so a stranger who had wrongly been accepted would have been
  // counted by now.
  RunFor(7.0);
  EXPECT_TRUE(stranger->activeSelf());
  EXPECT_EQ(boarding->playersCompleted, 0);
  EXPECT_EQ(players->currentStateName, game::GameplayUIEnum::Player1Control);
}

}  // namespace
