/*
 * Checks the hint book's life cycle: opening on the running task's hint, pausing the game,
 * unlocking, and closing. The fixture adds the page's widgets, a level with two hints and a quest
 * manager to the base scene, then starts the level. Opening goes through the UI manager or by
 * switching the panel object on. The outcome depends on the task index, the tutorial flags in the
 * record and the static story-mode flag, so tests set these before they open the book.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/Gameplay/LevelHandler/LevelHandler.h"
#include "tests/game/gameplay/GameplayWorld.h"

namespace {

// The book with its pages, over a level of two tasks whose first hint has a ghost marker and its
// camera, the second a marker only.
class HintBook : public gameplay_test::GameplayWorld {
 protected:
  void SetUp() override {
    GameplayWorld::SetUp();
    record->_gameData.IsTutorialComplete = false;  // the tutorial has been played
    record->_gameData.IsHintShow = false;
    book = ui->HintSystemUIPanel.Get();
    auto* page = book->transform();
    book->QuestionsMarkImage = Create("QuestionMark", page)->AddComponent<engine::Image>();
    book->HinitData = Create("HintData", page);
    // Hidden at first, so finding it active shows that the hint was unlocked.
    book->HinitData->SetActive(false);
    book->WatchAdBtn = Create("WatchAd", page);
    book->BuyAdBtn = Create("BuyAd", page);
    book->hintImage = Create("HintImage", page)->AddComponent<engine::Image>();
    book->hintImageFullScreen = Create("HintImageFull", page)->AddComponent<engine::Image>();
    book->hinitDescription = Create("HintText", page)->AddComponent<engine::Text>();
    book->hinitDescriptionFullScreen = Create("HintTextFull", page)->AddComponent<engine::Text>();
    book->RiddleText = Create("Riddle", page)->AddComponent<engine::Text>();
    book->RiddleImage = Create("RiddleImage", page)->AddComponent<engine::Image>();

    auto* levelsObject = Create("Levels");
    // The fixture leaves this object and the tasks object inactive, and uses their components as
    // data for the hub and the book.
    levelsObject->SetActive(false);
    auto* levels = levelsObject->AddComponent<game::GameplayLevelsHandler>();
    level = levelsObject->AddComponent<game::LevelHandler>();
    // On opening, the first name is expected on the question mark image and the second on the
    // riddle image.
    level->HintPicutreSprite = "cover";
    level->RiddleicutreSprite = "riddle";
    ghost = Create("Ghost");
    ghostCamera = Create("GhostCamera");
    ghost->SetActive(false);
    ghostCamera->SetActive(false);
    game::HintProperties first;
    first.ghostParticle = ghost;
    first.ghostParticleCamera = ghostCamera;
    first.hinitImg = "hint_1";
    game::HintProperties second;
    second.ghostParticle = Create("Ghost2");
    second.ghostParticle->SetActive(false);
    second.hinitImg = "hint_2";
    // The task index selects the entry: 0 gives hint_1 and 1 gives hint_2. The list holds copies,
    // so later changes must go through level->LevelHint.
    level->LevelHint = {first, second};
    levels->currentLevelHandler = level;
    hub->gameplayLevelsHandler = levels;
    auto* tasksObject = Create("Tasks");
    tasksObject->SetActive(false);
    tasks = tasksObject->AddComponent<game::QuestManager>();
    hub->questManager = tasks;
    // Runs last, once the hub knows the level and the tasks.
    StartLevel();
  }
  void Open() {
    ui->SwitchHintSystemUI();
    Step();
  }

  game::HintSystemUI* book = nullptr;
  game::LevelHandler* level = nullptr;
  game::QuestManager* tasks = nullptr;
  engine::GameObject* ghost = nullptr;
  engine::GameObject* ghostCamera = nullptr;
};

// The test leaves the task index alone and expects the first hint. Switching the panel object off
// is enough to bring the time scale back to 1; the close button isn't needed.
TEST_F(HintBook, OpensLockedOnTheRunningTasksHintAndPauses) {
  Open();
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  EXPECT_EQ(book->hintImage->sprite(), "hint_1");
  EXPECT_EQ(book->QuestionsMarkImage->sprite(), "cover");
  EXPECT_EQ(book->RiddleImage->sprite(), "riddle");
  EXPECT_TRUE(book->QuestionsMarkImage->gameObject()->activeSelf());
  EXPECT_FALSE(book->HinitData->activeSelf());
  EXPECT_FALSE(ghost->activeSelf());
  book->gameObject()->SetActive(false);
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

// With two hints, indices 0 and 1 are valid, so 1 tests the upper edge while 2 and -1 fall just
// outside. Story mode leaves time running even though the index is valid.
TEST_F(HintBook, PausesOnlyWithAValidIndexAndOutsideStoryMode) {
  struct Case {
    const char* name;
    int task;
    bool storyMode;
    bool paused;
    const char* error;
  } cases[] = {{"valid", 1, false, true, nullptr},
               {"story mode", 1, true, false, nullptr},
               {"past the end", 2, false, false, "Invalid hint index: 2, hints length: 2"},
               {"negative", -1, false, false, "Invalid hint index: -1, hints length: 2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tasks->currentQuestIndex = c.task;
    game::AppConstant::IsHintShowByBook = c.storyMode;
    // Time is set running and the panel is switched off and on again, so a scale of 0 afterwards
    // can come from this activation alone and not from the previous case.
    engine::Time::SetTimeScale(1.f);
    book->gameObject()->SetActive(false);
    book->gameObject()->SetActive(true);
    EXPECT_EQ(engine::Time::timeScale() == 0.f, c.paused);
    if (c.error) {
      EXPECT_TRUE(Logged(c.error));
    }
  }
  // The index is still -1 from the last case, yet the message expected is the one for an empty
  // list.
  level->LevelHint.clear();
  book->gameObject()->SetActive(false);
  book->gameObject()->SetActive(true);
  EXPECT_TRUE(Logged("Hints array is null or empty!"));
}

TEST_F(HintBook, UnlockShowsTheHintLightsTheGhostAndItsCameraGoesOffThreeScaledSecondsLater) {
  Open();
  book->OnBuyReward();
  EXPECT_FALSE(book->QuestionsMarkImage->gameObject()->activeSelf());
  EXPECT_TRUE(book->HinitData->activeSelf());
  EXPECT_FALSE(book->WatchAdBtn->activeSelf());
  EXPECT_FALSE(book->BuyAdBtn->activeSelf());
  EXPECT_TRUE(game::AppConstant::IsGhostParticleCollect);
  EXPECT_TRUE(game::AppConstant::IsHintWatchedForHint);
  EXPECT_TRUE(ghost->activeSelf());
  EXPECT_TRUE(ghostCamera->activeSelf());
  // 4 s is longer than the camera's 3 s delay, but the delay counts scaled time and the scale is
  // 0, so none of it is used up.
  RunFor(4.0);
  EXPECT_TRUE(ghostCamera->activeSelf()) << "the book keeps the game paused";
  book->gameObject()->SetActive(false);  // closed: the routine lives on the hub
  // Closing sets the scale back to 1 and the whole 3 s delay is still to run, so 3.1 s ends just
  // past it.
  RunFor(3.1);
  EXPECT_FALSE(ghostCamera->activeSelf());
  EXPECT_TRUE(Logged("[Firebase] ui_interaction logged:  Interaction: Hint_Rewarded_Show_Level_1"));
}

// The marker depends on the camera: without one it stays off even though the hint was bought. The
// index is set before opening so that the book opens on the second hint.
TEST_F(HintBook, UnlockingAHintWithoutACameraChangesNoMarker) {
  tasks->currentQuestIndex = 1;
  Open();
  book->OnBuyReward();
  EXPECT_FALSE(level->LevelHint[1].ghostParticle->activeSelf());
}

TEST_F(HintBook, DuringTheTutorialTheHintIsFreeAndTheGhostStaysOff) {
  // In these tests true stands for a tutorial in progress and false for one already played. With
  // true the page opens unlocked, without a purchase.
  record->_gameData.IsTutorialComplete = true;
  Open();
  EXPECT_FALSE(book->QuestionsMarkImage->gameObject()->activeSelf());
  EXPECT_FALSE(book->WatchAdBtn->activeSelf());
  EXPECT_TRUE(book->HinitData->activeSelf());
  EXPECT_FALSE(ghost->activeSelf());
}

// One missing reference out of the whole page is enough for the report.
TEST_F(HintBook, MissingPageReferencesAreReported) {
  book->hinitDescriptionFullScreen = nullptr;
  Open();
  EXPECT_TRUE(Logged("UI references are missing!"));
}

TEST_F(HintBook, CloseReturnsToPlayOutsideStoryModeAndEndsTheTutorialStep) {
  record->_gameData.IsHintShow = true;
  record->_gameData.IsTutorialComplete = true;
  Open();
  book->OnCloseHintBook();
  EXPECT_TRUE(LoggedPart("Step Name: HintBook , Status: complete"));
  // The state is read after 0.6 s because the return to play need not be complete when the close
  // call returns.
  RunFor(0.6);
  EXPECT_EQ(ui->currentStateName, game::GameplayUIEnum::Player1Control);
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(HintBook, CloseInStoryModeStaysOpen) {
  game::AppConstant::IsHintShowByBook = true;
  Open();
  RunFor(0.6);
  book->OnCloseHintBook();
  // The same wait as in the previous test, so a close that was accepted would have shown by now.
  RunFor(0.6);
  EXPECT_EQ(ui->currentStateName, game::GameplayUIEnum::HintSystemUI);
}

TEST_F(HintBook, TheGameplayAdButtonOpensTheBookUnlocked) {
  // The base scene leaves this reference empty, so the test supplies the button it expects to see
  // hidden after the reward.
  ui->gameplayUIPanel->GameplayWatchAdbtn = Create("WatchAdGameplay");
  ui->gameplayUIPanel->OnBuyReward();
  EXPECT_EQ(ui->currentStateName, game::GameplayUIEnum::HintSystemUI);
  EXPECT_TRUE(book->HinitData->activeSelf());
  EXPECT_FALSE(ui->gameplayUIPanel->GameplayWatchAdbtn->activeSelf());
  // The ghost camera is on without any call to the book's own OnBuyReward, so this route unlocks
  // the hint as well as opening the page.
  EXPECT_TRUE(ghostCamera->activeSelf());
}

}  // namespace
