// The long-interaction protocol on the hub, for a member that is also a trigger handler and for a
// plain one: walk-in, busy record, release by the member's own button binding or by the saved exit
// that a character switch binds, and the releases that must do nothing.
#include <gtest/gtest.h>

#include "engine/character/CharacterController.h"
#include "engine/character/CharacterInput.h"
#include "engine/input/Input.h"
#include "game/Gameplay/Triggers/LongInteraction.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "tests/game/triggers/TriggerFixture.h"

namespace game {
namespace {

// A member as the puzzles build one: its own fields, the protocol as a part.
template <class Base>
class Handle : public Base, public ITriggerable {
 public:
  // Button entry open to both characters: with this pair the entry table yields a bound button, so
  // walking in starts nothing until the press.
  TriggerAction inputAction = TriggerAction::GetButtonDown;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::Both;
  engine::Ref<engine::GameObject> virtualCameraObject;
  engine::Ref<engine::Transform> playerTargetPosition;
  bool _isChildOnTrigger = true;
  engine::Ref<engine::CharacterInput> playerInputController;
  bool IsPushingObjectEnabled = false;
  int started = 0;  // what the member does once the interaction has started
  // Handle writes neither the flag nor the input reference itself, so the changes the tests see on
  // them come from this part. Members initialise in declaration order, so both fields must stay
  // above it to have their starting values when its constructor runs.
  LongInteraction interaction{*this, IsPushingObjectEnabled, playerInputController};

  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject* player) override {
    // The routine runs on the member, so Base must supply StartCoroutine. The explicit this-> is
    // needed because Base is a template parameter and its names are not looked up otherwise.
    this->StartCoroutine(EnablePushingObject(engine::Ref<engine::GameObject>(player)));
  }
  void PerformActionOnExit(engine::GameObject*) override {}

  engine::Routine EnablePushingObject(engine::Ref<engine::GameObject> player) {
    // The fields are read at the press, not at construction, so a test must change them before
    // Enter() to have an effect.
    LongInteraction::Setup grip;
    grip.camera = virtualCameraObject;
    grip.target = playerTargetPosition;
    grip.childOnTrigger = _isChildOnTrigger;
    // Waits for the walk-in to finish. The exit handed over here is the one a second press runs
    // and the one the player's record keeps for a character switch.
    co_await interaction.Open(player, grip, LongInteraction::ExitTo(this, &Handle::DisablePushingObject));
    // The flag decides whether the interaction counts as started; the return of Open alone is not
    // taken as proof.
    if (IsPushingObjectEnabled) ++started;
  }
  // Not a coroutine itself: it passes on the routine of the part, so whoever starts the exit runs
  // Release directly, be it the member or the hub.
  engine::Routine DisablePushingObject(engine::Ref<engine::GameObject> player) { return interaction.Release(player); }
};

template <class Member>
class LongInteractionTest : public TriggerWorld {
 protected:
  // Runs anew for every test. Both characters get a controller and an input, because Freed() reads
  // them and the release tests look at either player's record.
  LongInteractionTest() {
    for (auto [player, data] : {std::pair{this->p1, &this->players->player1Data}, std::pair{this->p2, &this->players->player2Data}}) {
      data->controller = player->template AddComponent<engine::CharacterController>();
      data->input = player->template GetComponent<engine::CharacterInput>();
      // An input the player already has is reused, so the record and the object agree on a single
      // component.
      if (!data->input) data->input = player->template AddComponent<engine::CharacterInput>();
    }
    auto* go = this->Create("Handle");
    go->template AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    member = go->template AddComponent<Member>();
    spot = this->Create("Spot")->transform();
    spot->SetPosition({5.f, 0.f, 2.f});
    member->playerTargetPosition = spot;
    member->virtualCameraObject = this->Create("HandleCamera");
    // Starts off, so that finding it active later proves the interaction switched it on.
    member->virtualCameraObject->SetActive(false);
    this->RunFor(1.0);  // past the switch debounce
  }

  // Player 1 walks in and presses the action button.
  void Enter() {
    this->h1->OnTriggerEnter(this->VolumeOf(member));
    this->Press();
  }

  // A switch; two switches must lie more than 0.5 s apart (the debounce).
  void Switch() { this->hub->OnClickControlChange(); }

