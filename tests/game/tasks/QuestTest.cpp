// Task lists: the road of a fresh list, one advance per step however many bodies solve it, the
// hint timer's arming and pausing, the record written only at quit, and saved records that
// cannot be used as they are.
#include <gtest/gtest.h>

#include "engine/anim/TimelineDirector.h"
#include "engine/core/Time.h"
#include "engine/device/Prefs.h"
#include "engine/physics/BoxCollider.h"
#include "game/Gameplay/AppConstant.h"
#include "tests/game/tasks/TaskWorld.h"
#include "tests/support/PhysicsHelpers.h"

namespace {

using game::QuestState;

class Tasks : public tasks_test::TaskWorld {};

TEST_F(Tasks, AFreshListOfThreeStepsRunsStepByStepToFinished) {
  // The last argument is the zero-based level, so 2 appears as level 3 in the log line below.
  BuildLevel(3, {}, 2);
  std::vector<QuestState> announced;
  // Subscribed before the manager is switched on, or the first announcement would be missed. The
  // state is copied at each call, because the quest keeps changing after it has been announced.
  events->questEvents->onQuestStateChange.Subscribe([&](game::Quest* q) { announced.push_back(q->state); });
  managerObject->SetActive(true);
  Step();  // the start builds the list and announces it; the first frame finds it can start
  ASSERT_NE(quest(), nullptr);
  EXPECT_EQ(announced, (std::vector<QuestState>{QuestState::REQUIREMENTS_NOT_MET, QuestState::CAN_START}));
  EXPECT_EQ(LiveSteps(), 0);

  // Being able to start places nothing; the first step appears with this event.
  events->questEvents->StartQuest(info->id);
  EXPECT_EQ(quest()->state, QuestState::IN_PROGRESS);
  ASSERT_EQ(LiveSteps(), 1);
  EXPECT_EQ(manager->currentQuestIndex, 0);
  EXPECT_FLOAT_EQ(CurrentStep()->transform()->localPosition().z, 10.f);  // placed under the manager
  Step();
  EXPECT_TRUE(Logged("LevelTaskHandler Initialized: Level__3_Task_1"));
  EXPECT_EQ(Checkpoints("1", "start"), 1);

  for (int task = 1; task <= 3; ++task) {
    SCOPED_TRACE(task);
    ASSERT_NE(CurrentStep(), nullptr);
    // Solves the step by a direct call, without bodies or physics. The index moves at once, while
    // the next step reports its start on the following frame.
    CurrentStep()->HandleTrigger();
    EXPECT_EQ(Checkpoints(std::to_string(task), "complete"), 1);
    EXPECT_EQ(quest()->currentQuestStepIndex, task);
    Step();
    // After the third step the index is 3, one past the last step, so there is no next start to
    // look for.
    if (task < 3) {
      EXPECT_EQ(manager->currentQuestIndex, task);
      EXPECT_EQ(quest()->state, QuestState::IN_PROGRESS);
      EXPECT_EQ(Checkpoints(std::to_string(task + 1), "start"), 1);
    }
  }
  EXPECT_EQ(quest()->state, QuestState::FINISHED);
  EXPECT_EQ(managerObject->transform()->childCount(), 0) << "solved steps are removed, nothing new is placed";
  // Three steps with one start and one completion each.
  EXPECT_EQ(engine::Analytics::Count("level_checkpoint"), 6);
}

TEST_F(Tasks, TwoBodiesEnteringInOneStepSendTwoCompletionsAndAdvanceOnce) {
  BuildLevel(3);
  StartTaskList();
  Step();
  auto* volume = CurrentStep()->GetComponent<engine::BoxCollider>();
  // Both bodies are inside the volume before the next physics step, so the step is triggered
  // twice. Both completions are reported, but the index goes from 0 to 1 and not to 2, so no task
  // is skipped.
  testing_support::MoveInto(p1->gameObject(), volume);
  testing_support::MoveInto(p2->gameObject(), volume);
  RunFor(0.1);
  EXPECT_EQ(Checkpoints("1", "complete"), 2);
  EXPECT_EQ(quest()->currentQuestStepIndex, 1);
  EXPECT_EQ(manager->currentQuestIndex, 1);
  EXPECT_EQ(LiveSteps(), 1);
}

TEST_F(Tasks, SolvingAStepHidesItsGhostHintAndTheHintButtonAndClearsTheHintFlags) {
  BuildLevel(2, {30.f, 30.f});
  StartTaskList();
  Step();
  // The button and both flags are set by hand to stand for a hint in use; solving the step must
  // clear them without touching the ghost of the next step.
  watchAd->SetActive(true);
  game::AppConstant::IsHintWatchedForHint = game::AppConstant::IsGhostParticleCollect = true;
  CurrentStep()->HandleTrigger();
  EXPECT_FALSE(level->LevelHint[0].ghostParticle->activeSelf());
  EXPECT_TRUE(level->LevelHint[1].ghostParticle->activeSelf());
  EXPECT_FALSE(watchAd->activeSelf());
  EXPECT_FALSE(game::AppConstant::IsHintWatchedForHint || game::AppConstant::IsGhostParticleCollect);
}

// A way to damage the level's hints and the warning it should give. The damage is a plain function
// pointer, so the cases can be listed as constants.
struct GhostCase {
  const char* name;
  void (*breakIt)(game::LevelHandler* level);
  const char* warning;
};

class MissingGhosts : public tasks_test::TaskWorld, public ::testing::WithParamInterface<GhostCase> {};

TEST_P(MissingGhosts, AreWarnedAndTheStepIsStillSolved) {
  BuildLevel(2);
  StartTaskList();
  Step();
  // The level is damaged after its first step is placed, so the fault is met while solving the
  // step and not while starting the list.
  GetParam().breakIt(level);
  CurrentStep()->HandleTrigger();
  EXPECT_TRUE(Logged(GetParam().warning));
  EXPECT_EQ(quest()->currentQuestStepIndex, 1);
  EXPECT_EQ(LiveSteps(), 1);
}

struct Breaker {
  // Points the current level past the levels the loader has, while the level itself stays whole.
  static void OutsideTheLoader(game::LevelHandler*) { game::LevelSelectionManager::currentLevelIndex = 4; }
  static void NoHints(game::LevelHandler* level) { level->LevelHint.clear(); }
  static void NoGhost(game::LevelHandler* level) { level->LevelHint[0].ghostParticle.Reset(); }
};

// The last argument names the cases; GoogleTest takes only letters, digits and underscores there,
// and the names must differ.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissingGhosts,
    ::testing::Values(GhostCase{"LevelOutsideTheLoader", &Breaker::OutsideTheLoader,
                                "Handler or levelArrayIndex is null, or invalid level index."},
                      GhostCase{"NoHintForTheStep", &Breaker::NoHints,
                                "LevelHint is null or stepIndex 0 out of range for level 0"},
                      GhostCase{"HintWithoutItsGhost", &Breaker::NoGhost,
                                "Hint or ghostParticle is null at stepIndex 0 for level 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// When the hint-by-ad button comes up: after the task's time, unless the tutorial is still to be
// played, the list has no times, the hint was bought meanwhile, or the game stands paused.
struct TimerCase {
  // The settings of one run and whether the button is up after 2.2 s with a task time of 2 s. An
  // empty list of times means that no timer is armed.
  const char* name;
  bool tutorialPending;
  std::vector<float> times;
  bool hintWatched;
  bool paused;
  bool shown;
};

class HintTimer : public tasks_test::TaskWorld, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(HintTimer, ShowsTheButtonOnlyWhenArmedAndRunning) {
  const TimerCase& c = GetParam();
  // True means the tutorial is still to be played. It is set before the list starts, because the
  // timer is armed when a step is placed.
  record->_gameData.IsTutorialComplete = c.tutorialPending;
  BuildLevel(2, c.times);
  StartTaskList();
  RunFor(1.9);
  EXPECT_FALSE(watchAd->activeSelf());
  // The purchase and the pause come at 1.9 s, with the timer already running, so they test what
  // happens when the time is up and not the arming.
  if (c.hintWatched) game::AppConstant::IsHintWatchedForHint = true;
  if (c.paused) engine::Time::SetTimeScale(0.f);
  RunFor(0.3);
  EXPECT_EQ(watchAd->activeSelf(), c.shown);
  if (c.paused) {
    engine::Time::SetTimeScale(1.f);
    // The pause added nothing to the 1.9 s, so 0.3 s more brings the timer past 2 s. A timer that
    // began again would not show the button yet.
    RunFor(0.3);
    EXPECT_TRUE(watchAd->activeSelf()) << "the timer goes on where it stood";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HintTimer,
                         ::testing::Values(TimerCase{"Armed", false, {2.f, 2.f}, false, false, true},
                                           TimerCase{"TutorialStillToBePlayed", true, {2.f, 2.f}, false, false, false},
                                           TimerCase{"NoTaskTimes", false, {}, false, false, false},
                                           TimerCase{"HintAlreadyBought", false, {2.f, 2.f}, true, false, false},
                                           TimerCase{"Paused", false, {2.f, 2.f}, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tasks, PlacingAStepWhileTheTutorialIsPendingLeavesTheHintButtonAlone) {
  record->_gameData.IsTutorialComplete = true;
  BuildLevel(2, {1.f, 1.f});
  // The button is on before the list starts. With the tutorial pending, placing a step does not
  // hide it as it otherwise would, and the 1 s task time changes nothing.
  watchAd->SetActive(true);
  StartTaskList();
  RunFor(2.0);
  EXPECT_TRUE(watchAd->activeSelf());
}

TEST_F(Tasks, AStepWithoutATaskTimeRunsNoTimerAndSaysSo) {
  // One time for two steps: index 0 has its timer, index 1 has no entry. The missing entry must be
  // logged and not read past the end of the list.
  BuildLevel(2, {1.f});
  StartTaskList();
  Step();
  CurrentStep()->HandleTrigger();
  Step();
  EXPECT_TRUE(Logged("Quest Level_Tasks: step 1 has no task time; its hint timer does not run"));
  RunFor(3.0);
  EXPECT_FALSE(watchAd->activeSelf());
}

TEST_F(Tasks, PlacingAStepPutsTheHintBookLockBack) {
  auto* book = ui->HintSystemUIPanel.Get();
  // The page starts shown with the button and the lock off, as for an unlocked hint. Placing a
  // step must turn all three round, so the next task's hint has to be unlocked again.
  book->HinitData = Create("HintPage");
  book->WatchAdBtn = Create("BookWatchAd");
  book->QuestionsMarkImage = Create("Lock")->AddComponent<engine::Image>();
  book->WatchAdBtn->SetActive(false);
  book->QuestionsMarkImage->gameObject()->SetActive(false);
  BuildLevel(1);
  StartTaskList();
  EXPECT_FALSE(book->HinitData->activeSelf());
  EXPECT_TRUE(book->WatchAdBtn->activeSelf());
  EXPECT_TRUE(book->QuestionsMarkImage->gameObject()->activeSelf());
}

TEST_F(Tasks, TheRecordIsWrittenOnlyAtQuitInItsJsonForm) {
  BuildLevel(2);
  StartTaskList();
  Step();
  CurrentStep()->HandleTrigger();
  RunFor(1.0);
  // The progress has changed and a second has passed, yet nothing is stored, so progress is kept
  // in memory until the quit.
  EXPECT_FALSE(engine::Prefs::HasKey(info->id));
  engine().Quit(0);
  // State 2 is a list in progress. The step states have one entry per step, solved or not, which a
  // later load compares with the steps of the level.
  EXPECT_EQ(engine::Prefs::GetString(info->id),
            R"({"state":2,"questStepIndex":1,"questStepStates":[{"state":"","status":""},{"state":"","status":""}]})");
}

TEST_F(Tasks, AListWithoutStepsStartsWithAWarningAndSavesAnEmptyArray) {
  // Without steps there is nothing to place, but the list still goes into progress at index 0 and
  // does not count as finished.
  BuildLevel(0);
  StartTaskList();
  EXPECT_TRUE(LoggedPart("Tried to get quest step prefab, but stepIndex was out of range"));
  EXPECT_EQ(quest()->state, QuestState::IN_PROGRESS);
  engine().Quit(0);
  EXPECT_EQ(engine::Prefs::GetString(info->id), R"({"state":2,"questStepIndex":0,"questStepStates":[]})");
}

// With loading on: what a saved record gives at the level's start.
struct SavedCase {
  // A saved text and what should come of it: the step that is placed, a part of the log, and
  // whether the record counts as unreadable. A record that can be read but not used starts afresh
  // without the error.
  const char* name;
  const char* record;  // empty: malformed text
  int index;           // the step placed once the level's start event ran
  const char* log;     // a part of a line logged, or empty
  bool error;
};

class SavedRecords : public tasks_test::TaskWorld, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(SavedRecords, AResumedOrRefusedRecordLeavesExactlyOneStepOfTheRightTask) {
  const SavedCase& c = GetParam();
  // Set before the manager is switched on, since the record is read at its start.
  manager->loadQuestState = true;
  // An empty case text is replaced by JSON cut off in the middle.
  engine::Prefs::SetString("Level_Tasks", *c.record ? c.record : "{\"state\": 2,");
  BuildLevel(3);
  managerObject->SetActive(true);
  Step();
  // A resumed list may have its step already, while a fresh one waits for the start event, so both
  // none and one are right here.
  EXPECT_LE(LiveSteps(), 1);
  // The level sends this event whatever was loaded. For a resumed list it must not place a second
  // step or move the index back.
  events->questEvents->StartQuest(info->id);
  Step();
  EXPECT_EQ(LiveSteps(), 1);
  EXPECT_EQ(manager->currentQuestIndex, c.index);
  EXPECT_EQ(quest()->currentQuestStepIndex, c.index);
  EXPECT_EQ(quest()->state, QuestState::IN_PROGRESS);
  // Tasks are counted from 1 in the analytics, so index 1 reports the start of task 2, once, even
  // when the list was resumed.
  EXPECT_EQ(Checkpoints(std::to_string(c.index + 1), "start"), 1);
  if (*c.log) {
    EXPECT_TRUE(LoggedPart(c.log)) << c.log;
  }
  EXPECT_EQ(LoggedPart("Failed to load quest"), c.error);
}

// The step states must reach the saved index. With index 2, one entry is too short and the record
// is refused; with index 1, two entries for three steps are enough, so it is used with a warning.
// An index of 7 can be read but lies past the three steps, so the list begins at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SavedRecords,
    ::testing::Values(
        SavedCase{"InProgress", R"({"state":2,"questStepIndex":1,"questStepStates":[{},{},{}]})", 1, "", false},
        SavedCase{"FinishedStartsAfresh", R"({"state":4,"questStepIndex":3,"questStepStates":[{},{},{}]})", 0,
                  "it starts afresh", false},
        SavedCase{"IndexPastTheStepsStartsAfresh", R"({"state":2,"questStepIndex":7,"questStepStates":[{},{},{}]})",
                  0, "it starts afresh", false},
        SavedCase{"NegativeIndexIsUnreadable", R"({"state":2,"questStepIndex":-1,"questStepStates":[{},{},{}]})", 0,
                  "Failed to load quest with id Level_Tasks: questStepIndex -1 is negative", true},
        SavedCase{"StatesShortOfTheIndexAreUnreadable", R"({"state":2,"questStepIndex":2,"questStepStates":[{}]})",
                  0, "its step states do not reach step 2", true},
        SavedCase{"StatesOfAnotherLengthAreWarnedAndUsed",
                  R"({"state":2,"questStepIndex":1,"questStepStates":[{},{}]})", 1,
                  "Quest Step Prefabs and Quest Step States are of different lengths", false},
        SavedCase{"MalformedTextIsUnreadable", "", 0, "Failed to load quest with id Level_Tasks", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tasks, WithLoadingOffARecordIsIgnoredAndStillOverwrittenAtQuit) {
  // A usable record at index 2, so starting at 0 shows that it was not read. The quit then writes
  // the new progress over it.
  engine::Prefs::SetString("Level_Tasks", R"({"state":2,"questStepIndex":2,"questStepStates":[{},{},{}]})");
  BuildLevel(3);
  StartTaskList();
  EXPECT_EQ(manager->currentQuestIndex, 0);
  engine().Quit(0);
  EXPECT_NE(engine::Prefs::GetString(info->id).find("\"questStepIndex\":0"), std::string::npos);
}

// The level starts its list: the manager's object 0.5 s after the level's start, the start event
// and the hub's submit 0.5 s later, whatever the intro's length.
TEST_F(Tasks, TheLevelStartsItsTaskList1sAfterItsStart) {
  BuildLevel(2);
  loader->currentLevelHandler = level;
  int submits = 0;
  events->inputEvents->onSubmitPressed.Subscribe([&] { ++submits; });
  auto* intro = Create("Intro", level->transform())->AddComponent<engine::TimelineDirector>();
  // Far longer than the test runs, so a start that waited for the intro would not be seen.
  intro->SetDuration(20.0);
  level->levelStartTimeline = intro;
  level->gameObject()->SetActive(true);
  Step();
  // The checks stand on both sides of the two moments: 0.45 s and 0.55 s around the manager's
  // switch-on, 0.95 s and 1.05 s around the start event.
  RunFor(0.45);
  EXPECT_FALSE(managerObject->activeSelf());
  RunFor(0.1);
  EXPECT_TRUE(managerObject->activeSelf());
  RunFor(0.4);
  EXPECT_EQ(LiveSteps(), 0);
  RunFor(0.1);
  EXPECT_EQ(quest()->state, QuestState::IN_PROGRESS);
  EXPECT_EQ(LiveSteps(), 1);
  EXPECT_EQ(submits, 1);
}

TEST_F(Tasks, AReplayedLevelSwitchesTheTutorialsHintBookObjectOnAfterItsIntro) {
  BuildLevel(1);
  auto* book = Create("HintBook");
  book->SetActive(false);
  ui->TutorialManager->HintSystemTrigger = book;
  level->gameObject()->SetActive(true);
  // The switch-on falls between 0.9 s and 1.2 s after the level comes on.
  RunFor(0.9);
  EXPECT_FALSE(book->activeSelf());
  RunFor(0.3);
  EXPECT_TRUE(book->activeSelf());
  EXPECT_FALSE(Logged("HintSystemTrigger is not assigned!"));
}

TEST_F(Tasks, ASecondEventHubTakesOverWithAnError) {
  // The second hub replaces the first as the shared instance, although it logs an error; the first
  // keeps working for those who hold it.
  auto* second = Create("SecondEvents")->AddComponent<game::GameEventsManager>();
  EXPECT_TRUE(Logged("Found more than one Game Events Manager in the scene."));
  EXPECT_EQ(game::GameEventsManager::instance.Get(), second);
  int submits = 0;
  second->inputEvents->onSubmitPressed.Subscribe([&] { ++submits; });
  second->QuestLogStartTaskPressed();
  // The listener is on the second hub's group, so this press does not reach it and the count stays
  // at 1.
  events->QuestLogStartTaskPressed();  // the old hub's groups are its own
  EXPECT_EQ(submits, 1);
}

TEST_F(Tasks, AnIdMissingFromTheMapIsAnErrorAndChangesNothing) {
  BuildLevel(1);
  StartTaskList();
  // The unknown id is logged and the running list keeps its index, so a wrong id cannot advance
  // another list.
  events->questEvents->AdvanceQuest("Other");
  EXPECT_TRUE(Logged("ID not found in the Quest Map: Other"));
  EXPECT_EQ(quest()->currentQuestStepIndex, 0);
}

}  // namespace
namespace {
// Prints the captured warnings and errors of a failed test, so its cause can be read from the test
// output. Passing tests print nothing.
struct DumpErrors : ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo& info) override {
    if (!info.result()->Failed()) return;
    // GoogleTest calls this after the fixture is destroyed, so it reads the static log and nothing
    // of the test's world.
    for (const auto& l : engine::Log::Captured())
      if (l.level != engine::LogLevel::Info) std::printf("LOG %s\n", engine::Log::Format(l).c_str());
  }
};
// The variable exists for its initialiser, which runs before main and so adds the listener without
// a main of its own. GoogleTest takes ownership of the listener, so it must not be deleted here.
// The listener hears every test in the same program, not just those above.
const bool kDump = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new DumpErrors);
  return true;
}();
}  // namespace
