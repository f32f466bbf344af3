// The trigger handler on the scene: entry and exit on the hub's players, the action button's
// binding, the carry latch, the switch-button lock-out on real time and the weak current object.
#include <gtest/gtest.h>

#include <string>

#include "engine/character/CharacterController.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Gameplay/Triggers/CheckPointTriggerHandler.h"
#include "game/Gameplay/Triggers/DisableObjectOnTrigger.h"
#include "game/Gameplay/Triggers/ParticleEnableOnTriggerEnter.h"
#include "game/Gameplay/Triggers/PuzzleIntroductionTrigger.h"
#include "tests/game/triggers/TriggerFixture.h"
#include "tests/support/PhysicsHelpers.h"

namespace game {
namespace {

using W = PlayerPerformTriggerAction;
using H = TriggerAction;

// What an entry does, seen on the scene.
enum class Seen { Nothing, ButtonBound, Acted };

// One row of the entry table. The player who enters and the player under control are separate
// columns, because some rules depend on both and others on neither.
struct SceneCase {
  const char* name;
  W who;
  H how;
  bool byPlayer2;
  bool player2Controlled;
  bool carrying;
  Seen expected;
};

class EntryOnScene : public TriggerWorld, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(EntryOnScene, BindsActsOrIgnores) {
  const SceneCase& c = GetParam();
  // Control and the carry flag are set before the entry because the handler decides the outcome
  // inside OnTriggerEnter; no step runs between that call and the checks.
  Control(c.player2Controlled ? p2 : p1);
  AppConstant::IsTriggered = c.carrying;
  auto* obj = MakeObject(c.who, c.how);
  TriggerHandler* handler = c.byPlayer2 ? h2 : h1;
  engine::GameObject* player = c.byPlayer2 ? p2 : p1;

  handler->OnTriggerEnter(VolumeOf(obj));
  EXPECT_EQ(handler->currentTrigger.Get(), obj);  // always becomes current

  // A recorded call is looked for first, so an object that acted at once counts as Acted whatever
  // the button shows.
  Seen seen = Seen::Nothing;
  if (!obj->performedBy.empty()) seen = Seen::Acted;
  else if (ActionShown()) seen = Seen::ButtonBound;
  EXPECT_EQ(seen, c.expected);

  // A shown button alone does not prove the binding, so it is pressed, and the object must then be
  // called once with the player who entered.
  if (c.expected == Seen::ButtonBound) {
    Press();
    ASSERT_EQ(obj->performedBy.size(), 1u);
    EXPECT_EQ(obj->performedBy[0], player);
    EXPECT_FALSE(ActionShown());  // hidden after a button action
  }
  if (c.expected == Seen::Acted) {
    EXPECT_EQ(obj->performedBy[0], player);
  }
}

// The rows cover these rules. A Both object serves either player, whoever is controlled, and
// carrying blocks its button but not its automatic action. A single-player object needs its own
// player to enter while under control: with Player_2, an entry by p2 while p1 is controlled gives
// Nothing, and the same entry with p2 controlled binds the button. A None object acts at once even
// though it asks for a button press.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntryOnScene,
    ::testing::Values(SceneCase{"BothButtonByTheOneNotControlled", W::Both, H::GetButtonDown, true, false, false,
                                Seen::ButtonBound},
                      SceneCase{"BothButtonWhileCarrying", W::Both, H::GetButtonDown, false, false, true, Seen::Nothing},
                      SceneCase{"BothAutoWhileCarrying", W::Both, H::AutoAction, true, false, true, Seen::Acted},
                      SceneCase{"P2ObjectByP2WhileP1Controlled", W::Player_2, H::GetButtonDown, true, false, false,
                                Seen::Nothing},
                      SceneCase{"P2ObjectByP2Controlled", W::Player_2, H::GetButtonDown, true, true, false,
                                Seen::ButtonBound},
                      SceneCase{"P1AutoByP1Controlled", W::Player_1, H::AutoAction, false, false, false, Seen::Acted},
                      SceneCase{"P1ObjectByP2Controlled", W::Player_1, H::AutoAction, true, true, false, Seen::Nothing},
                      SceneCase{"NoneButtonActsAtOnce", W::None, H::GetButtonDown, true, false, false, Seen::Acted}),
    [](const ::testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.name); });

