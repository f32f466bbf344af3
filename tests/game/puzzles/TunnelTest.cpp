// Player 2's tunnel: the entrance, the torch places and the way out.
#include <gtest/gtest.h>

#include "engine/anim/BodyIK.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Gameplay/Companions/TargetFollower.h"
#include "game/Puzzles/Mechanical/TunnelExitTrigger.h"
#include "game/Puzzles/Mechanical/TunnelTrigger.h"
#include "game/Puzzles/Mechanical/TuunelExitAfterTask.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace game {
namespace {

// The entrance, the torch places and the way out work on the same torch, hand, tunnel camera and
// player 2, so the fixture builds these once and wires them into each piece. The pieces rely on
// what the earlier ones left behind: a place expects the torch and the grip as the entrance set
// them.
class TunnelTest : public PuzzleWorld {
 protected:
  TunnelTest() {
    // The character package's motor made his body and capsule.
    body = p2->GetComponent<engine::Rigidbody>();
    capsule = p2->GetComponent<engine::CapsuleCollider>();
    ik = p2->AddComponent<engine::BodyIK>();
    players->player2Data.fullBodyBipedIK = ik;
    players->player2Data.rigidbody = body;
    hand = Create("TorchHolder", p2->transform());
    // Away from the origin, so that coming back to her own spot can be told from being put at a
    // default one.
    p1->transform()->SetPosition({-4.f, 0.f, 0.f});

    tunnelCamera = Create("TunnelCamera");
    auto* vcam = tunnelCamera->AddComponent<engine::VirtualCamera>();
    auto* followObject = Create("TunnelFollow");
    follower = followObject->AddComponent<TargetFollower>();
    // The follower sits on the object the camera follows, so the torch places reach it through the
    // camera they are given. Its offset and yAxis show which place acted last.
    vcam->SetFollow(followObject->transform());
    tunnelCamera->SetActive(false);

    torch = Create("Torch");
    entrance = Create("Entrance")->AddComponent<TunnelTrigger>();
    entrance->tunnelCamera = tunnelCamera;
    entrance->environmentTorch = torch;
    entrance->_indicatorObject = Create("EntranceArrow");
    entrance->playerTunnelEnterPosition = Create("Inside")->transform();
    entrance->playerTunnelEnterPosition->SetPosition({10.f, 0.f, 2.f});
    entrance->rightIkHandle = Create("Grip")->transform();
    entrance->rightIkHandleElbow = Create("Elbow")->transform();
    entrance->torchParent = hand->transform();
    entrance->cutScene = Create("CutScene");
    entrance->cutScene->SetActive(false);
    Control(p2);
    // The cutscene replaces the current screen, and the way out goes back to the control
    // remembered here.
    screen->lastplayerControl = GameplayUIEnum::Player2Control;
  }

  // One component handles both dropping and picking up, chosen by isTorchDrop. The two camera
  // offsets differ in height, 4 for the drop and 6 for the pick, so a test can see which one was
  // applied.
  TunnelExitTrigger* Place(bool drop, engine::Vector3 at) {
    auto* place = Create(drop ? "DropPlace" : "PickPlace")->AddComponent<TunnelExitTrigger>();
    place->tunnelCamera = tunnelCamera;
    place->torchPickAndDropPosition = Create("Stand")->transform();
    place->torchPickAndDropPosition->SetPosition(at);
    place->playerTorchParent = hand->transform();
    place->torch = torch->transform();
    place->isTorchDrop = drop;
    place->_torchDropCameraOffset = {0.f, 4.f, -2.f};
    place->_torchDropCameraYaxis = 3.f;
    place->_torchPickCameraOffset = {0.f, 6.f, -1.f};
    return place;
  }
  bool Crouching() const { return players->player2Data.controller->isCrouching(); }

