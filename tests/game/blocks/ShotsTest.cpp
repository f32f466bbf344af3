// The lever, gate and ladder-pulley shots.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/Gameplay/Tutorial/TutorialManager.h"
#include "game/Gameplay/UI/ImageFader.h"
#include "game/Puzzles/Mechanical/GateOpenTrigger.h"
#include "game/Puzzles/Mechanical/HandleLeverResponse.h"
#include "game/Puzzles/Mechanical/LadderPullyTrigger.h"
#include "tests/game/blocks/CarryWorld.h"

namespace game {
namespace {

// Plays three scripted shots through PerformAction and advances simulated time with RunFor,
// checking state just before and just after each moment at which something should change. The
// fixture supplies what they share: a fade panel that starts switched off and a stand point that
// each trigger takes as its playerTransformPosition. LadderTest adds an animated pulley and a
// tutorial. RunFor calls add up within a test, so changing one wait moves every later check.
class ShotsTest : public CarryWorld {
 protected:
  ShotsTest() {
    auto* fade = Create("Fade");
    fade->AddComponent<ImageFader>();
    fade->SetActive(false);
    screen->fadeInOutPanel = fade;
    stand = Create("Stand")->transform();
    stand->SetPosition({1.f, 0.f, 1.f});
  }
  // L: the state the character leaves when the shot plays its own ("Locomotion", 1 s).
  static constexpr float kL = 1.f;