class TriggerHandlerTest : public TriggerWorld {};

// The fixture's constructor has already run the step in which the handlers start, so the body only
// reads the result.
TEST_F(TriggerHandlerTest, StartHidesTheActionButton) { EXPECT_FALSE(ActionShown()); }

TEST_F(TriggerHandlerTest, APressActsOnTheLastObjectEntered) {
  auto* first = MakeObject(W::Both, H::GetButtonDown, "First");
  auto* second = MakeObject(W::Both, H::GetButtonDown, "Second");
  h1->OnTriggerEnter(VolumeOf(first));
  // No exit comes between the two entries, so the second object has to displace the first by entry
  // alone.
  h1->OnTriggerEnter(VolumeOf(second));
  Press();
  EXPECT_TRUE(first->performedBy.empty());
  EXPECT_EQ(second->performedBy.size(), 1u);
  EXPECT_EQ(actionButton->onClick.listenerCount(), 1);  // each binding replaced the last
}

TEST_F(TriggerHandlerTest, LeavingAnyInteractiveVolumeEndsTheCurrentObject) {
  auto* first = MakeObject(W::Both, H::GetButtonDown, "First");
  auto* second = MakeObject(W::Both, H::GetButtonDown, "Second");
  h1->OnTriggerEnter(VolumeOf(first));
  h1->OnTriggerEnter(VolumeOf(second));
  // The exit is delivered to the current object, not to the one whose volume was left. Leaving
  // First therefore ends Second, which is told that p1 left, while First hears nothing.
  h1->OnTriggerExit(VolumeOf(first));  // not the one entered last
  EXPECT_FALSE(h1->currentTrigger);
  ASSERT_EQ(second->exitedBy.size(), 1u);
  EXPECT_EQ(second->exitedBy[0], p1);
  EXPECT_TRUE(first->exitedBy.empty());
  EXPECT_FALSE(ActionShown());
}

TEST_F(TriggerHandlerTest, ExitWhileCarryingOrForNoneDoesNothing) {
  auto* carried = MakeObject(W::Both, H::GetButtonDown, "Carried");
  h1->OnTriggerEnter(VolumeOf(carried));
  // The flag goes up only after the entry, so the button is already bound when the exit arrives.
  // The refused exit leaves the object untold and the button shown.
  AppConstant::IsTriggered = true;
  h1->OnTriggerExit(VolumeOf(carried));
  EXPECT_TRUE(carried->exitedBy.empty());
  EXPECT_TRUE(ActionShown());
  // Cleared so that the second half depends on the None setting alone and not on the carry flag.
  AppConstant::IsTriggered = false;

  auto* none = MakeObject(W::None, H::AutoAction, "ForNobody");
  h2->OnTriggerEnter(VolumeOf(none));
  h2->OnTriggerExit(VolumeOf(none));
  EXPECT_TRUE(none->exitedBy.empty());
  EXPECT_EQ(h2->currentTrigger.Get(), none);  // stays set
}

TEST_F(TriggerHandlerTest, ExitOfASinglePlayerObjectNeedsThatPlayerControlled) {
  auto* obj = MakeObject(W::Player_2, H::GetButtonDown);
  Control(p2);
  h2->OnTriggerEnter(VolumeOf(obj));
  // Control moves away between entry and exit, so the exit is refused. The refusal must also keep
  // the current object, or the repeated exit below would have nothing to notify.
  Control(p1);
  h2->OnTriggerExit(VolumeOf(obj));
  EXPECT_TRUE(obj->exitedBy.empty());
  Control(p2);
  h2->OnTriggerExit(VolumeOf(obj));
  EXPECT_EQ(obj->exitedBy.size(), 1u);
}

TEST_F(TriggerHandlerTest, VolumesWithoutAnInteractiveObjectAreIgnored) {
  auto* obj = MakeObject(W::Both, H::GetButtonDown);
  h1->OnTriggerEnter(VolumeOf(obj));
  // This collider's object has no interactive component. Entering it must not replace the current
  // object, and leaving it must not end that object, although leaving another interactive volume
  // would.
  auto* plain = Create("Plain")->AddComponent<engine::BoxCollider>();
  h1->OnTriggerEnter(plain);
  h1->OnTriggerExit(plain);
  EXPECT_EQ(h1->currentTrigger.Get(), obj);
  EXPECT_TRUE(ActionShown());
}

