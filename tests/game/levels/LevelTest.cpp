// The road of one level: activation, spawn and intro, control, the exit opened by a solved
// puzzle, the walk-out of both characters, the completion panel with the progress rule and the
// review request; and each failure source failing the level.
#include <gtest/gtest.h>

#include "engine/anim/TimelineDirector.h"
#include "engine/anim/SignalListener.h"
#include "engine/character/Character.h"
#include "engine/core/Time.h"
#include "engine/device/Analytics.h"
#include "engine/device/InAppReview.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LightmapSettings.h"
#include "engine/reflect/JsonRecord.h"
#include "engine/render/MeshRenderer.h"
#include "game/Gameplay/LevelHandler/LevelLightmapData.h"
#include "game/Gameplay/LevelHandler/DoorButtonHandler.h"
#include "game/Gameplay/LevelHandler/FreezeAbilityManager.h"
#include "game/Gameplay/Companions/NavmeshFollow.h"
#include "game/Gameplay/LevelHandler/GameplayLevelsHandler.h"
#include "game/Gameplay/LevelHandler/LevelCompletion.h"
#include "game/Gameplay/LevelHandler/LevelHandler.h"
#include "game/Gameplay/LevelHandler/LevelHandlerForVariant.h"
#include "game/Gameplay/LevelHandler/LevelObjective.h"
#include "game/Gameplay/LevelHandler/LevelsRegistry.h"
#include "game/MainMenu/LevelSelectionManager.h"
#include "game/Services/Ads/AdManager.h"
#include "game/Services/Ads/InGameAdManager.h"
#include "game/Services/RemoteConfig/RemoteConfig.h"
#include "game/Services/Review/GoogleInAppRatingManager.h"
#include "tests/game/gameplay/GameplayWorld.h"

namespace {

using engine::Vector3;
using game::LevelHandler;

// Surrounds a level with the objects it works on: the bird follower, the skip button, the review
// manager and the ad manager. Tests build the level switched off, adjust its fields, and only then
// switch it on, directly or through the loader, so that its start code finds the finished setup.
class LevelWorld : public gameplay_test::GameplayWorld {
 protected:
  void SetUp() override {
    GameplayWorld::SetUp();
    record->_gameData.IsTutorialComplete = false;  // tutorial already played: play is the player's
    auto* bird = Create("Bird");
    players->BirdNavMeshFollwer = bird->AddComponent<game::NavmeshFollow>();
    auto* skip = Create("Skip", canvas->transform());
    // Hidden at first, so a later check that the button is active proves that the level showed it.
    skip->SetActive(false);
    ui->SkipCutsceneButton = skip->AddComponent<engine::Button>();
    hub->inAppRate = Create("Review")->AddComponent<game::GoogleInAppRatingManager>();
    ads = Create("AdManager")->AddComponent<game::AdManager>();
  }

  // Level `index` of a scene with `count` levels; only the built one exists.
  LevelHandler* BuildLevel(double introSeconds = 2.0) {
    auto* go = Create("Level");
    // The object is off before the handler is added. Every field set below is therefore in place
    // when the level is switched on; an active object could start with empty spawn points and no
    // timeline.
    go->SetActive(false);
    level = go->AddComponent<LevelHandler>();
    // The three spots differ in x or y (10, 12 and height 2), so checking one coordinate is enough
    // to tell that each character went to its own place.
    level->levelproperties.player_1.playerSpawnpoint = Spot("Spawn1", {10.f, 0.f, 5.f});
    level->levelproperties.player_2.playerSpawnpoint = Spot("Spawn2", {12.f, 0.f, 5.f});
    level->BirdProperties.BirdSpawnPoint = Spot("BirdSpawn", {11.f, 2.f, 4.f});
    auto* intro = Create("Intro", go->transform());
    level->levelStartTimeline = intro->AddComponent<engine::TimelineDirector>();
    level->levelStartTimeline->SetDuration(introSeconds);
    introProp = Create("IntroProp", go->transform());
    level->TimelineData.emplace_back(introProp);
    door = go->AddComponent<engine::SignalListener>();
    // A counter instead of a flag, so that a door signal sent twice is noticed by the checks for
    // exactly 1.
    door->AddReaction("OpenDoor").AddListener([this] { ++doorSignals; });
    level->_cutsceneDoor = door;
    // Must be the same text as the reaction registered above, otherwise the signal would not reach
    // the counter.
    level->_reciverName = "OpenDoor";
    auto* exit = Create("Exit", go->transform());
    // Off from the start, so an active exit later means that a puzzle or the door plates opened
    // it.
    exit->SetActive(false);
    exitTrigger = exit->AddComponent<game::GameCompletionTrigger>();
    exitTrigger->startingPoint = Spot("ExitStart", {20.f, 0.f, 20.f});
    level->levelCompletionTrigger = exit;
    return level;
  }