  engine::Rigidbody* body = nullptr;
  engine::CapsuleCollider* capsule = nullptr;
  engine::BodyIK* ik = nullptr;
  engine::GameObject* hand = nullptr;
  engine::GameObject* tunnelCamera = nullptr;
  TargetFollower* follower = nullptr;
  engine::GameObject* torch = nullptr;
  TunnelTrigger* entrance = nullptr;
};

TEST_F(TunnelTest, TheEntranceHidesBothForFiveSixtyFiveAndBringsHimBackCrawlingWithTheTorch) {
  entrance->PerformAction(p2);
  EXPECT_FALSE(p1->activeSelf());
  EXPECT_FALSE(p2->activeSelf());
  // With a kinematic body and no capsule, physics can neither push him nor let him fall while he
  // is moved.
  EXPECT_TRUE(body->isKinematic());
  EXPECT_FALSE(capsule->enabled());
  EXPECT_TRUE(entrance->cutScene->activeSelf());
  EXPECT_FALSE(torch->activeSelf());
  EXPECT_FALSE(entrance->_indicatorObject->activeSelf());
  EXPECT_EQ(screen->currentStateName, GameplayUIEnum::PlaycutSceneUI);

  // The scene lasts 5.65 s: both are still hidden at 5.6 s and back at 5.7 s.
  RunFor(5.6);
  EXPECT_FALSE(p1->activeSelf());
  EXPECT_FALSE(p2->activeSelf());
  RunFor(0.1);
  EXPECT_TRUE(p1->activeSelf());
  EXPECT_TRUE(p2->activeSelf());
  EXPECT_NEAR(p1->transform()->position().x, -4.f, 1e-4f) << "player 1 comes back where she was";
  EXPECT_NEAR(p2->transform()->position().x, 10.f, 1e-4f);
  EXPECT_FALSE(entrance->cutScene->activeSelf());
  EXPECT_TRUE(torch->activeSelf());
  EXPECT_EQ(torch->transform()->parent(), hand->transform());
  EXPECT_EQ(ik->rightHandEffector().target.Get(), entrance->rightIkHandle.Get());
  // He returns in two stages. First he is placed with the torch and the grip, still standing.
  // Within the next 0.2 s his physics come back and he starts to crawl.
  EXPECT_FALSE(Crouching());

  RunFor(0.2);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_TRUE(capsule->enabled());
  EXPECT_TRUE(Crouching());
  EXPECT_TRUE(tunnelCamera->activeSelf());
  EXPECT_FALSE(entrance->gameObject()->activeSelf()) << "the entrance runs once";
  EXPECT_EQ(screen->currentStateName, GameplayUIEnum::TunnelPanelUI);
  // The fixture's level index is 3, and milestones count levels from 1.
  EXPECT_EQ(Milestones("Level_4_Objective_1_PickLight"), 1);
}

TEST_F(TunnelTest, CrouchGoesOnOffOnOffAndTheTorchAndCameraFollowEachPlace) {
  entrance->PerformAction(p2);
  // Past the 5.9 s at which the entrance is known to be finished, so he is crouching and holds the
  // torch.
  RunFor(6.0);
  ASSERT_TRUE(Crouching());

  auto* drop = Place(true, {12.f, 0.f, 2.f});
  drop->PerformAction(p2);
  EXPECT_FALSE(p2->GetComponent<engine::CharacterInput>()->horizontalInput().useInput) << "inputs off";
  RunFor(0.55);
  EXPECT_FALSE(Crouching()) << "he stands up to set the torch down";
  EXPECT_FALSE(ik->enabled());
  // Now 2.35 s after the action: the torch is down, the camera is changed and his inputs are back.
  RunFor(1.8);
  EXPECT_EQ(torch->transform()->parent(), drop->torchPickAndDropPosition.Get());
  // The torch is measured relative to the stand, where it rests slightly to the side and not at
  // the centre.
  engine::Vector3 rest = torch->transform()->localPosition();
  EXPECT_NEAR(rest.x, 0.3f, 1e-5f);
  EXPECT_NEAR(rest.y, 0.f, 1e-5f);
  EXPECT_NEAR(rest.z, 0.1f, 1e-5f);
  EXPECT_FLOAT_EQ(follower->yAxis, 3.f);
  EXPECT_FLOAT_EQ(follower->offset.y, 4.f) << "the drop offset wins over the pick offset set on the way";
  // The place clears its own flag once the torch is down.
  EXPECT_FALSE(drop->isTorchDrop);
  EXPECT_FALSE(drop->gameObject()->activeSelf()) << "one drop";
  EXPECT_TRUE(p2->GetComponent<engine::CharacterInput>()->horizontalInput().useInput);
  EXPECT_NEAR(p2->transform()->position().x, 12.f, 1e-3f) << "he was walked onto the place";

  auto* pick = Place(false, {14.f, 0.f, 2.f});
  // Place made a stand of its own at x = 14, but the torch lies on the one at x = 12. Sharing that
  // stand sends him to where the torch really is.
  pick->torchPickAndDropPosition = drop->torchPickAndDropPosition;
  pick->PerformAction(p2);
  RunFor(1.55);
  EXPECT_EQ(torch->transform()->parent(), hand->transform());
  EXPECT_NEAR(torch->transform()->localPosition().x, 0.f, 1e-5f);
  // Picking up sets yAxis to -10 where the drop had set 3, so the camera visibly changes back.
  EXPECT_FLOAT_EQ(follower->yAxis, -10.f);
  EXPECT_FLOAT_EQ(follower->offset.y, 6.f);
  EXPECT_TRUE(ik->enabled()) << "the hand goes back to the grip";
  EXPECT_EQ(ik->rightHandEffector().target.Get(), entrance->rightIkHandle.Get());
  EXPECT_TRUE(Crouching());
  EXPECT_FALSE(pick->gameObject()->activeSelf()) << "one pick";

  // The way out undoes the tunnel state: camera off, player moved, crouch and grip ended, torch
  // removed. By 0.8 s he has been moved, and by 1.1 s he stands with his controls back.
  auto* out = Create("TunnelExit")->AddComponent<TuunelExitAfterTask>();
  out->tunnelCamera = tunnelCamera;
  out->torch = torch;
  out->playerReturningPosition = Create("Return")->transform();
  out->playerReturningPosition->SetPosition({20.f, 0.f, 0.f});
  out->PerformAction(p2);
  EXPECT_EQ(screen->currentStateName, GameplayUIEnum::PlaycutSceneUI);
  RunFor(0.8);
  EXPECT_FALSE(tunnelCamera->activeSelf());
  EXPECT_NEAR(p2->transform()->position().x, 20.f, 1e-4f);
  RunFor(0.3);
  EXPECT_FALSE(Crouching());
  EXPECT_FALSE(ik->enabled());
  EXPECT_EQ(screen->currentStateName, GameplayUIEnum::Player2Control);
  // The torch's destruction gets a step to take effect before it is searched for by name.
  Step();
  EXPECT_EQ(engine::GameObject::Find("Torch"), nullptr) << "the torch is gone";
  EXPECT_TRUE(out->gameObject()->activeSelf()) << "the way out stays";
}

}  // namespace
}  // namespace game
