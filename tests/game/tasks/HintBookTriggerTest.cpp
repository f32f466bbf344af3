// The hint book standing in a level: the walk to the reading spot, the book over its camera, and
// on closing the current task's ghost hint only when that hint was bought.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/QuestSystem/HintSystemTrigger.h"
#include "game/Gameplay/UI/ImageFader.h"
#include "tests/game/tasks/TaskWorld.h"

namespace {

class HintBookObject : public tasks_test::TaskWorld {
 protected:
  // The level has two hints and the current task is index 1, so the second hint is the one the
  // book should show. Its ghost and camera start switched off, so that finding them on later is
  // the book's doing. The level is started last, when the book, its camera and the back button are
  // wired.
  void SetUp() override {
    TaskWorld::SetUp();
    BuildLevel(2);
    loader->currentLevelHandler = level;
    level->LevelHint[1].ghostParticle->SetActive(false);
    level->LevelHint[1].ghostParticleCamera = Create("GhostCamera");
    level->LevelHint[1].ghostParticleCamera->SetActive(false);
    manager->currentQuestIndex = 1;
    back = Create("Back", canvas->transform())->AddComponent<engine::Button>();
    ui->HintSystemBackButton = back;
    auto* go = Create("HintBook");
    book = go->AddComponent<game::HintSystemTrigger>();
    book->_indicatorObject = Create("Indicator");
    book->_hintSystemVirtualCamera = Create("BookCamera");
    book->_hintSystemVirtualCamera->SetActive(false);
    book->_playerTransformPosition = Create("ReadingSpot")->transform();
    book->_playerTransformPosition->SetPosition({4.f, 0.f, 6.f});
    StartLevel();
  }

  // The walk and the opening take about 0.5 s, so 0.55 s leaves the book open and the back button
  // listening.
  void Open() {
    book->PerformAction(p1->gameObject());
    RunFor(0.55);
  }

  game::HintSystemTrigger* book = nullptr;
  engine::Button* back = nullptr;
};

TEST_F(HintBookObject, OpensOverItsCameraAfterTheWalkToTheReadingSpot) {
  auto* fade = Create("Fade", canvas->transform());
  fade->AddComponent<game::ImageFader>()->imageToFade = fade->AddComponent<engine::Image>();
  ui->fadeInOutPanel = fade;
  book->PerformAction(p1->gameObject());
  EXPECT_TRUE(game::AppConstant::IsHintShowByBook);
  EXPECT_TRUE(Logged("FadeIn, Duration: 0.7"));
  // At 0.45 s the player is still on the way and the camera is off; at 0.55 s the player stands at
  // x 4, z 6 and the book is open.
  RunFor(0.45);
  EXPECT_FALSE(book->_hintSystemVirtualCamera->activeSelf());
  RunFor(0.1);
  EXPECT_NEAR(p1->transform()->position().x, 4.f, 1e-3f);
  EXPECT_NEAR(p1->transform()->position().z, 6.f, 1e-3f);
  EXPECT_TRUE(book->_hintSystemVirtualCamera->activeSelf());
  EXPECT_EQ(ui->currentStateName, game::GameplayUIEnum::HintSystemUI);
  EXPECT_FALSE(book->_indicatorObject->activeSelf());
  EXPECT_TRUE(engine::Analytics::Last("ui_interaction"));
}

TEST_F(HintBookObject, ClosingWithoutTheHintBoughtShowsNoGhostAndTheMarkerAfterOneRealSecond) {
  Open();
  back->onClick.Invoke();
  EXPECT_FALSE(book->_hintSystemVirtualCamera->activeSelf());
  // Closing takes its listener off the button, which otherwise would run the closing again on a
  // later press.
  EXPECT_EQ(back->onClick.listenerCount(), 0);
  engine::Time::SetTimeScale(0.f);  // the wait is real time
  RunFor(0.95);
  EXPECT_FALSE(book->_indicatorObject->activeSelf());
  RunFor(0.1);
  EXPECT_TRUE(book->_indicatorObject->activeSelf());
  EXPECT_FALSE(game::AppConstant::IsHintShowByBook);
  EXPECT_FALSE(level->LevelHint[1].ghostParticle->activeSelf());
  EXPECT_FALSE(level->LevelHint[1].ghostParticleCamera->activeSelf());
  // The time scale is static, so it is put back before the test ends.
  engine::Time::SetTimeScale(1.f);
}

TEST_F(HintBookObject, ABoughtHintShowsTheTasksGhostAndItsCameraFor3s) {
  Open();
  // Set while the book is open, as a purchase there would be: the flag is read on closing, not on
  // opening.
  game::AppConstant::IsGhostParticleCollect = true;
  back->onClick.Invoke();
  RunFor(1.05);
  EXPECT_TRUE(level->LevelHint[1].ghostParticle->activeSelf());
  EXPECT_TRUE(level->LevelHint[1].ghostParticleCamera->activeSelf());
  // The ghost's camera comes on about 1 s after closing and stays for 3 s, so it is still on at
  // 3.95 s and off at 4.15 s.
  RunFor(2.9);
  EXPECT_TRUE(level->LevelHint[1].ghostParticleCamera->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(level->LevelHint[1].ghostParticleCamera->activeSelf());
  EXPECT_TRUE(level->LevelHint[1].ghostParticle->activeSelf()) << "the ghost stays until the task is solved";
}

TEST_F(HintBookObject, ATaskWithoutAHintIsWarnedAndTheBookStillCloses) {
  // The level has hints for index 0 and 1, so index 5 finds none. The missing hint must not keep
  // the marker hidden or leave the book's flag set.
  manager->currentQuestIndex = 5;
  Open();
  game::AppConstant::IsGhostParticleCollect = true;
  back->onClick.Invoke();
  RunFor(1.1);
  EXPECT_TRUE(Logged("HintSystemTrigger: task 5 has no hint in this level; no ghost hint"));
  EXPECT_TRUE(book->_indicatorObject->activeSelf());
  EXPECT_FALSE(game::AppConstant::IsHintShowByBook);
}

}  // namespace