TEST_F(TriggerHandlerTest, SwitchButtonIsLockedOutForOneAndAHalfSecondsOfRealTime) {
  auto* obj = MakeObject(W::Both, H::AutoAction);
  engine::Time::SetTimeScale(0.f);  // paused: the lock-out still ends
  h1->OnTriggerEnter(VolumeOf(obj));
  EXPECT_FALSE(SwitchShown());
  // The two waits bracket the limit: 1.4 s is still inside the 1.5 s lock-out, and 1.4 + 0.15 =
  // 1.55 s is just past it.
  RunFor(1.4);
  EXPECT_FALSE(SwitchShown());
  RunFor(0.15);
  EXPECT_TRUE(SwitchShown());
  EXPECT_TRUE(ActionShown() == false);
}

TEST_F(TriggerHandlerTest, WhileTheTutorialIsPendingTheSwitchButtonIsLeftAlone) {
  // True stands for the pending tutorial here, the opposite of what the fixture sets.
  json->_gameData.IsTutorialComplete = true;
  switchButton->gameObject()->SetActive(false);  // the tutorial hid it
  h1->OnTriggerEnter(VolumeOf(MakeObject(W::Both, H::AutoAction)));
  // Two seconds is longer than the 1.5 s lock-out, so a timer started by the action would have
  // shown the button by now.
  RunFor(2.0);
  EXPECT_FALSE(SwitchShown());
}

TEST_F(TriggerHandlerTest, AnActionWithNoCurrentObjectStillShowsTheSwitchButtonLater) {
  switchButton->gameObject()->SetActive(false);
  // Nothing has been entered, so the current object is empty. The call must still start the timer,
  // whose 1.5 s end before the 1.6 s waited here.
  h1->PerformAction();
  RunFor(1.6);
  EXPECT_TRUE(SwitchShown());
}