  engine::Transform* stand = nullptr;
};

// Counted from the request, 1 s after PerformAction, the turn spans 1.6 s to 2.6 s: the handle is
// still at 0 at 1.55, has moved by 1.75 and rests at 35 degrees by 2.75. The fade is due at 0.5 +
// 1.2 + 1 + 1 = 3.7 s.
TEST_F(ShotsTest, TheLeverTurnsFromOnePointSixSecondsForLAndFadesAtTheSumOfItsWaits) {
  auto* lever = Create("Lever")->AddComponent<HandleLeverResponse>();
  lever->playerTransformPosition = stand;
  lever->handle = Create("Handle")->transform();
  lever->bridgeToLookAt = Create("Bridge");
  lever->bridgeToLookAt->transform()->SetPosition({0.f, -4.f, 5.f});
  lever->BridgeOpenCamera = Create("BridgeCamera");
  lever->BridgeOpenCamera->SetActive(false);
  lever->_playerReturningPosition = Create("Return")->transform();
  lever->_playerReturningPosition->SetPosition({4.f, 0.f, 9.f});
  lever->PerformAction(p1);
  RunFor(1.0);  // the walk-on; the request is made now
  // LoggedPart is used below to prove that the fade has not been logged yet, so lines captured
  // before the request must not count.
  engine::Log::ClearCapture();
  RunFor(1.55);
  EXPECT_NEAR(lever->handle->localEulerAngles().x, 0.f, 1e-3f) << "not before 1.6 s";
  RunFor(0.2);
  EXPECT_GT(lever->handle->localEulerAngles().x, 0.5f);
  RunFor(kL);
  EXPECT_NEAR(lever->handle->localEulerAngles().x, 35.f, 0.05f) << "done L after it began";
  EXPECT_NEAR(lever->handle->localEulerAngles().y, 270.f, 0.05f);
  EXPECT_FALSE(LoggedPart("FadeIn, Duration: 0.65"));
  // The bracket subtracts the 2.75 s already run since the request, leaving 0.95 s to the fade at
  // 3.7 s, and 0.05 s is added to land just past it.
  RunFor(0.5 + 1.2 + kL + 1 - (1.55 + 0.2 + kL) + 0.05);
  EXPECT_TRUE(LoggedPart("FadeIn, Duration: 0.65"));
  EXPECT_EQ(Milestones("Level_4_Objective_2_PullLever"), 0);
  RunFor(0.65 + 1.35 + 0.65 + 0.05);
  EXPECT_TRUE(lever->BridgeOpenCamera->activeSelf());
  EXPECT_EQ(Milestones("Level_4_Objective_2_PullLever"), 1) << "sent as the bridge starts";
  // p1 pulled the lever, so handing control to p2 here shows that the return point goes to whoever
  // is in control at the end, not to the one who started the shot.
  Control(p2);  // he is the one in control when the bridge lands
  RunFor(6.0 + 1.6);
  EXPECT_NEAR(lever->bridgeToLookAt->transform()->position().y, 0.f, 1e-3f);
  EXPECT_FALSE(lever->BridgeOpenCamera->activeSelf());
  EXPECT_NEAR(p2->transform()->position().z, 9.f, 1e-3f) << "the controlled character is put back";
}

// Turn times match the lever's: after the 1 s walk-on the handle waits 1.6 s and turns for L, so
// it moves between 2.6 s and 3.6 s after PerformAction. The checks fall at 2.55 s and 3.65 s.
TEST_F(ShotsTest, TheGateHandleTurnsFromOnePointSixSecondsAndTheGateSinksOnce) {
  auto* go = Create("Gate");
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->SetIsTrigger(true);
  auto* gate = go->AddComponent<GateOpenTrigger>();
  gate->playerTransformPosition = stand;
  gate->handle = Create("GateHandle")->transform();
  gate->doorObject = Create("Door");
  Step();
  gate->PerformAction(p1);
  EXPECT_TRUE(Logged("Gate opened Trigger Opened!!"));
  EXPECT_FALSE(box->enabled()) << "one shot";
  const engine::Quaternion pulled = engine::Quat::Euler(145.f, 90.f, 0.f);
  RunFor(1.0 + 1.55);
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1. Here it shows that the handle still has the identity rotation.
  EXPECT_NEAR(std::abs(glm::dot(gate->handle->rotation(), engine::Quaternion(1, 0, 0, 0))), 1.f, 1e-5f);
  RunFor(0.05 + kL + 0.05);
  EXPECT_NEAR(std::abs(glm::dot(gate->handle->rotation(), pulled)), 1.f, 1e-4f);
  RunFor(2.0 + 1.5 + 4.1 - 0.7);
  // The sinking is read from the door's local y scale, which must have come down to 0.4.
  EXPECT_NEAR(gate->doorObject->transform()->localScale().y, 0.4f, 1e-3f);
  EXPECT_TRUE(screen->fadeInOutPanel->activeSelf());
}

// Puts the ladder trigger under a pulley whose only state lasts 2 s, so the length of the turn can
// be told apart from the 1 s of the character's own state.
class LadderTest : public ShotsTest {
 protected:
  LadderTest() {
    auto* pulley = Create("Pulley");
    auto* pulleyAnim = pulley->AddComponent<engine::Animator>();
    pulleyAnim->SetController(engine::AnimatorController::FromText(
        R"({"layers": [{"name": "Base", "defaultState": "Turn", "states": [{"name": "Turn", "length": 2}]}]})", "Pulley"));
    // Starts disabled so that finding it enabled later proves that the ladder switched it on.
    pulleyAnim->SetEnabled(false);
    auto* go = Create("Trigger", pulley->transform());
    go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    ladder = go->AddComponent<LadderPullyTrigger>();
    ladder->playerTransformPosition = stand;
    ladder->CameraRendererVirtualCamera = Create("LadderCamera");
    ladder->CameraRendererVirtualCamera->SetActive(false);
    tutorial = Create("Tutorial")->AddComponent<TutorialManager>();
    screen->TutorialManager = tutorial;
    Step();
    // Both flags are raised after the first frame, so nothing that runs in that frame can
    // overwrite them before a test starts.
    tutorial->IsMalePully = true;
    tutorial->IsControlSwitchToFemale = true;
  }
  LadderPullyTrigger* ladder = nullptr;
  TutorialManager* tutorial = nullptr;
};

// With IsTutorialComplete false, both tutorial flags must survive the whole shot. The wait covers
// 1.5 s before the turn, 2 s of turning and 2 s until the camera goes off.
TEST_F(LadderTest, OutsideTheTutorialTheLadderTouchesNoStep) {
  ASSERT_FALSE(json->_gameData.IsTutorialComplete);
  ladder->PerformAction(p2);
  EXPECT_EQ(Milestones("Level_4_Objective_2_LadderDrop"), 1);
  EXPECT_TRUE(ladder->CameraRendererVirtualCamera->activeSelf());
  RunFor(1.5 + 2.0 + 2.0 + 0.1);
  EXPECT_TRUE(ladder->_pullyAnim->enabled());
  EXPECT_FALSE(ladder->CameraRendererVirtualCamera->activeSelf());
  EXPECT_TRUE(tutorial->IsMalePully);
  EXPECT_TRUE(tutorial->IsControlSwitchToFemale);
  EXPECT_FALSE(ladder->GetComponent<engine::BoxCollider>()->enabled());
}

// The flag's value decides the case: with IsTutorialComplete true, IsMalePully is cleared within
// the PerformAction call itself, before any frame runs.
TEST_F(LadderTest, InTheTutorialItEndsThePulleyStep) {
  json->_gameData.IsTutorialComplete = true;
  ladder->PerformAction(p2);
  EXPECT_FALSE(tutorial->IsMalePully);
  EXPECT_TRUE(tutorial->IsControlSwitchToFemale) << "ended by the switch it asks for";
}

// The turn begins at 1.5 s and ends at 3.5 s, checked at 3.4 s and 3.6 s. The camera outlasts it
// by 2 s: still on at 3.6 s, off by 5.6 s.
TEST_F(LadderTest, TheTurnLastsThePulleysStateLength) {
  ladder->PerformAction(p1);
  RunFor(1.5 + 1.9);
  EXPECT_EQ(animator->GetCurrentState(0).name, "LadderPully");
  EXPECT_FALSE(animator->GetBool("PullyEnd"));
  RunFor(0.2);
  // Either sign is accepted, because the animator may already have left the state by the time
  // PullyEnd is read.
  EXPECT_TRUE(animator->GetBool("PullyEnd") || animator->GetCurrentState(0).name != "LadderPully")
      << "ended L = 2 s (the pulley's state) after the turn began";
  EXPECT_TRUE(ladder->CameraRendererVirtualCamera->activeSelf());
  RunFor(2.0);
  EXPECT_FALSE(ladder->CameraRendererVirtualCamera->activeSelf());
}

}  // namespace
}  // namespace game
