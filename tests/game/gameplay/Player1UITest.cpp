/*
 * Exercises player 1's freeze and hammer buttons, its jump and the rule that hides an ability
 * until it is introduced. The fixture builds the buttons, gauges, animator and a level with one
 * freeze system, then starts play. Tests invoke the buttons' own click events, let time run and
 * compare the panel's flags with the effects outside it: the water flag, the ice object, the
 * character's input and the hammer models. The freeze and the hammer each pass through several
 * timed stages, so the waits add up within a test and their order matters.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/character/Ladder.h"
#include "engine/character/LadderAction.h"
#include "engine/physics/BoxCollider.h"
#include "game/Gameplay/LevelHandler/FreezeAbilityManager.h"
#include "game/Gameplay/LevelHandler/LevelHandler.h"
#include "game/MainMenu/LevelSelectionManager.h"
#include "tests/game/gameplay/GameplayWorld.h"

namespace {

// Player 1's control panel on a floor, with its hammer and freeze buttons, both gauges and a
// level whose freeze manager switches one effect object.
class Player1Controls : public gameplay_test::GameplayWorld {
 protected:
  void SetUp() override {
    GameplayWorld::SetUp();
    testing_support::MakeBlock("Floor", {0.f, 0.f, 0.f});
    panel = ui->player1_UIControl.Get();
    auto* parent = panel->transform();
    hammerObject = Create("HammerButton", parent);
    hammer = hammerObject->AddComponent<engine::Button>();
    panel->HammerButton = hammerObject;
    panel->HammerCooldownFiller = Create("HammerFill", parent)->AddComponent<engine::Image>();
    freeze = Create("FreezeButton", parent)->AddComponent<engine::Button>();
    panel->_freezButton = freeze;
    panel->_filler = Create("Filler", parent)->AddComponent<engine::Image>();
    panel->_filler_avatar = Create("AvatarFiller", parent)->AddComponent<engine::Image>();
    // Both gauges start empty, so the fill levels read later come from the freeze alone.
    panel->_filler->SetFillAmount(0.f);
    panel->_filler_avatar->SetFillAmount(0.f);
    panel->_freezingEffect = Create("FreezingEffect", parent);
    // The cooldown of 3 s is what the wait of 3.1 s at the end of the timeline test has to
    // outlast.
    panel->_cooldownTime = 3.f;
    // Both abilities are granted here; a test of a refusal takes one away again.
    players->player1Data.hasFreezeAbility = true;
    players->player1Data.hasSmashAbility = true;
    players->InnerHamer = Create("InnerHammer");
    players->OuterHamer = Create("OuterHammer");
    // Locomotion loops as the default state, and HammerDraw lasts 2.4 s. The hammer test waits for
    // that length, so a change here must be matched there.
    p1->gameObject()->AddComponent<engine::Animator>()->SetController(engine::AnimatorController::FromText(
        R"({"layers": [{"name": "Base Layer", "defaultState": "Locomotion", "states": [
          {"name": "Locomotion", "length": 1, "loop": true}, {"name": "HammerDraw", "length": 2.4}]}]})",
        "Swing"));

    auto* levelsObject = Create("Levels");
    // The level's parts are attached and linked while the object is off, and it is never switched
    // on. The hub reaches them through its own pointer.
    levelsObject->SetActive(false);
    auto* levels = levelsObject->AddComponent<game::GameplayLevelsHandler>();
    auto* level = levelsObject->AddComponent<game::LevelHandler>();
    auto* manager = levelsObject->AddComponent<game::FreezeAbilityManager>();
    iceEffect = Create("IceEffect");
    // Off at the start, so its active state shows whether the freeze reached the level's manager.
    iceEffect->SetActive(false);
    game::FreezeAbilitySystemProperties system;
    system.FreezeEffect = iceEffect;
    manager->freezeSystems.push_back(system);
    level->freezeAbilityManager = manager;
    levels->currentLevelHandler = level;
    hub->gameplayLevelsHandler = levels;
    StartLevel();
  }

  float Gauge() const { return panel->_filler->fillAmount(); }
  // Reads a static flag shared by the whole game, not the panel's own isFreezing, so the tests can
  // compare the two.
  bool Frozen() const { return game::AppConstant::IsWaterFreezed; }

  game::Player1UI* panel = nullptr;
  engine::GameObject* hammerObject = nullptr;
  engine::Button* hammer = nullptr;
  engine::Button* freeze = nullptr;
  engine::GameObject* iceEffect = nullptr;
};

// A full press road: fill to 0.4, thaw and drain 2 s; press at 0.2 of the drain, freeze 4 s to
// full, then drain 5 s and only then cool down.
TEST_F(Player1Controls, FreezeGaugeFollowsItsTimeline) {
  // The gauge moves by 0.2 a second both ways, so a full fill or a full drain takes 5 s.
  freeze->onClick.Invoke();
  EXPECT_TRUE(panel->isFreezing);
  EXPECT_TRUE(Frozen());
  EXPECT_TRUE(iceEffect->activeSelf()) << "the level's freeze manager froze its water";
  EXPECT_TRUE(panel->_freezingEffect->activeSelf());
  RunFor(2.0);
  EXPECT_NEAR(Gauge(), 0.4f, 0.02f);

  // A press while freezing ends the freeze early, and the drain starts from the 0.4 reached so
  // far.
  freeze->onClick.Invoke();
  EXPECT_FALSE(panel->isFreezing);
  EXPECT_TRUE(panel->isUnfreezing);
  EXPECT_FALSE(Frozen());
  EXPECT_FALSE(iceEffect->activeSelf());
  EXPECT_FALSE(panel->_freezingEffect->activeSelf());
  RunFor(1.0);
  EXPECT_NEAR(Gauge(), 0.2f, 0.02f) << "0.4 drains in 2 s";

  // A press during the drain turns it round from 0.2 instead of starting at zero, and the drain
  // must not finish in the background.
  freeze->onClick.Invoke();
  EXPECT_TRUE(panel->isFreezing);
  EXPECT_FALSE(panel->isUnfreezing);
  EXPECT_TRUE(Frozen());
  RunFor(3.8);
  EXPECT_TRUE(panel->isFreezing) << "the headroom of 0.8 lasts 4 s";
  EXPECT_FALSE(panel->isOnCooldown) << "the interrupted drain never cooled down";
  // Now 4.2 s into the second freeze, so the gauge filled at 4.0 s and the thaw came without a
  // press.
  RunFor(0.4);
  EXPECT_FALSE(panel->isFreezing);
  EXPECT_TRUE(panel->isUnfreezing);
  EXPECT_FALSE(Frozen());
  // The drain began 0.2 s ago, so this wait takes it to 4.9 s of its 5 s. The next 0.5 s carries
  // it past empty into the cooldown.
  RunFor(4.7);
  EXPECT_FALSE(panel->isOnCooldown);
  RunFor(0.5);
  EXPECT_TRUE(panel->isOnCooldown);
  EXPECT_FLOAT_EQ(panel->currentFill, 0.f);
  EXPECT_FALSE(freeze->interactable());

  // Invoking the event directly bypasses the button's interactable state, so the panel's own
  // cooldown check has to refuse the press.
  freeze->onClick.Invoke();
  EXPECT_FALSE(panel->isFreezing) << "refused while cooling down";
  RunFor(3.1);
  EXPECT_FALSE(panel->isOnCooldown);
  EXPECT_TRUE(freeze->interactable());
}

// Hiding the panel on a character switch leaves the freeze running on the hub, and a pause
// stops its clock.
TEST_F(Player1Controls, FreezeRunsOnTheHubAndStandsStillInAPause) {
  freeze->onClick.Invoke();
  RunFor(1.0);
  panel->gameObject()->SetActive(false);
  RunFor(1.0);
  EXPECT_NEAR(Gauge(), 0.4f, 0.02f);
  // At a time scale of 0 the gauge must hold; had the clock run on, these 2 s would have raised it
  // from 0.4 to 0.8.
  engine::Time::SetTimeScale(0.f);
  RunFor(2.0);
  EXPECT_NEAR(Gauge(), 0.4f, 0.02f);
  EXPECT_TRUE(panel->isFreezing);
}

TEST_F(Player1Controls, FreezeRefusedWithoutTheAbility) {
  players->player1Data.hasFreezeAbility = false;
  freeze->onClick.Invoke();
  EXPECT_FALSE(panel->isFreezing);
  EXPECT_FALSE(Frozen());
}

// The swing and the cooldown are separate spans. The swing locks the character and shows the inner
// hammer for 2.4 s, while the cooldown goes on after the button is usable again.
TEST_F(Player1Controls, HammerSwingsAndComesBack) {
  ASSERT_TRUE(p1->isGrounded());
  hammer->onClick.Invoke();
  EXPECT_TRUE(panel->isCooldown);
  EXPECT_FALSE(hammer->interactable());
  EXPECT_FALSE(p1->enabled());
  EXPECT_FALSE(p1->GetComponent<engine::CharacterInput>()->enabled());
  EXPECT_TRUE(players->InnerHamer->activeSelf());
  EXPECT_FALSE(players->OuterHamer->activeSelf());
  // Two steps give the animator time to enter the swing state before it is read.
  Step(2);
  EXPECT_TRUE(p1->GetComponent<engine::Animator>()->GetCurrentState(0).IsName("HammerDraw"));

  RunFor(2.45);
  EXPECT_TRUE(hammer->interactable()) << "back after the 2.4 s swing";
  EXPECT_TRUE(p1->enabled());
  EXPECT_FALSE(players->InnerHamer->activeSelf());
  EXPECT_TRUE(players->OuterHamer->activeSelf());

  // The inner hammer is put away first, so it would reappear if the second press were accepted.
  players->InnerHamer->SetActive(false);
  hammer->onClick.Invoke();
  EXPECT_FALSE(players->InnerHamer->activeSelf()) << "still cooling down";
  // The cooldown counts real time: a pause does not hold it.
  engine::Time::SetTimeScale(0.f);
  RunFor(2.6);
  EXPECT_FALSE(panel->isCooldown);
  EXPECT_FLOAT_EQ(panel->HammerCooldownFiller->fillAmount(), 0.f);
}

// Each round breaks one condition for the swing, presses, and then restores the grounded and free
// states. The ladder comes last because nothing takes the character off it again.
TEST_F(Player1Controls, HammerRefusedInTheAirOnALadderAndInAnAction) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  engine::LadderAction* ladder = p1->gameObject()->AddComponent<engine::LadderAction>();
  std::vector<Case> cases = {
      {"in the air", [&] { p1->SetIsGrounded(false); }},
      {"in an action", [&] { players->player1Data.playerActionState = game::PlayerActionState::Action; }},
      {"on a ladder",
       [&] {
         auto* go = Create("Ladder");
         auto* volume = go->AddComponent<engine::BoxCollider>();
         volume->SetIsTrigger(true);
         volume->SetSize({2.f, 4.f, 2.f});
         auto* l = go->AddComponent<engine::Ladder>();
         auto* bottom = Create("Bottom");
         auto* top = Create("Top");
         top->transform()->SetPosition({0.f, 3.f, 0.f});
         l->SetPoints(bottom->transform(), top->transform());
         // The ladder needs a few steps in the world before it is entered. Entering must succeed,
         // or the refused press would prove nothing about ladders.
         Step(3);
         ASSERT_TRUE(ladder->EnterLadder());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    hammer->onClick.Invoke();
    EXPECT_FALSE(panel->isCooldown);
    EXPECT_TRUE(p1->GetComponent<engine::CharacterInput>()->enabled());
    p1->SetIsGrounded(true);
    players->player1Data.playerActionState = game::PlayerActionState::Free;
  }
}

TEST_F(Player1Controls, JumpEndsTheJumpStepAndJumpsUnlessInteracting) {
  // Interacting blocks the jump but not the tutorial, so the first press ends the step with the
  // character still on the ground. The second press, with the flag cleared, lifts it.
  game::AppConstant::IsPlayerIntractWithObject = true;
  panel->OnJumpButtonClick();
  Step(3);
  EXPECT_TRUE(p1->isGrounded());
  EXPECT_FALSE(ui->TutorialManager->IsFemaleJump) << "the tutorial's jump step is done";
  game::AppConstant::IsPlayerIntractWithObject = false;
  panel->OnJumpButtonClick();
  Step(6);
  EXPECT_FALSE(p1->isGrounded());
}

// The ability buttons stay hidden on the level that introduces them until it has.
TEST_F(Player1Controls, AbilityButtonsWaitForTheirIntroduction) {
  struct Case {
    int level;
    bool freezeIntroPending, smashIntroPending, freezeShown, hammerShown;
  };
  // Level 10 hides only the freeze button and level 20 only the hammer, each while its own
  // introduction is pending. Level 3 shows both even with both pending.
  const Case cases[] = {{10, true, true, false, true}, {10, false, true, true, true},
                        {20, true, true, true, false}, {20, true, false, true, true},
                        {3, true, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    // The level and the pending flags must be set before the panel is switched on, as the new
    // panel decides from them.
    game::LevelSelectionManager::currentLevelIndex = c.level;
    record->_gameData.IsFemaleFreeze = c.freezeIntroPending;
    record->_gameData.IsFemaleSmash = c.smashIntroPending;
    auto* go = Create("Controls", canvas->transform());
    // A new panel is built each round and kept off until its buttons are assigned, so its start
    // finds them in place.
    go->SetActive(false);
    auto* controls = go->AddComponent<game::Player1UI>();
    controls->HammerButton = Create("Hammer", go->transform());
    controls->_freezButton = Create("Freeze", go->transform())->AddComponent<engine::Button>();
    go->SetActive(true);
    Step(2);
    EXPECT_EQ(controls->_freezButton->gameObject()->activeSelf(), c.freezeShown);
    EXPECT_EQ(controls->HammerButton->activeSelf(), c.hammerShown);
  }
}

}  // namespace