TEST_F(TriggerHandlerTest, AnObjectDestroyedWhileBoundUnbindsTheButton) {
  auto* obj = MakeObject(W::Both, H::GetButtonDown);
  h1->OnTriggerEnter(VolumeOf(obj));
  ASSERT_TRUE(ActionShown());
  engine::Object::Destroy(obj->gameObject());
  // The steps give the handler frames in which to find its weak reference empty, hide the button
  // and take its listener off.
  Step(2);
  EXPECT_FALSE(h1->currentTrigger);
  EXPECT_FALSE(ActionShown());
  EXPECT_EQ(actionButton->onClick.listenerCount(), 0);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(TriggerHandlerTest, AnotherBindingSurvivesTheExpiredObject) {
  auto* obj = MakeObject(W::Both, H::GetButtonDown);
  h1->OnTriggerEnter(VolumeOf(obj));
  // The handler's own listener is swapped for a foreign one while its object is still current.
  // When that object expires, the handler must notice that the binding is no longer its own and
  // leave both the listener and the button alone.
  actionButton->onClick.RemoveAllListeners();
  int pressed = 0;
  actionButton->onClick.AddListener([&] { ++pressed; });  // e.g. a long interaction's release
  engine::Object::Destroy(obj->gameObject());
  Step(2);
  EXPECT_TRUE(ActionShown());
  Press();
  EXPECT_EQ(pressed, 1);
}

TEST_F(TriggerHandlerTest, APressAfterTheHandlerIsDestroyedIsHarmless) {
  auto* obj = MakeObject(W::Both, H::GetButtonDown);
  h1->OnTriggerEnter(VolumeOf(obj));
  // Only the component goes; the player and the object stay alive, so a listener that still
  // reached the object would show up in performedBy. From here on h1 must not be used.
  engine::Object::DestroyImmediate(h1);
  Press();
  Step();
  EXPECT_TRUE(obj->performedBy.empty());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(TriggerHandlerTest, EachPlayerKeepsItsOwnCheckpoint) {
  auto* c1 = p1->AddComponent<engine::CharacterController>();
  auto* c2 = p2->AddComponent<engine::CharacterController>();
  auto* start = Create("Start")->transform();
  // Both players start from the same checkpoint, so a change made to the wrong one, or to both,
  // would be visible.
  c1->SetCheckpoint(start);
  c2->SetCheckpoint(start);
  auto* checkpoint = Create("Checkpoint")->AddComponent<CheckPointTriggerHandler>();
  checkpoint->PerformAction(p2);
  EXPECT_EQ(c2->checkpoint(), checkpoint->transform());
  EXPECT_EQ(c1->checkpoint(), start);
  EXPECT_EQ(players->ReviveDeadPlayer.Get(), p2);
  // The box has no character controller and is not one of the hub's players, so the player
  // recorded for revival must stay p2.
  checkpoint->PerformAction(Create("Box"));  // not a player: nothing changes
  EXPECT_EQ(players->ReviveDeadPlayer.Get(), p2);
}

TEST_F(TriggerHandlerTest, PuzzleIntroductionPlaysOnce) {
  auto* go = Create("Intro");
  auto* box = go->AddComponent<engine::BoxCollider>();
  auto* intro = go->AddComponent<PuzzleIntroductionTrigger>();
  intro->boxCollider = box;
  intro->virtualCamera = Create("IntroCamera");
  intro->virtualCamera->SetActive(false);
  intro->PerformAction(p1);
  // The collider is switched off at once, not when the camera shot ends, so the volume cannot
  // start the introduction again while it is running.
  EXPECT_FALSE(box->enabled());
  EXPECT_TRUE(intro->virtualCamera->activeSelf());
  // The camera must still be on after 3.4 s and off after 3.4 + 0.2 = 3.6 s, so the shot's length
  // lies between the two.
  RunFor(3.4);
  EXPECT_TRUE(intro->virtualCamera->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(intro->virtualCamera->activeSelf());
}

TEST_F(TriggerHandlerTest, DisableObjectSwitchesItsTargetOff) {
  auto* d = Create("Disabler")->AddComponent<DisableObjectOnTrigger>();
  d->objectToDisable = Create("Target");
  d->PerformAction(p1);
  // The target is already off when the call returns; no step is run.
  EXPECT_FALSE(d->objectToDisable->activeSelf());
}

TEST_F(TriggerHandlerTest, ParticleTriggerReactsOnlyToItsTag) {
  auto* p = Create("Particles")->AddComponent<ParticleEnableOnTriggerEnter>();
  p->tagName = "Player";
  int enters = 0, exits = 0;
  p->TriggerEnter.AddListener([&] { ++enters; });
  p->TriggerExit.AddListener([&] { ++exits; });
  p1->SetTag("Player");
  auto* tagged = p1->AddComponent<engine::BoxCollider>();
  auto* other = Create("Rock")->AddComponent<engine::BoxCollider>();
  // The untagged rock comes first, so the final count of one entry has to come from the tagged
  // collider.
  p->OnTriggerEnter(other);
  p->OnTriggerEnter(tagged);
  p->OnTriggerExit(tagged);
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The same handler driven by the physics: the player's body walks into a volume and out again.
TEST_F(TriggerHandlerTest, ThePlayersBodyEnteringAndLeavingAVolumeDispatches) {
  auto* body = p1->AddComponent<engine::Rigidbody>();
  // With gravity off and the body kinematic, the player moves only where the test puts it, so the
  // physics steps cannot carry it into or out of the volume.
  body->SetUseGravity(false);
  body->SetIsKinematic(true);
  p1->AddComponent<engine::CapsuleCollider>();
  auto* obj = MakeObject(W::Both, H::GetButtonDown);
  // The volume is moved aside before the first physics steps, and the assertion after them
  // confirms that nothing overlaps yet. Without that, the later entry could have come from the
  // setup.
  obj->transform()->SetPosition({10.f, 0.f, 0.f});
  testing_support::StepPhysics(engine(), 2);
  ASSERT_FALSE(h1->currentTrigger);

  testing_support::MoveInto(p1, VolumeOf(obj));
  testing_support::StepPhysics(engine(), 2);
  EXPECT_EQ(h1->currentTrigger.Get(), obj);
  EXPECT_TRUE(ActionShown());

  // This places the player twenty units from the object's position, so the next physics steps
  // report the exit.
  p1->transform()->SetPosition({-10.f, 0.f, 0.f});
  testing_support::StepPhysics(engine(), 2);
  EXPECT_FALSE(h1->currentTrigger);
  EXPECT_EQ(obj->exitedBy.size(), 1u);
  EXPECT_FALSE(ActionShown());
}

}  // namespace
}  // namespace game
