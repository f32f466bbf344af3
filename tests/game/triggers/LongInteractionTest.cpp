// The long-interaction protocol on the hub: walk-in, busy record, release by the member's own
// button binding or by the saved exit that a character switch binds, and the releases that must
// do nothing.
#include <gtest/gtest.h>

#include "engine/character/CharacterController.h"
#include "engine/character/CharacterInput.h"
#include "game/Gameplay/Triggers/LongInteraction.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "tests/game/triggers/TriggerFixture.h"

namespace game {
namespace {

class LongInteractionTest : public TriggerWorld {
 protected:
  LongInteractionTest() {
    for (auto [player, data] : {std::pair{p1, &players->player1Data}, std::pair{p2, &players->player2Data}}) {
      data->controller = player->AddComponent<engine::CharacterController>();
      data->input = player->GetComponent<engine::CharacterInput>();
      if (!data->input) data->input = player->AddComponent<engine::CharacterInput>();
    }
    auto* go = Create("Handle");
    go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    member = go->AddComponent<LongInteraction>();
    spot = Create("Spot")->transform();
    spot->SetPosition({5.f, 0.f, 2.f});
    member->playerTargetPosition = spot;
    member->virtualCameraObject = Create("HandleCamera");
    member->virtualCameraObject->SetActive(false);
    RunFor(1.0);  // past the switch debounce
  }

  // Player 1 walks in and presses the action button.
  void Enter(engine::GameObject* player = nullptr) {
    TriggerHandler* h = player == p2 ? h2 : h1;
    h->OnTriggerEnter(VolumeOf(member));
    Press();
  }

  // A switch; two switches must lie more than 0.5 s apart (the debounce).
  void Switch() { hub->OnClickControlChange(); }

  bool Busy(const PlayerData& d) const { return d.playerActionState == PlayerActionState::Action && d.currentAction; }
  bool Freed(engine::GameObject* player, const PlayerData& d) const {
    return d.playerActionState == PlayerActionState::Free && !d.currentAction && d.controller->enabled() &&
           d.input->enabled() && player->transform()->parent() == nullptr;
  }

  LongInteraction* member = nullptr;
  engine::Transform* spot = nullptr;
};

TEST_F(LongInteractionTest, EnteredAndReleasedByTheButton) {
  Enter();
  PlayerData& d = players->player1Data;
  EXPECT_TRUE(Busy(d));
  EXPECT_TRUE(AppConstant::IsPlayerInAction);
  EXPECT_TRUE(member->virtualCameraObject->activeSelf());
  EXPECT_EQ(d.virtualCamera.Get(), member->virtualCameraObject.Get());
  EXPECT_FALSE(d.controller->enabled());
  EXPECT_FALSE(d.input->enabled());
  EXPECT_EQ(p1->transform()->parent(), spot);  // child from the start of the walk-in
  EXPECT_FALSE(ActionShown());                 // not until the player is in place
  EXPECT_FALSE(member->IsPushingObjectEnabled);

  RunFor(0.85);
  EXPECT_TRUE(member->IsPushingObjectEnabled);
  EXPECT_TRUE(ActionShown());
  EXPECT_LT(engine::Vec3::Distance(p1->transform()->position(), spot->position()), 1e-3f);

  Press();
  EXPECT_TRUE(Freed(p1, d));
  EXPECT_FALSE(member->IsPushingObjectEnabled);
  EXPECT_FALSE(AppConstant::IsPlayerInAction);
  EXPECT_FALSE(member->virtualCameraObject->activeSelf());
  EXPECT_FALSE(ActionShown());
  EXPECT_TRUE(switchButton->interactable());
}

TEST_F(LongInteractionTest, WithoutChildOnTriggerThePlayerStaysUnparented) {
  member->_isChildOnTrigger = false;
  Enter();
  EXPECT_EQ(p1->transform()->parent(), nullptr);
  RunFor(0.85);
  Press();
  EXPECT_TRUE(Freed(p1, players->player1Data));
}

TEST_F(LongInteractionTest, SwitchedAwayAndBackThenReleasedThroughTheSavedExit) {
  Enter();
  RunFor(0.85);
  Switch();  // to player 2
  ASSERT_EQ(players->currentStateName, GameplayUIEnum::Player2Control);
  EXPECT_FALSE(ActionShown());
  EXPECT_FALSE(member->virtualCameraObject->activeSelf());
  EXPECT_TRUE(member->IsPushingObjectEnabled);  // the switch does not end it
  EXPECT_TRUE(Busy(players->player1Data));

  RunFor(0.6);
  Switch();  // back to player 1
  EXPECT_TRUE(ActionShown());
  EXPECT_TRUE(member->virtualCameraObject->activeSelf());
  Press();  // the saved exit, run on the hub
  EXPECT_TRUE(Freed(p1, players->player1Data));
  EXPECT_FALSE(member->IsPushingObjectEnabled);
}

TEST_F(LongInteractionTest, TheButtonReleasesTheCharacterInTheInteractionNotTheControlledOne) {
  Enter();
  RunFor(0.3);
  Switch();  // to player 2 during the walk-in
  ASSERT_FALSE(member->IsPushingObjectEnabled);
  RunFor(0.6);
  ASSERT_TRUE(member->IsPushingObjectEnabled);
  ASSERT_TRUE(ActionShown());  // the walk-in's end shows it again
  Press();
  EXPECT_TRUE(Freed(p1, players->player1Data));
  EXPECT_EQ(players->player2Data.playerActionState, PlayerActionState::Free);
  // Player 2 was never in it: its record is untouched by the release.
  EXPECT_FALSE(players->player2Data.currentAction);
}

TEST_F(LongInteractionTest, AReleaseDuringTheWalkInDoesNothingAndTheInteractionStillStarts) {
  Enter();
  RunFor(0.1);
  Switch();
  RunFor(0.55);
  Switch();  // back: the button is bound to the saved exit, mid walk-in
  ASSERT_FALSE(member->IsPushingObjectEnabled);
  ASSERT_TRUE(ActionShown());
  Press();
  EXPECT_TRUE(Busy(players->player1Data));
  RunFor(0.5);
  EXPECT_TRUE(member->IsPushingObjectEnabled);
  EXPECT_TRUE(Busy(players->player1Data));
}

TEST_F(LongInteractionTest, ASecondReleaseIsHarmless) {
  Enter();
  RunFor(0.85);
  auto exit = players->player1Data.currentAction;
  Press();
  hub->StartCoroutine(exit(p1));
  EXPECT_TRUE(Freed(p1, players->player1Data));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(LongInteractionTest, TheSavedExitOfADestroyedMemberDoesNothing) {
  Enter();
  RunFor(0.85);
  auto exit = players->player1Data.currentAction;
  engine::Object::DestroyImmediate(member->gameObject());
  hub->StartCoroutine(exit(p1));
  Step();
  EXPECT_EQ(Errors(), 0);
}

TEST_F(LongInteractionTest, SavePlayerStateWithoutARecordUpdatesTheFlagsOnBothPaths) {
  Utilities::SavePlayerState(nullptr, PlayerActionState::Action, {}, false, nullptr);
  EXPECT_TRUE(AppConstant::IsPlayerInAction);
  EXPECT_FALSE(AppConstant::IsPlayerControlEnable);
  EXPECT_TRUE(LoggedPart("SavePlayerState without a player record"));
  Utilities::SavePlayerState(nullptr, PlayerActionState::Free, {}, true, nullptr);
  EXPECT_FALSE(AppConstant::IsPlayerInAction);
  EXPECT_TRUE(AppConstant::IsPlayerControlEnable);
}

}  // namespace
}  // namespace game