  // Makes an empty object at p and returns its transform, the form in which spawn points and the
  // walk-out start are given to the level.
  engine::Transform* Spot(const char* name, Vector3 p) {
    auto* go = Create(name);
    go->transform()->SetPosition(p);
    return go->transform();
  }

  // Sets the static level index and fills the list before the loader is switched on, because it
  // picks its level when it starts. The slots stay empty except for the built level's. That slot
  // is written without a range check, so an index outside count, as in StartLoader(3, 2), may only
  // be used while no level has been built.
  void StartLoader(int levelIndex, int count) {
    game::LevelSelectionManager::currentLevelIndex = levelIndex;
    auto* go = Create("Loader");
    go->SetActive(false);
    loader = go->AddComponent<game::GameplayLevelsHandler>();
    loader->levelArrayIndex.resize(static_cast<size_t>(count));
    if (level) loader->levelArrayIndex[static_cast<size_t>(levelIndex)] = level;
    hub->gameplayLevelsHandler = loader;
    go->SetActive(true);
    Step(3);  // the loader starts, then the level it switched on
  }

  // Adds each comparison as 0 or 1 over the whole recorded list, so the result is a total so far
  // and not the number since the last call.
  int EventCount(const std::string& name) const {
    int n = 0;
    for (const auto& e : engine::Analytics::events()) n += e.name == name;
    return n;
  }

  // Control as the hub hands it: the player state, its panel showing and the camera pivot.
  bool Controls(engine::CharacterController* who) const {
    // Any character other than p2 is judged by player 1's state and panel. The camera pivot must
    // also hang under the given character, so a panel switched without the camera does not count
    // as control.
    const bool second = who == p2;
    return players->currentStateName ==
               (second ? game::GameplayUIEnum::Player2Control : game::GameplayUIEnum::Player1Control) &&
           (second ? ui->player2_UIControl->Showing() : ui->player1_UIControl->Showing()) &&
           hub->midpoint->transform()->parent() == who->transform();
  }

  // Reads the panel's own active flag, which stays independent of whether its parents are active.
  bool Failed() const { return ui->levelFailedPanel->gameObject()->activeSelf(); }

