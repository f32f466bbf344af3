/*
 * Drives the failed-level panel from a character's death to the button press and reads the outcome
 * from the characters, the panel state and the captured log. The fixture wires the panel,
 * checkpoints and tasks before the level starts. Kill empties a character's health, and Fail then
 * runs the death check until the panel opens. From there a test presses revive or restart. Which
 * road the revive takes depends on two pieces of shared state, the character recorded in players
 * and the static glider flag, so tests set these after the failure and before the press.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/Gameplay/LevelHandler/GameplayLevelsHandler.h"
#include "game/Movement/DollyCartWingController.h"
#include "game/Gameplay/AppEventManager.h"
#include "tests/game/gameplay/GameplayWorld.h"

using game::GameplayUIEnum;

namespace {

// A level in play whose failed panel has its revive button, with a checkpoint for each
// character and a level on its second task.
class FailPanel : public gameplay_test::GameplayWorld {
 protected:
  void SetUp() override {
    GameplayWorld::SetUp();
    testing_support::MakeBlock("Floor", {0.f, 0.f, 0.f});
    panel = ui->levelFailedPanel.Get();
    revive = Create("ReviveButton", panel->transform());
    panel->_reviveButton = revive;
    // The checkpoints differ in x, -4 for p1 and 6 for p2, so a revived character's position tells
    // whose checkpoint was used.
    for (auto* c : {p1, p2}) {
      auto* point = Create("Checkpoint");
      point->transform()->SetPosition({c == p1 ? -4.f : 6.f, 0.f, 8.f});
      c->SetCheckpoint(point->transform());
    }
    auto* tasksObject = Create("Tasks");
    // The object stays inactive for the whole test; it serves as the holder of the task index that
    // the hub hands out.
    tasksObject->SetActive(false);
    tasks = tasksObject->AddComponent<game::QuestManager>();
    // The index counts from zero, so 1 is the second task and appears as "CheckPoint Num : 2" in
    // the revive event.
    tasks->currentQuestIndex = 1;
    hub->questManager = tasks;
    StartLevel();
  }

  // The health must reach zero before UpdateCharacterData runs, or the refresh would still see a
  // living character. No panel opens here; that takes the death check in Fail.
  void Kill(engine::CharacterController* c) {
    c->SetCurrentHealth(0.f);
    players->UpdateCharacterData();
  }
  // Waits up to 4 s for the panel. A failed ASSERT_TRUE leaves this helper alone, and the calling
  // test goes on.
  void Fail(engine::CharacterController* dead) {
    Kill(dead);
    hub->StartCoroutine(players->DeadCheck(dead->gameObject()));
    ASSERT_TRUE(RunUntil([this] { return panel->gameObject()->activeSelf(); }, 4.0));
    Step();  // its start, with the funnel event
  }

  game::LevelFailPanel* panel = nullptr;
  engine::GameObject* revive = nullptr;
  game::QuestManager* tasks = nullptr;
};

// The second death comes while the panel is already open, so the button can change only through a
// later check. At 1.0 s it is still on, and at 1.0 + 0.6 = 1.6 s, past the 1.5 s mark, it is off.
// The second death must not log another failure.
TEST_F(FailPanel, ReviveButtonIsOffExactlyWhenBothAreDeadAndCheckedAgainLater) {
  Fail(p1);
  EXPECT_TRUE(revive->activeSelf()) << "he still lives";
  Kill(p2);
  RunFor(1.0);
  EXPECT_TRUE(revive->activeSelf()) << "not checked again before 1.5 s";
  RunFor(0.6);
  EXPECT_FALSE(revive->activeSelf());
  EXPECT_EQ(engine::Log::Count("[Firebase] level_fail logged: Level Num: 1, Variant Num: 0"), 1);
}

// The panel opens twice with a revive between, yet the count stays at 1.
TEST_F(FailPanel, LevelFailIsSentOncePerSceneLife) {
  Fail(p1);
  panel->OnReviveButtonClicked();
  RunFor(0.5);
  Fail(p1);
  EXPECT_EQ(engine::Log::Count("[Firebase] level_fail logged: Level Num: 1, Variant Num: 0"), 1);
}

// Each road of the revive, from the character the death check recorded.
TEST_F(FailPanel, ReviveRoads) {
  Fail(p1);
  panel->OnReviveButtonClicked();
  EXPECT_TRUE(Logged("[Firebase] level_revive logged: Level Num: 1,CheckPoint Num : 2, Variant Num: 0"));
  EXPECT_FALSE(p1->isDead());
  EXPECT_FLOAT_EQ(p1->currentHealth(), p1->maxHealth());
  EXPECT_NEAR(p1->transform()->position().x, -4.f, 1e-4f) << "at her checkpoint";
  EXPECT_NEAR(p1->transform()->position().z, 8.f, 1e-4f);
  EXPECT_TRUE(InputsOn(p1)) << "she is the controlled one";
  EXPECT_FALSE(players->IsPlayerDead);
  EXPECT_FALSE(camera->isFrozen());
  EXPECT_TRUE(hud->enabled());
  EXPECT_EQ(ui->currentStateName, GameplayUIEnum::Player1Control);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(FailPanel, ReviveStandsACrouchingPlayer2Up) {
  // The crouch is set before the death, so only the revive can have ended it.
  p2->SetCrouch(true);
  Fail(p2);
  panel->OnReviveButtonClicked();
  EXPECT_FALSE(p2->isDead());
  EXPECT_NEAR(p2->transform()->position().x, 6.f, 1e-4f);
  EXPECT_FALSE(p2->isCrouching());
}

// The health is set directly and the failure raised through the hub, so no death check records a
// character. The press must then fill ReviveDeadPlayer with p1 itself and leave it at x = 1
// instead of -4.
TEST_F(FailPanel, ReviveWithNoneRecordedRevivesTheControlledWhereItStands) {
  p1->transform()->SetPosition({1.f, 0.f, 1.f});
  p1->SetCurrentHealth(0.f);
  players->ReviveDeadPlayer = nullptr;
  hub->OnGameLevelFailed();
  panel->OnReviveButtonClicked();
  EXPECT_EQ(players->ReviveDeadPlayer.Get(), p1->gameObject());
  EXPECT_FALSE(p1->isDead());
  EXPECT_FLOAT_EQ(p1->currentHealth(), p1->maxHealth());
  EXPECT_NEAR(p1->transform()->position().x, 1.f, 1e-3f) << "no move to a checkpoint";
}

// The mended fault: a glider flag left by a crash in an earlier scene life, with no glider in this
// scene, must not swallow the revive.
TEST_F(FailPanel, GliderFlagWithoutAGliderRevivesTheCharacter) {
  Fail(p1);
  // The flag is static and outlives any one scene, which is why it can be true with no glider
  // present. The press must clear it and still revive.
  game::DollyCartWingController::failedWithGlider = true;
  panel->OnReviveButtonClicked();
  EXPECT_FALSE(game::DollyCartWingController::failedWithGlider);
  EXPECT_FALSE(p1->isDead());
  EXPECT_EQ(ui->currentStateName, GameplayUIEnum::Player1Control);
}

TEST_F(FailPanel, GliderReviveTouchesNeitherCharactersNorPanels) {
  auto* gliderObject = Create("Glider");
  // The component is added while the object is off, and switching it on afterwards brings the
  // glider into the scene.
  gliderObject->SetActive(false);
  gliderObject->AddComponent<game::DollyCartWingController>();
  gliderObject->SetActive(true);
  Fail(p1);
  game::DollyCartWingController::failedWithGlider = true;
  panel->OnReviveButtonClicked();
  EXPECT_FALSE(game::DollyCartWingController::failedWithGlider);
  // With a glider present the press uses up the flag but leaves p1 dead and the failed panel
  // current.
  EXPECT_TRUE(p1->isDead());
  EXPECT_EQ(ui->currentStateName, GameplayUIEnum::GameFailedPanel);
}

TEST_F(FailPanel, RestartWithNoHealthOnlyLogs) {
  Fail(p1);
  game::Currency health;
  health.MaxCount = 100;
  health.SetCount(0);
  // This replaces the whole currency list. The entry is given no type, and the Health lookup below
  // still finds it.
  record->_gameData.Currencies = {health};
  panel->OnRestartButtonClicked();
  EXPECT_TRUE(Logged("Show Refil Health Panel Here"));
  EXPECT_EQ(ui->currentStateName, GameplayUIEnum::GameFailedPanel);
  // The same record now holds 5, so the second press goes through to loading where the first
  // changed nothing.
  record->_gameData.GetInventory(game::Currency::currencyType::Health)->SetCount(5);
  panel->OnRestartButtonClicked();
  EXPECT_EQ(ui->currentStateName, GameplayUIEnum::loadingPanel);
  EXPECT_EQ(game::AppEventManager::ScenetoLoad, "Gameplay_Main_Season1_new");
  EXPECT_TRUE(Logged("[Firebase] level_restart logged: Level Num: 1, Variant Num: 0"));
}

}  // namespace