  // Both halves matter: the state marks the player as taken, and the saved exit is what a switch
  // back binds to the button.
  bool Busy(const PlayerData& d) const { return d.playerActionState == PlayerActionState::Action && d.currentAction; }
  // Checks everything the walk-in takes away: state, saved exit, controller, input and parent. A
  // release that forgets one of them fails here.
  bool Freed(engine::GameObject* player, const PlayerData& d) const {
    return d.playerActionState == PlayerActionState::Free && !d.currentAction && d.controller->enabled() &&
           d.input->enabled() && player->transform()->parent() == nullptr;
  }

  Member* member = nullptr;
  engine::Transform* spot = nullptr;
};

using Members = ::testing::Types<Handle<TriggerHandler>, Handle<engine::Script>>;
// Every typed test below runs twice, once per member kind, so an expectation must hold with and
// without the trigger handler as base.
TYPED_TEST_SUITE(LongInteractionTest, Members);

TYPED_TEST(LongInteractionTest, EnteredAndReleasedByTheButton) {
  this->Enter();
  PlayerData& d = this->players->player1Data;
  // Checked right after the press, before time advances: the record, camera and parent are set at
  // the start of the walk-in, while the flag and the button wait for its end.
  EXPECT_TRUE(this->Busy(d));
  EXPECT_TRUE(AppConstant::IsPlayerInAction);
  EXPECT_TRUE(this->member->virtualCameraObject->activeSelf());
  EXPECT_EQ(d.virtualCamera.Get(), this->member->virtualCameraObject.Get());
  EXPECT_FALSE(d.controller->enabled());
  EXPECT_FALSE(d.input->enabled());
  EXPECT_EQ(this->p1->transform()->parent(), this->spot);  // child from the start of the walk-in
  EXPECT_FALSE(this->ActionShown());  // not until the player is in place
  EXPECT_FALSE(this->member->IsPushingObjectEnabled);

  // Long enough for the walk-in to end. Another test still finds it unfinished after 0.1 + 0.55 =
  // 0.65 s, so a changed duration must stay between those two for both to hold.
  this->RunFor(0.85);
  EXPECT_TRUE(this->member->IsPushingObjectEnabled);
  EXPECT_TRUE(this->ActionShown());
  EXPECT_LT(engine::Vec3::Distance(this->p1->transform()->position(), this->spot->position()), 1e-3f);

  this->Press();
  EXPECT_TRUE(this->Freed(this->p1, d));
  EXPECT_FALSE(this->member->IsPushingObjectEnabled);
  EXPECT_FALSE(AppConstant::IsPlayerInAction);
  EXPECT_FALSE(this->member->virtualCameraObject->activeSelf());
  EXPECT_FALSE(this->ActionShown());
  EXPECT_TRUE(this->switchButton->interactable());
}

TYPED_TEST(LongInteractionTest, WithoutChildOnTriggerThePlayerStaysUnparented) {
  this->member->_isChildOnTrigger = false;
  this->Enter();
  // Looked at straight after the press, the moment at which the default setting already has the
  // player parented to the spot.
  EXPECT_EQ(this->p1->transform()->parent(), nullptr);
  this->RunFor(0.85);
  this->Press();
  EXPECT_TRUE(this->Freed(this->p1, this->players->player1Data));
}

TYPED_TEST(LongInteractionTest, SwitchedAwayAndBackThenReleasedThroughTheSavedExit) {
  this->Enter();
  this->RunFor(0.85);
  this->Switch();  // to player 2
  ASSERT_EQ(this->players->currentStateName, GameplayUIEnum::Player2Control);
  // A switch hides what belongs to the controlled view, button and camera, but leaves the flag and
  // player 1's record alone; the way back depends on that record.
  EXPECT_FALSE(this->ActionShown());
  EXPECT_FALSE(this->member->virtualCameraObject->activeSelf());
  EXPECT_TRUE(this->member->IsPushingObjectEnabled);  // the switch does not end it
  EXPECT_TRUE(this->Busy(this->players->player1Data));

  // 0.6 s exceeds the 0.5 s debounce; a shorter wait would have the second switch ignored.
  this->RunFor(0.6);
  this->Switch();  // back to player 1
  EXPECT_TRUE(this->ActionShown());
  EXPECT_TRUE(this->member->virtualCameraObject->activeSelf());
  this->Press();  // the saved exit, run on the hub
  EXPECT_TRUE(this->Freed(this->p1, this->players->player1Data));
  EXPECT_FALSE(this->member->IsPushingObjectEnabled);
}

TYPED_TEST(LongInteractionTest, TheButtonReleasesTheCharacterInTheInteractionNotTheControlledOne) {
  this->Enter();
  this->RunFor(0.3);
  this->Switch();  // to player 2 during the walk-in
  ASSERT_FALSE(this->member->IsPushingObjectEnabled);
  // 0.3 + 0.6 = 0.9 s since the press, so the walk-in has ended while player 2 is under control.
  this->RunFor(0.6);
  ASSERT_TRUE(this->member->IsPushingObjectEnabled);
  ASSERT_TRUE(this->ActionShown());  // the walk-in's end shows it again
  this->Press();
  // The release goes to the player the interaction was opened for, although the press came while
  // player 2 was controlled.
  EXPECT_TRUE(this->Freed(this->p1, this->players->player1Data));
  EXPECT_EQ(this->players->player2Data.playerActionState, PlayerActionState::Free);
  // Player 2 was never in it: its record is untouched by the release.
  EXPECT_FALSE(this->players->player2Data.currentAction);
}

TYPED_TEST(LongInteractionTest, AReleaseDuringTheWalkInDoesNothingAndTheInteractionStillStarts) {
  this->Enter();
  this->RunFor(0.1);
  this->Switch();
  // The switches lie 0.55 s apart, just past the debounce, and the second comes 0.65 s into the
  // walk-in, before its end. Both limits leave little room for other numbers.
  this->RunFor(0.55);
  this->Switch();  // back: the button is bound to the saved exit, mid walk-in
  // Guards the premise: with the walk-in over, the press below would be a valid release and the
  // test would prove nothing.
  ASSERT_FALSE(this->member->IsPushingObjectEnabled);
  ASSERT_TRUE(this->ActionShown());
  this->Press();
  EXPECT_TRUE(this->Busy(this->players->player1Data));
  this->RunFor(0.5);
  EXPECT_TRUE(this->member->IsPushingObjectEnabled);
  EXPECT_TRUE(this->Busy(this->players->player1Data));
}

TYPED_TEST(LongInteractionTest, ASecondReleaseIsHarmless) {
  this->Enter();
  this->RunFor(0.85);
  // Copied before the press, since the release empties the record's own entry.
  auto exit = this->players->player1Data.currentAction;
  this->Press();
  this->hub->StartCoroutine(exit(this->p1));
  EXPECT_TRUE(this->Freed(this->p1, this->players->player1Data));
  EXPECT_EQ(this->Errors(), 0);
}

TYPED_TEST(LongInteractionTest, TheSavedExitOfADestroyedMemberDoesNothing) {
  this->Enter();
  this->RunFor(0.85);
  auto exit = this->players->player1Data.currentAction;
  // The copied exit now outlives the member it was made for, so running it must not reach into the
  // destroyed object.
  engine::Object::DestroyImmediate(this->member->gameObject());
  this->hub->StartCoroutine(exit(this->p1));
  // One more frame, so that an error raised after the routine's first part is counted too.
  this->Step();
  EXPECT_EQ(this->Errors(), 0);
}

TYPED_TEST(LongInteractionTest, TheMemberActsOnceInPlaceAndReadsTheKeptInputOnItsAxis) {
  this->Enter();
  EXPECT_EQ(this->member->started, 0);
  EXPECT_EQ(this->member->interaction.player(), this->p1);
  // The member keeps the very input component of the player's record, which is what Axis reads
  // from.
  EXPECT_EQ(this->member->playerInputController.Get(), this->players->player1Data.input.Get());
  this->RunFor(0.85);
  EXPECT_EQ(this->member->started, 1);
  engine::Input::SetAxis("Vertical", 1.f);
  // Gives the axis time to approach 1, hence a lower bound of 0.9 instead of an exact value.
  this->RunFor(0.5);
  EXPECT_GT(this->member->interaction.Axis(PlayerJoystick::Vertical), 0.9f);
  EXPECT_EQ(this->member->interaction.Axis(PlayerJoystick::Horizontal), 0.f);
  EXPECT_EQ(this->member->interaction.Axis(PlayerJoystick::None), 0.f);
  this->Press();
  // The release also drops the player, so a null here means nobody is in the interaction.
  EXPECT_EQ(this->member->interaction.player(), nullptr);
}

// Needs no member, so it stands outside the typed suite and runs once.
class SavePlayerStateTest : public TriggerWorld {};

TEST_F(SavePlayerStateTest, WithoutARecordUpdatesTheFlagsOnBothPaths) {
  // The null record must not stop the global flags: Action with false gives in action and no
  // control, and the second call with Free and true turns both around.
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