  game::AdManager* ads = nullptr;
  game::GameplayLevelsHandler* loader = nullptr;
  LevelHandler* level = nullptr;
  engine::GameObject* introProp = nullptr;
  engine::SignalListener* door = nullptr;
  game::GameCompletionTrigger* exitTrigger = nullptr;
  int doorSignals = 0;
};

TEST_F(LevelWorld, OneLevelFromActivationToCompletion) {
  // Playing level 0 with 0 saved is playing the highest level, so completion must save 1. That
  // equals the review level set below, which is why one review launch is expected at the end.
  record->_gameData.totalUnlockLevel = 0;
  game::InnappPanelConfig review;
  review.google_review_level = 1;
  ads->inappConfigData.emplace();
  ads->inappConfigData->innapp_panel_config = review;
  // Both characters are switched off first, so that seeing them active after the intro shows that
  // the level brought them back.
  p1->gameObject()->SetActive(false);
  p2->gameObject()->SetActive(false);
  BuildLevel(2.0);
  StartLoader(0, 1);

  ASSERT_EQ(loader->currentLevelHandler.Get(), level);
  EXPECT_TRUE(level->gameObject()->activeSelf());
  EXPECT_TRUE(ui->SkipCutsceneButton->gameObject()->activeSelf());
  // This flag is expected to be false while the intro runs and true once it has ended and the
  // characters are out.
  EXPECT_FALSE(game::AppConstant::IsCutscenePLaying);
  EXPECT_FLOAT_EQ(p1->transform()->position().x, 10.f);
  EXPECT_FLOAT_EQ(p2->transform()->position().x, 12.f);
  EXPECT_FLOAT_EQ(players->BirdNavMeshFollwer->transform()->position().y, 2.f);

  RunFor(1.05);  // Level_Start is sent 1 s after the scene starts, during the intro
  EXPECT_EQ(EventCount("level_start"), 1);
  // About 1.05 s into a 2 s intro: the start event is out, but the door signal and the characters
  // still have to wait for the end of the timeline.
  EXPECT_EQ(doorSignals, 0);
  EXPECT_FALSE(p1->gameObject()->activeSelf());

  // 1.05 s and 1.1 s make 2.15 s, just past the 2 s timeline.
  RunFor(1.1);  // the intro has ended
  EXPECT_EQ(doorSignals, 1);
  EXPECT_TRUE(game::AppConstant::IsCutscenePLaying);
  EXPECT_FALSE(introProp->activeSelf());
  EXPECT_TRUE(p1->gameObject()->activeSelf());
  EXPECT_TRUE(p2->gameObject()->activeSelf());
  EXPECT_FALSE(ui->SkipCutsceneButton->gameObject()->activeSelf());
  // Control is handed over later than the characters appear, so it is checked only after a further
  // 1.1 s.
  RunFor(1.1);
  EXPECT_TRUE(Controls(p1));

  // The last puzzle opens the exit.
  auto* puzzle = Create("Puzzle")->AddComponent<game::PuzzleLevelCompletion>();
  // The sequence is a coroutine and advances only while the world runs. The checks at 2.4 s and
  // 2.6 s enclose the moment at which it switches the exit on.
  puzzle->StartCoroutine(puzzle->LevelCompletionSequence());
  RunFor(2.4);
  EXPECT_FALSE(level->levelCompletionTrigger->activeSelf());
  RunFor(0.2);
  EXPECT_TRUE(level->levelCompletionTrigger->activeSelf());
  RunFor(1.0);

  // Player 1 (controlled) walks out: 5.7 s to the report, then control is player 2's.
  exitTrigger->PerformAction(p1->gameObject());
  exitTrigger->PerformAction(p1->gameObject());  // a second entry does nothing
  // The z of 20 comes from ExitStart: the character is put at the start of the walk-out in the
  // same call, before any time passes.
  EXPECT_FLOAT_EQ(p1->transform()->position().z, 20.f);
  // 5.6 s is just short of the 5.7 s walk-out and 5.8 s just past it, so the report can come
  // neither early nor late.
  RunFor(5.6);
  EXPECT_FALSE(level->isPlayer1Complete);
  RunFor(0.2);
  EXPECT_TRUE(level->isPlayer1Complete);
  EXPECT_FALSE(p1->gameObject()->activeSelf());
  // A panel without this button passes as well, because the test stops at the null reference. A
  // button that exists must not be pressable while player 1 is out of the level.
  EXPECT_FALSE(ui->gameplayUIPanel->ControlChangeButton && ui->gameplayUIPanel->ControlChangeButton->interactable());
  RunFor(1.0);
  EXPECT_TRUE(Controls(p2));

  // The second character's report is what completes the level. The panel, the new level index and
  // the saved progress are all expected by 5.8 s, while the review request is given 2 s more.
  exitTrigger->PerformAction(p2->gameObject());
  RunFor(5.8);
  EXPECT_TRUE(level->isPlayer2Complete);
  EXPECT_TRUE(ui->levelCompletionPanel->gameObject()->activeSelf());
  EXPECT_EQ(game::LevelSelectionManager::currentLevelIndex, 1);
  EXPECT_EQ(record->GetLevelData(), 1);
  RunFor(2.0);
  EXPECT_EQ(engine::InAppReview::launches(), 1);
}

TEST_F(LevelWorld, SkippingOnTheFirstFrameTakesTheRoadOfAFinishedIntro) {
  // With 30 s of intro, nothing seen in the next few frames can come from the timeline ending by
  // itself; it has to come from the skip.
  BuildLevel(30.0);
  level->controlEnableOnStart = game::PlayerControl::Player_2;
  level->isEnableFreezeAbility = true;
  // Set to true beforehand, so that the false expected below shows that the level overwrites the
  // flag and does not merely leave a default alone.
  players->player2Data.hasSmashAbility = true;
  StartLoader(0, 1);
  ui->SkipCutsceneButton->onClick.Invoke();
  // Four frames are enough for everything that a finished intro does: door signal, prop off,
  // abilities set and both events sent. Control still takes about a second more.
  Step(4);
  EXPECT_EQ(doorSignals, 1);
  EXPECT_FALSE(introProp->activeSelf());
  EXPECT_TRUE(game::AppConstant::IsCutscenePLaying);
  EXPECT_TRUE(players->player1Data.hasFreezeAbility);
  EXPECT_FALSE(players->player2Data.hasSmashAbility);
  EXPECT_EQ(EventCount("ui_interaction"), 2);  // CutScene_End and Characters_Spawned
  RunFor(1.1);
  EXPECT_TRUE(Controls(p2));
}

TEST_F(LevelWorld, ASkipPressAfterTheLevelIsGoneDoesNothing) {
  BuildLevel(30.0);
  StartLoader(0, 1);
  ASSERT_TRUE(ui->SkipCutsceneButton->gameObject()->activeSelf());
  // Destroyed at once and not at the end of the frame, so the press on the next line already meets
  // a missing level. The button belongs to the UI and outlives it.
  engine::Object::DestroyImmediate(level->gameObject());
  ui->SkipCutsceneButton->onClick.Invoke();
  Step();
  EXPECT_EQ(EventCount("ui_interaction"), 0);  // no CutScene_End from a level that is gone
}

TEST_F(LevelWorld, TheFirstLevelsRegistryStaysAndALaterOneRemovesItsOwnObject) {
  auto* first = Create("Registry")->AddComponent<game::LevelsRegistry>();
  auto* later = Create("LaterRegistry")->AddComponent<game::LevelsRegistry>();
  // The later registry destroys its own object, so a raw pointer would dangle here. The reference
  // can still be tested afterwards and then reads as empty.
  engine::Ref<engine::GameObject> laterObject(later->gameObject());
  Step();
  EXPECT_EQ(game::LevelsRegistry::Instance.Get(), first);
  EXPECT_FALSE(laterObject);
  EXPECT_TRUE(first->gameObject()->activeInHierarchy());
}

TEST_F(LevelWorld, ALevelObjectiveReadsAndWritesItsOneLine) {
  EXPECT_EQ(engine::ToJson(game::LevelObjective{}), R"({"objective":"Dummy Text"})");
  auto read = engine::FromJson<game::LevelObjective>(R"({"objective":"Open the gate"})");
  // An assertion and not an expectation, because the next line dereferences the result and must
  // not run on an empty one.
  ASSERT_TRUE(read);
  EXPECT_EQ(read->objective, "Open the gate");
}

TEST_F(LevelWorld, BadIndexOrEmptyEntryActivatesNothing) {
  // No level is built here, so the loader has two empty slots. Index 3 lies past the end and must
  // leave the current level unset, just like the empty slot tried next.
  StartLoader(3, 2);
  EXPECT_FALSE(loader->currentLevelHandler);
  loader->LoadLevel(1);  // in range, empty entry
  EXPECT_FALSE(loader->currentLevelHandler);
}

struct ProgressCase {
  // The first pair is the state before completion, the second the state after. Below the saved
  // level only the index moves (1 with 4 saved gives 2 and 4); at the saved level both rise (3 and
  // 3 give 4 and 4); above it neither moves (5 and 2 stay).
  int index, saved, wantIndex, wantSaved;
};

class ProgressRule : public LevelWorld, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressRule, AdvancesTheCurrentAndSavedLevel) {
  const ProgressCase c = GetParam();
  game::InnappPanelConfig review;
  review.google_review_level = 4;
  ads->inappConfigData.emplace();
  ads->inappConfigData->innapp_panel_config = review;
  record->_gameData.totalUnlockLevel = c.saved;
  game::LevelSelectionManager::currentLevelIndex = c.index;
  BuildLevel();
  // Called directly on a level that is still switched off, which leaves the intro, the exit and
  // the walk-out out of this test.
  level->OnBothPlayersComplete();
  EXPECT_EQ(game::LevelSelectionManager::currentLevelIndex, c.wantIndex);
  EXPECT_EQ(record->GetLevelData(), c.wantSaved);
  RunFor(2.0);
  // The request depends on the saved level after completion, not on the level played: both cases
  // that end with 4 saved ask once, even the replay of level 1, and those that end with 2 do not
  // ask.
  EXPECT_EQ(engine::InAppReview::launches(), c.wantSaved == 4 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgressRule,
                         ::testing::Values(ProgressCase{1, 4, 2, 4},    // replay, at the review level
                                           ProgressCase{3, 3, 4, 4},    // the highest one: raised to 4
                                           ProgressCase{5, 2, 5, 2},    // beyond the saved level
                                           ProgressCase{1, 2, 2, 2}));  // replay, no review

// The ad manager exists but its in-app record stays empty. Completion must still save the progress
// from 0 to 1 and merely leave out the review.
TEST_F(LevelWorld, NoInAppRecordMeansNoReview) {
  record->_gameData.totalUnlockLevel = 0;
  BuildLevel();
  level->OnBothPlayersComplete();
  RunFor(2.0);
  EXPECT_EQ(record->GetLevelData(), 1);
  EXPECT_EQ(engine::InAppReview::launches(), 0);
}

TEST_F(LevelWorld, EachFailureSourceFailsTheLevelAfterItsDelay) {
  StartLevel();
  // Box in the failure volume: 0.2 s.
  auto* volume = Create("FailVolume")->AddComponent<game::LevelFailedOnBoxTrigger>();
  auto* box = Create("Box");
  box->SetTag("Box");
  auto* boxCollider = box->AddComponent<engine::BoxCollider>();
  auto* stone = Create("Stone")->AddComponent<engine::BoxCollider>();
  // An object without the Box tag must be ignored. The 0.5 s wait is longer than the 0.2 s delay,
  // so a failure wrongly started by the stone would already show.
  volume->OnTriggerEnter(stone);
  RunFor(0.5);
  EXPECT_FALSE(Failed());
  volume->OnTriggerEnter(boxCollider);
  // Checked at 0.1 s and 0.3 s, on either side of the 0.2 s delay.
  RunFor(0.1);
  EXPECT_FALSE(Failed());
  RunFor(0.2);
  EXPECT_TRUE(Failed());
}

TEST_F(LevelWorld, ScriptedDeathKillsAndFailsAfterTwoAndAHalfSeconds) {
  StartLevel();
  auto* death = p1->gameObject()->AddComponent<game::PlayerDeathEvent>();
  death->PlayerDied();
  // Death is immediate while the failure panel waits: it is still hidden at 2.4 s and showing at
  // 2.6 s.
  EXPECT_FLOAT_EQ(p1->currentHealth(), 0.f);
  RunFor(2.4);
  EXPECT_FALSE(Failed());
  RunFor(0.2);
  EXPECT_TRUE(Failed());
}

TEST_F(LevelWorld, LavaBurnsKillsAndFailsButNotADeadCharacter) {
  StartLevel();
  auto* lava = Create("Lava")->AddComponent<game::PlayerDiedInTunnelLava>();
  lava->IsPlayerInLava = true;
  lava->playerFireParticle = Create("Fire");
  lava->playerFireParticle->SetActive(false);
  // A character who is already dead must start nothing. The 4 s wait is longer than the whole road
  // of a living one, which takes about 3.1 s from touching the lava to the panel.
  p2->SetCurrentHealth(0.f);
  lava->PerformAction(p2->gameObject());
  RunFor(4.0);
  EXPECT_FALSE(Failed());
  EXPECT_FALSE(lava->playerFireParticle->activeSelf());

  lava->PerformAction(p1->gameObject());
  EXPECT_TRUE(lava->playerFireParticle->activeSelf());
  // The fire shows at once, but death comes between 0.5 s and 0.6 s. The failure delay counts from
  // the death, so the panel appears between 3.0 s and 3.2 s after the contact.
  RunFor(0.5);
  EXPECT_GT(p1->currentHealth(), 0.f);
  RunFor(0.1);
  EXPECT_FLOAT_EQ(p1->currentHealth(), 0.f);
  // The dead character is also recorded as the one to revive, and this must be done by the time
  // the health reaches 0.
  EXPECT_EQ(players->ReviveDeadPlayer.Get(), p1->gameObject());
  RunFor(2.4);
  EXPECT_FALSE(Failed());
  RunFor(0.2);
  EXPECT_TRUE(Failed());
}

TEST_F(LevelWorld, SeasonFinaleRaisesTheSeasonButNeverLowersIt) {
  // Finishing the finale stores at least season 1: 0 becomes 1, while 2 is already higher and
  // stays.
  for (int before : {0, 2}) {
    record->_gameData.unlockSeason = before;
    auto* finale = Create("Finale")->AddComponent<game::SeasonCompletionHandler>();
    auto* tl = Create("FinaleTimeline");
    // Off at first, so the check after PerformAction shows that the finale switched its timeline
    // on. After 3.1 s, just past its 3 s duration, it must be off again.
    tl->SetActive(false);
    finale->timeline = tl->AddComponent<engine::TimelineDirector>();
    finale->timeline->SetDuration(3.0);
    finale->PerformAction(p1->gameObject());
    EXPECT_TRUE(tl->activeSelf());
    EXPECT_FALSE(p1->gameObject()->activeSelf());
    RunFor(3.1);
    EXPECT_FALSE(tl->activeSelf());
    EXPECT_EQ(record->_gameData.unlockSeason, before == 0 ? 1 : 2);
  }
}

struct VariantCase {
  bool hasRecord;
  int levelNumber, variant;
  int wantActiveEnv;  // -1: none changed
  bool wantQuestSwapped;
};

class Variants : public LevelWorld, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(Variants, RemoteEntryPicksTheEnvironmentOfItsOwnLevel) {
  const VariantCase c = GetParam();
  auto* remote = Create("Remote")->AddComponent<game::RemoteConfig>();
  game::RemoteConfig::Instance = remote;
  if (c.hasRecord) {
    game::Chapter ch;
    // The entry is matched by its level number against the 7 given to the variant component below.
    // An entry for level 3 must therefore change nothing.
    ch.levels.push_back({c.levelNumber, 2, c.variant});
    remote->levelsABConfig.chapters.push_back(ch);
  }
  BuildLevel();
  // The quest objects are owned by this test and the level is only given plain pointers to them,
  // so they have to live until the last comparison.
  auto own = std::make_unique<game::QuestInfoSO>();
  std::unique_ptr<game::QuestInfoSO> quests[2] = {std::make_unique<game::QuestInfoSO>(),
                                                  std::make_unique<game::QuestInfoSO>()};
  level->questObject = own.get();
  auto* variants = level->gameObject()->AddComponent<game::LevelHandlerForVariant>();
  variants->currentLevelIndex = 7;
  engine::GameObject* envs[2] = {Create("Env0"), Create("Env1")};
  for (int k = 0; k < 2; ++k) {
    game::LevelVariantProperties v;
    v.questObject = quests[k].get();
    v.levelEnviroment = envs[k];
    variants->levelVariantProperties.push_back(v);
  }
  // Switching on comes after the variants are filled in, since the choice is made when the level
  // starts.
  level->gameObject()->SetActive(true);
  Step();
  if (c.wantActiveEnv < 0) {
    // Both environments begin active, so finding both still active means that no choice was made.
    EXPECT_TRUE(envs[0]->activeSelf() && envs[1]->activeSelf());
    EXPECT_EQ(hub->currentlevelVariantIndex, 0);
  } else {
    EXPECT_EQ(envs[0]->activeSelf(), c.wantActiveEnv == 0);
    EXPECT_EQ(envs[1]->activeSelf(), c.wantActiveEnv == 1);
    // The hub keeps the variant number as the record gives it, counted from 1. For variant 5 it
    // holds 5, although environment 0 is the one shown.
    EXPECT_EQ(hub->currentlevelVariantIndex, c.variant);
  }
  // Variant numbers start at 1 and the array at 0, so variant 2 expects quests[1]. The array is
  // read only when a swap is expected, which keeps the out-of-range variant 5 from indexing past
  // its end.
  EXPECT_EQ(level->questObject.Get(), c.wantQuestSwapped ? quests[c.variant - 1].get() : own.get());
}

INSTANTIATE_TEST_SUITE_P(Cases, Variants,
                         ::testing::Values(VariantCase{true, 7, 2, 1, true},     // variant 2: environment 1
                                           VariantCase{true, 7, 5, 0, false},    // out of range: env 0, own list
                                           VariantCase{true, 3, 2, -1, false},   // entry of another level
                                           VariantCase{false, 7, 2, -1, false}));  // no record at all

}  // namespace

namespace {

TEST_F(LevelWorld, SplineExitCompletesAtTheLimitTwoAndAHalfSecondsAfterTheArrival) {
  // Index and saved level are both 2, so this is the highest level and completion must raise both
  // to 3.
  record->_gameData.totalUnlockLevel = 2;
  game::LevelSelectionManager::currentLevelIndex = 2;
  BuildLevel();
  level->doorOpenPlayerLimit = 2;
  StartLoader(2, 3);
  auto* exit = Create("SplineExit");
  exit->SetActive(false);
  auto* spline = exit->AddComponent<game::SplineGameCompletionTrigger>();
  exit->SetActive(true);
  spline->PerformAction(p1->gameObject());
  // The first arrival is counted within 2.1 s, but 1 is still below the limit of 2, so nothing
  // completes yet.
  RunFor(2.1);
  EXPECT_EQ(level->levelCompletorCounter, 1);
  spline->PerformAction(p1->gameObject());  // every arrival counts, whoever it is
  // Measured from the second arrival: no panel at 2.4 s, the panel at 2.6 s.
  RunFor(2.4);
  EXPECT_FALSE(ui->levelCompletionPanel->gameObject()->activeSelf());
  RunFor(0.2);
  EXPECT_TRUE(ui->levelCompletionPanel->gameObject()->activeSelf());
  EXPECT_EQ(game::LevelSelectionManager::currentLevelIndex, 3);
  EXPECT_EQ(record->GetLevelData(), 3);
}

}  // namespace

namespace {

// Adds an ad configuration with in-game ads on and a 5 s timer. The waits in these tests are built
// around those 5 s, so changing the timer means changing them too.
class InLevelAd : public LevelWorld {
 protected:
  void SetUp() override {
    LevelWorld::SetUp();
    game::RootConfig config;
    config.monetization.emplace();
    config.monetization->ads.emplace();
    config.monetization->ads->interstitialAds.inGameAd = true;
    config.monetization->ads->interstitialAds.inGameAdTimer = 5.f;
    ads->adsConfigData = config;
  }

  // The level's ad object carries the trigger and is its own trigger parent.
  game::InGameAdManager* AdObject(LevelHandler* owner) {
    auto* go = Create("InLevelAd");
    go->SetActive(false);
    auto* trigger = go->AddComponent<game::InGameAdManager>();
    // Because the trigger's parent is its own object, switching the parent off also switches the
    // trigger off, and the tests can read both states from one flag.
    trigger->triggerParent = go;
    if (owner) owner->adObject = go;
    return trigger;
  }
};

TEST_F(InLevelAd, ArmedAfterTheDelayAndReArmedAfterEachUse) {
  BuildLevel();
  auto* trigger = AdObject(level);
  StartLoader(0, 1);
  RunFor(4.9);
  EXPECT_FALSE(trigger->gameObject()->activeSelf());
  RunFor(0.2);
  ASSERT_TRUE(trigger->gameObject()->activeSelf());

  trigger->PerformAction(p1->gameObject());  // no interstitial ready: nothing shown, time runs on
  RunFor(0.9);
  EXPECT_TRUE(trigger->gameObject()->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(trigger->gameObject()->activeSelf());
  // The wait for the next arming counts from the use and not from the switch-off: 0.9, 0.2 and 3.8
  // s make 4.9 s, still off, and 0.2 s more makes 5.1 s, on again.
  RunFor(3.8);
  EXPECT_FALSE(trigger->gameObject()->activeSelf());
  RunFor(0.2);
  EXPECT_TRUE(trigger->gameObject()->activeSelf());
}

TEST_F(InLevelAd, ReArmsTheLoadersCurrentLevelWhenTheListHasNoEntry) {
  BuildLevel();
  auto* trigger = AdObject(level);
  StartLoader(0, 1);
  RunFor(5.1);
  // The loader still holds its current level after the list is emptied, and the trigger has to
  // find the level to re-arm there. The waits of 1.1 s and 4.0 s again pass the 5 s timer.
  loader->levelArrayIndex.clear();  // as in season 3, whose levels are scenes of their own
  trigger->PerformAction(p1->gameObject());
  RunFor(1.1);
  EXPECT_FALSE(trigger->gameObject()->activeSelf());
  RunFor(4.0);
  EXPECT_TRUE(trigger->gameObject()->activeSelf());
}

TEST_F(InLevelAd, WithoutAnyLevelItStillSwitchesItselfOff) {
  // The list has no entries and no level was built, so there is nothing that could arm the trigger
  // again. The 6 s wait at the end outlasts the 5 s timer to show that it stays off.
  StartLoader(0, 0);
  auto* trigger = AdObject(nullptr);
  trigger->gameObject()->SetActive(true);
  trigger->PerformAction(p1->gameObject());
  RunFor(1.1);
  EXPECT_FALSE(trigger->gameObject()->activeSelf());
  RunFor(6.0);
  EXPECT_FALSE(trigger->gameObject()->activeSelf());
}

}  // namespace

namespace {

TEST_F(LevelWorld, FreezingStopsTheWaterAndThawingUndoesIt) {
  auto* manager = Create("Water")->AddComponent<game::FreezeAbilityManager>();
  game::FreezeAbilitySystemProperties system;
  auto* iceObject = Create("Ice");
  auto* renderer = iceObject->AddComponent<engine::MeshRenderer>();
  auto* material = engine::Material::Create("Water");
  material->SetColor("_Direction", engine::Color(1.f));
  // Three different colour parts and an alpha of 0.25 make it visible that freezing changes only
  // the alpha, to 1, and that thawing brings back the stored value.
  material->SetColor("_FoamColor", engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
  renderer->SetMaterial(material);
  system.fountainCollider = iceObject->AddComponent<engine::MeshCollider>();
  system.fountainCollider->SetEnabled(false);
  system.FreezeEffect = Create("FreezeFx");
  system.UnFreezeEffect = Create("ThawFx");
  auto* ripple = Create("Ripple")->AddComponent<engine::ParticleSystem>();
  ripple->Play();
  system.waterRipples.emplace_back(ripple);
  system.waterRipples.emplace_back();  // an empty entry is skipped
  auto* tank = Create("Tank")->AddComponent<engine::Animator>();
  system.TankWater.emplace_back(tank);
  auto* script = Create("Script")->AddComponent<game::NavmeshFollow>();
  system.AnimationScript.emplace_back(script);
  // The list takes a copy of the struct. The checks below can still use the local one because both
  // copies refer to the same scene objects, but a field assigned after this line would not reach
  // the manager.
  manager->freezeSystems.push_back(system);

  manager->EnableFreezeAbility();
  // Asked from the renderer, since it may draw with its own copy and the material created above
  // would then not show the change.
  engine::Material* own = renderer->material();
  EXPECT_TRUE(system.fountainCollider->enabled());
  EXPECT_EQ(own->GetColor("_Direction"), engine::Color(0.f));
  EXPECT_EQ(own->GetColor("_FoamColor"), engine::Color(0.2f, 0.4f, 0.6f, 1.f));
  EXPECT_TRUE(system.FreezeEffect->activeSelf());
  EXPECT_FALSE(system.UnFreezeEffect->activeSelf());
  EXPECT_TRUE(ripple->isPaused());
  EXPECT_FLOAT_EQ(tank->speed(), 0.f);
  EXPECT_FALSE(script->enabled());

  manager->DisableFreezeAbility();
  EXPECT_FALSE(system.fountainCollider->enabled());
  EXPECT_EQ(own->GetColor("_Direction"), engine::Color(1.f));
  EXPECT_FLOAT_EQ(own->GetColor("_FoamColor").a, 0.25f);
  EXPECT_FALSE(system.FreezeEffect->activeSelf());
  EXPECT_TRUE(system.UnFreezeEffect->activeSelf());
  EXPECT_TRUE(ripple->isPlaying());
  EXPECT_FLOAT_EQ(tank->speed(), 1.f);
  EXPECT_TRUE(script->enabled());
}

}  // namespace

namespace {

TEST_F(LevelWorld, SwitchingALevelOnInstallsItsLightmaps) {
  engine::Texture first, second;
  auto* go = Create("LitLevel");
  go->SetActive(false);
  auto* lightmaps = go->AddComponent<game::LevelLightmapData>();
  lightmaps->lightmapTextures = {{&first}, {&second}};
  auto* lit = Create("Rock")->AddComponent<engine::MeshRenderer>();
  // The second entry has no renderer and must be passed over without stopping the first from
  // getting its index 1 and its scale and offset.
  lightmaps->rendererDatas = {{lit, 1, {0.5f, 0.5f, 0.25f, 0.f}}, {nullptr, 0, {1, 1, 0, 0}}};
  go->SetActive(true);
  ASSERT_EQ(engine::LightmapSettings::lightmaps().size(), 2u);
  EXPECT_EQ(engine::LightmapSettings::lightmaps()[1].lightmapColor.Get(), &second);
  EXPECT_EQ(lit->lightmapIndex(), 1);
  EXPECT_EQ(lit->lightmapScaleOffset(), engine::Vector4(0.5f, 0.5f, 0.25f, 0.f));
  go->SetActive(false);
  // Emptied while the level is off, so the two lightmaps found at the end can only come from the
  // second activation.
  engine::LightmapSettings::SetLightmaps({});
  go->SetActive(true);  // each time it is switched on
  EXPECT_EQ(engine::LightmapSettings::lightmaps().size(), 2u);
}

}  // namespace

namespace {

TEST_F(LevelWorld, DoorPlatesShakeFirstThenOpenAtTheLimit) {
  BuildLevel();
  level->doorOpenPlayerLimit = 2;
  StartLoader(0, 1);
  // Lets the 2 s intro and the handover of control pass before a plate is pressed.
  RunFor(3.5);
  auto* camera = Create("DoorCamera");
  auto* left = Create("Left");
  auto* right = Create("Right");
  // All plates made here share one camera and the same two door halves, so they act on a single
  // door and a single count in the level.
  auto plate = [&](const char* name) {
    auto* p = Create(name)->AddComponent<game::DoorButtonHandler>();
    p->cameraRendererDoorPosition = camera;
    p->LeftDoorObject = left->transform();
    p->RightDoorObject = right->transform();
    return p;
  };
  auto* a = plate("PlateA");
  auto* b = plate("PlateB");

  a->PerformAction(p1->gameObject());
  EXPECT_EQ(level->doorOpenCounter, 1);
  EXPECT_FALSE(level->isFirstTimeTrigger);
  // The first press only sets this flag, some time after the press and within the limit given to
  // RunUntil. The exit must still be closed then, as one pressed plate is below the limit of 2.
  ASSERT_TRUE(RunUntil([&] { return level->isFirstTimeTrigger; }, 15));
  EXPECT_FALSE(level->levelCompletionTrigger->activeSelf());

  a->PerformActionOnExit(p1->gameObject());  // stepping off before the door is open
  EXPECT_EQ(level->doorOpenCounter, 0);
  a->PerformAction(p1->gameObject());
  a->PerformAction(p2->gameObject());  // a pressed plate holds one character only
  EXPECT_EQ(level->doorOpenCounter, 1);
  // A long wait with the count at 1 shows that time alone does not open the door.
  RunFor(6.0);
  EXPECT_FALSE(level->isDoorOpen);

  // The second plate brings the count to 2, the limit, and this starts the opening that also
  // switches the exit on.
  b->PerformAction(p2->gameObject());
  EXPECT_EQ(level->doorOpenCounter, 2);
  ASSERT_TRUE(RunUntil([&] { return level->isDoorOpen; }, 15));
  EXPECT_TRUE(level->levelCompletionTrigger->activeSelf());
  b->PerformActionOnExit(p2->gameObject());  // once open, the count no longer drops
  EXPECT_EQ(level->doorOpenCounter, 2);
}

}  // namespace
