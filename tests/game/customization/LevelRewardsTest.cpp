// Level rewards: the reward rule, the popup's tiles and the unlock written with the reward.
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Log.h"

#include "engine/device/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Customization/LevelCompletionCheck.h"
#include "game/Customization/RewardItemUI.h"
#include "game/Customization/RewardUnlockedPopup.h"
#include "game/Gameplay/AppEventManager.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/UI/LevelCompletePanel.h"
#include "game/MainMenu/LevelSelectionManager.h"
#include "game/MainMenu/SeasonSelectionPanel.h"
#include "tests/game/customization/CustomizationWorld.h"

namespace customization_test {
namespace {

using engine::Prefs;
using game::RewardItemUI;

// Both rewards sit at level index 4 and the saved record names season 0, level 4, so a plain check
// grants both. Tests that want a refusal move one of these values away.
class LevelRewards : public CustomizationWorld {
 protected:
  LevelRewards() {
    femaleReward = Variant(30, "Dress", VariantType::ProgressBased, "Dress");
    femaleReward->Lvl = 4;
    // The order of the variants fixes the unlock strings expected below. Tee is free, Vest is a
    // locked video item and Dress is the reward, so granting Dress gives "1,0,1". The male list
    // has only a free item and the reward, which gives "1,1".
    female = Model("Female", {Category("Shirts", {Variant(1, "Tee"), Variant(2, "Vest", VariantType::WatchVideo),
                                                  femaleReward})});
    maleReward = Variant(40, "Cape", VariantType::ProgressBased, "Cape");
    maleReward->Lvl = 4;
    male = Model("Male", {Category("Shirts", {Variant(3, "Plain"), maleReward})});

    auto* go = Create("RewardPopup");
    go->SetActive(false);
    popup = go->AddComponent<game::RewardUnlockedPopup>();
    popup->contentParent = Create("Tiles", go->transform())->transform();
    popup->collectButton = Create("Collect", go->transform())->AddComponent<engine::Button>();
    // The template stands outside the content parent, so Tiles never counts it.
    auto* tile = Create("RewardTile");
    tile->SetActive(false);
    auto* item = tile->AddComponent<RewardItemUI>();
    item->iconImage = Create("Icon", tile->transform())->AddComponent<engine::Image>();
    item->maleGlow = Create("MaleGlow", tile->transform());
    item->femaleGlow = Create("FemaleGlow", tile->transform());
    popup->rewardItemTemplate = tile;
    popup->Male = male;
    popup->Female = female;
    go->SetActive(true);  // as in the scene: its creation binds collect and hides it
    EXPECT_FALSE(go->activeSelf());

    record = Create("Record")->AddComponent<game::JsonHandler>();
    // The handler gets its first frame before the record is filled, so nothing it does in that
    // frame can replace the values written next.
    Step();
    record->_gameData.unlockSeason = 0;
    record->_gameData.totalUnlockLevel = 4;
  }

  // A check switched on now; it looks one frame later.
  game::LevelCompletionCheck* Check() {
    auto* go = Create("Check");
    // Both models and the popup must be assigned before the check is switched on, since it acts by
    // itself on the following frame.
    go->SetActive(false);
    auto* check = go->AddComponent<game::LevelCompletionCheck>();
    check->Male = male;
    check->Female = female;
    check->rewardPopup = popup;
    go->SetActive(true);
    Step();
    return check;
  }
  // Returns the live tiles in child order. Children that were destroyed but are still listed under
  // the parent are left out, so an empty result means that no tile is left to show.
  std::vector<RewardItemUI*> Tiles() const {
    std::vector<RewardItemUI*> out;
    for (auto* t : popup->contentParent->children())
      if (auto* item = t->gameObject()->GetComponent<RewardItemUI>(); item && t->gameObject()->IsAlive()) out.push_back(item);
    return out;
  }

  VariantSO *femaleReward, *maleReward;
  CharacterCustomizationNew *female, *male;
  game::RewardUnlockedPopup* popup;
  game::JsonHandler* record;
};

// The record stays at season 0, level 4. The first case matches in type, season and level, and
// each later one differs from it in exactly one of them.
TEST_F(LevelRewards, OnlyAProgressVariantOfThisSeasonAndLevelIsGranted) {
  struct Case {
    VariantType type;
    int season, level;
    bool granted;
  } cases[] = {
      {VariantType::ProgressBased, 0, 4, true},  {VariantType::ProgressBased, 1, 4, false},
      {VariantType::ProgressBased, 0, 3, false}, {VariantType::WatchVideo, 0, 4, false},
      {VariantType::Free, 0, 4, false},
  };
  // Moves the male reward off level 4, so only the female one can be granted.
  maleReward->Lvl = 7;
  for (const Case& c : cases) {
    // The first case grants the reward. Without clearing the prefs its unlock would still be
    // stored in the later cases, and without clearing the log its "Got" line would still be found.
    Prefs::DeleteAll();
    engine::Log::ClearCapture();
    femaleReward->type = c.type;
    femaleReward->CH = c.season;
    femaleReward->Lvl = c.level;
    Check();
    EXPECT_EQ(Logged("Female_Shirts_Dress_Got"), c.granted) << static_cast<int>(c.type) << " " << c.season << " "
                                                            << c.level;
    EXPECT_EQ(Prefs::GetString("CC_Female_Shirts_Unlocks"), c.granted ? "1,0,1" : "");
  }
}

TEST_F(LevelRewards, MaleFirstEachTileMarkedAndEveryUnlockWrittenAtOnce) {
  Check();
  ASSERT_EQ(Tiles().size(), 2u);
  EXPECT_TRUE(Tiles()[0]->maleGlow->activeSelf());
  EXPECT_FALSE(Tiles()[0]->femaleGlow->activeSelf());
  EXPECT_TRUE(Tiles()[1]->femaleGlow->activeSelf());
  EXPECT_EQ(Tiles()[1]->iconImage->sprite(), "Icon_Dress");
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_TRUE(popup->pendingRewards.empty());
  // Collect has not been clicked yet: the unlocks are stored together with the tiles, not on the
  // click.
  EXPECT_EQ(Prefs::GetString("CC_Male_Shirts_Unlocks"), "1,1");
  EXPECT_EQ(Prefs::GetString("CC_Female_Shirts_Unlocks"), "1,0,1");
  EXPECT_TRUE(Logged("[RewardUnlockedPopup] Unlocking Female_Shirts_Dress"));
}

TEST_F(LevelRewards, ARewardShownIsKeptWhenThePopupDiesAtOnce) {
  popup->AddReward("Female", "Shirts", femaleReward);
  // No frame runs between adding the reward and destroying the popup, so neither a later update
  // nor the collect button can do the storing. The unlock has to be saved inside AddReward to
  // outlast the kill that follows.
  engine::Object::DestroyImmediate(popup->gameObject());
  prefs().SimulateKill();
  EXPECT_EQ(Prefs::GetString("CC_Female_Shirts_Unlocks"), "1,0,1");
}

TEST_F(LevelRewards, TheSameLevelAgainSkipsWhatIsUnlocked) {
  Check();
  popup->collectButton->onClick.Invoke();
  Step();
  EXPECT_TRUE(Tiles().empty());
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_EQ(Prefs::GetString("CC_Female_Shirts_Unlocks"), "1,0,1");  // collecting keeps the unlock
  // A second check with the same record meets the same two rewards. It finds their flags already
  // set, logs each as skipped and adds no tile.
  Check();
  EXPECT_TRUE(Logged("[LevelCompletionCheck] Skipping already unlocked reward: Female_Shirts_Dress"));
  EXPECT_TRUE(Logged("[LevelCompletionCheck] Skipping already unlocked reward: Male_Shirts_Cape"));
  EXPECT_TRUE(Tiles().empty());
}

TEST_F(LevelRewards, WithoutTheSavedRecordTheCheckKeepsItsOwnLevel) {
  engine::Object::DestroyImmediate(record->gameObject());
  // Built by hand because Check switches its object on before a caller could set the level. The
  // level given here equals the reward's, so the grant shows that this value was used once the
  // record was gone.
  auto* go = Create("Check");
  go->SetActive(false);
  auto* check = go->AddComponent<game::LevelCompletionCheck>();
  check->CurrentLevel = 4;
  check->Female = female;
  check->rewardPopup = popup;
  go->SetActive(true);
  Step();
  EXPECT_TRUE(Logged("[LevelCompletionCheck] JsonHandler not found!"));
  EXPECT_TRUE(Logged("Female_Shirts_Dress_Got"));
}

// The level-complete panel in a hub whose players wear the two models; its popup is its child, as
// in the gameplay canvas.
class LevelCompleteRewards : public LevelRewards {
 protected:
  // The base fixture has already run, so the popup has bound its button and hidden itself before
  // it is moved under the panel. The popup's own models are cleared here, which leaves the panel
  // to take them from the two players and pass them on. Player one wears the female model and
  // player two the male one.
  LevelCompleteRewards() {
    auto* hubObject = Create("Hub");
    hub = hubObject->AddComponent<game::FiniteStateHandler>();
    players = hubObject->AddComponent<game::PlayerStateManager>();
    ui = hubObject->AddComponent<game::GameplayUIStateManager>();
    hub->playerStateManager = players;
    hub->gameplayUIStateManager = ui;
    auto* levelsObject = Create("Levels");
    // This object is left off, so the handler serves here only as the source of the level index
    // and the number of slots.
    levelsObject->SetActive(false);
    levels = levelsObject->AddComponent<game::GameplayLevelsHandler>();
    levels->currentLevelIndex = 4;
    // Nine slots make 0 to 8 the valid level indexes, so 9 is the first one past the end.
    levels->levelArrayIndex.resize(9);
    hub->gameplayLevelsHandler = levels;
    players->player1 = Create("Player1");
    players->player2 = Create("Player2");
    players->player1Data.PlayerCustomization = female;
    players->player2Data.PlayerCustomization = male;
    popup->Male = nullptr;
    popup->Female = nullptr;

    auto* canvas = Create("Canvas");
    auto* loading = Create("Splash", canvas->transform());
    loading->SetActive(false);
    ui->loadingPanel = loading->AddComponent<game::Splash>();
    auto* panelObject = Create("LevelCompletePanel", canvas->transform());
    panelObject->SetActive(false);
    panel = panelObject->AddComponent<game::LevelCompletePanel>();
    panel->rewardPopup = popup;
    // As a child of the panel, the popup can be active in the scene only while the panel is on.
    popup->transform()->SetParent(panelObject->transform());
    ui->levelCompletionPanel = panel;
  }

  // The tests that press Continue, Restart or Home make this first. The sound source is assigned
  // while the object is off, so it is in place when the manager is created.
  engine::GameObject* MakeAudio() {
    auto* go = Create("AudioManager");
    go->SetActive(false);
    auto* audio = go->AddComponent<game::AudioManager>();
    audio->soundAudioSource = go->AddComponent<engine::AudioSource>();
    go->SetActive(true);
    return go;
  }

  game::FiniteStateHandler* hub;
  game::PlayerStateManager* players;
  game::GameplayUIStateManager* ui;
  game::GameplayLevelsHandler* levels;
  game::LevelCompletePanel* panel;
};

TEST_F(LevelCompleteRewards, HalfASecondAfterItShowsThePanelGrantsTheFinishedLevelsRewards) {
  // The models are handed over during the switch-on itself, before any time passes, so they are
  // ready when the delayed reward check runs.
  panel->gameObject()->SetActive(true);
  EXPECT_EQ(panel->Female.Get(), female);
  EXPECT_EQ(panel->Male.Get(), male);
  EXPECT_EQ(popup->Female.Get(), female);  // the popup resolves rewards through the same models
  // The two runs bracket the half second: nothing may show after 0.45 s, and both tiles must be
  // there after 0.55 s.
  RunFor(0.45);
  EXPECT_TRUE(Tiles().empty());
  RunFor(0.1);
  EXPECT_TRUE(Logged("Level coming from  GamePlayLevels Handler = 4"));
  ASSERT_EQ(Tiles().size(), 2u);
  EXPECT_TRUE(Tiles()[0]->maleGlow->activeSelf());
  EXPECT_TRUE(Tiles()[1]->femaleGlow->activeSelf());
  EXPECT_EQ(Prefs::GetString("CC_Female_Shirts_Unlocks"), "1,0,1");
  EXPECT_EQ(Prefs::GetString("CC_Male_Shirts_Unlocks"), "1,1");
}

TEST_F(LevelCompleteRewards, ALevelOfAnotherSeasonGrantsNothing) {
  // The level still matches both rewards at 4. Only the season differs, since the rewards belong
  // to season 0, and that alone must stop the grant.
  game::SeasonSelectionPanel::CurrentSeasonIndex = 1;
  panel->gameObject()->SetActive(true);
  RunFor(0.6);
  EXPECT_TRUE(Logged("Season coming from season selection = 1"));
  EXPECT_TRUE(Tiles().empty());
  EXPECT_FALSE(Prefs::HasKey("CC_Female_Shirts_Unlocks"));
}

TEST_F(LevelCompleteRewards, WithoutTheLevelsHandlerThePanelKeepsItsOwnLevel) {
  hub->gameplayLevelsHandler = nullptr;
  // Both rewards and the saved record are at level 4, so a level taken from anywhere but the
  // panel's own field would produce tiles.
  panel->CurrentLevel = 3;
  panel->gameObject()->SetActive(true);
  RunFor(0.6);
  EXPECT_TRUE(Logged("[LevelCompletionCheck] Finiate State or GamePlayLevelHandler not found!"));
  EXPECT_TRUE(Tiles().empty());
}

TEST_F(LevelCompleteRewards, ContinueRightAfterTheTileKeepsTheRewardAndLeavesForTheNextLevel) {
  MakeAudio();
  game::LevelSelectionManager::currentLevelIndex = 5;  // already past the finished level
  // Goes through the interface manager instead of switching the panel on directly, so the reward
  // timer starts the way it does when a level ends.
  ui->SwitchLevelCompletionUI();
  RunFor(0.55);
  ASSERT_EQ(Tiles().size(), 2u);
  panel->OnContinueButtonClicked(true);
  Step();
  EXPECT_EQ(game::AppEventManager::ScenetoLoad, "Gameplay_Main_Season1_new");
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  // Collect was never pressed and the panel is already closed, so the unlock can only survive if
  // it was saved when the tile appeared.
  prefs().SimulateKill();
  EXPECT_EQ(Prefs::GetString("CC_Female_Shirts_Unlocks"), "1,0,1");
}

TEST_F(LevelCompleteRewards, ContinuePastTheLastSlotGoesToTheMenu) {
  MakeAudio();
  // With nine slots, index 9 has no level behind it, so Continue leaves for the menu and not for
  // the gameplay scene.
  game::LevelSelectionManager::currentLevelIndex = 9;
  panel->gameObject()->SetActive(true);
  panel->OnContinueButtonClicked(true);
  Step();
  EXPECT_EQ(game::AppEventManager::ScenetoLoad, "MainMenu");
}

TEST_F(LevelCompleteRewards, RestartGoesBackToTheFinishedLevelNeverBelowTheFirst) {
  MakeAudio();
  // The selection index has already moved on by one when the panel shows, so restarting takes one
  // off: 5 becomes 4 and 1 becomes 0. At 0 it stays, as there is no level below it.
  for (auto [before, after] : {std::pair{5, 4}, std::pair{1, 0}, std::pair{0, 0}}) {
    game::LevelSelectionManager::currentLevelIndex = before;
    panel->gameObject()->SetActive(true);
    panel->OnRestartButtonClicked();
    EXPECT_EQ(game::LevelSelectionManager::currentLevelIndex, after) << before;
    EXPECT_EQ(game::AppEventManager::ScenetoLoad, "Gameplay_Main_Season1_new");
  }
}

TEST_F(LevelCompleteRewards, LevelCompleteIsSentOncePerSceneLife) {
  panel->gameObject()->SetActive(true);
  Step();
  panel->gameObject()->SetActive(false);
  panel->gameObject()->SetActive(true);
  Step();
  // The panel was switched on twice, yet one line is expected. Level index 4 is logged as number
  // 5, counted from one.
  EXPECT_EQ(engine::Log::Count("[Firebase] level_complete logged: Level Num: 5, Variant Num: 0"), 1);
}

// Notes how many tiles the popup holds each time it is switched on.
class TilesAtSwitchOn : public engine::Script {
 public:
  // Set by the test after the probe is added. A switch-on before that would be noted as zero
  // tiles.
  engine::Transform* tiles = nullptr;
  std::vector<size_t> seen;
  void OnEnable() override { seen.push_back(tiles ? tiles->children().size() : 0); }
  // Nothing is registered, because the test sets and reads the fields directly.
  static void Bind(engine::ClassBinder<TilesAtSwitchOn>&) {}
};

// Season index 1, level index 13 switches the popup on before its first reward is added; any other
// level shows it from the reward, with the tile already in place.
TEST_F(LevelCompleteRewards, TheFourteenthLevelOfTheSecondSeasonSwitchesThePopupOnFirst) {
  struct Case {
    int season, level;
    size_t tilesAtSwitchOn;
  } cases[] = {{1, 13, 0}, {0, 4, 1}, {1, 4, 1}, {0, 13, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.season) + " " + std::to_string(c.level));
    Prefs::DeleteAll();
    femaleReward->CH = c.season;
    femaleReward->Lvl = c.level;
    // No case uses level 99, so the male reward never adds a second tile and the count stays at
    // one.
    maleReward->Lvl = 99;
    game::SeasonSelectionPanel::CurrentSeasonIndex = c.season;
    levels->currentLevelIndex = c.level;
    // The popup is off at this point, so adding the probe notes nothing. The first entry then
    // belongs to the switch-on caused by the reward check.
    auto* probe = popup->gameObject()->AddComponent<TilesAtSwitchOn>();
    probe->tiles = popup->contentParent.Get();
    panel->gameObject()->SetActive(true);
    RunFor(0.6);
    ASSERT_FALSE(probe->seen.empty());
    // Only the first switch-on matters. The popup may be switched on again later, when tiles are
    // already present.
    EXPECT_EQ(probe->seen.front(), c.tilesAtSwitchOn);
    EXPECT_EQ(Tiles().size(), 1u);
    EXPECT_EQ(Prefs::GetString("CC_Female_Shirts_Unlocks"), "1,0,1");
    panel->gameObject()->SetActive(false);
    // Collecting clears the tile and removing the probe leaves one observer per round, so the next
    // case starts from an empty popup that is switched off.
    popup->OnCollectClicked();
    engine::Object::DestroyImmediate(probe);
    Step();
  }
}

TEST_F(LevelCompleteRewards, HomeLeavesForTheMenu) {
  MakeAudio();
  panel->gameObject()->SetActive(true);
  panel->OnHomeButtonClicked();
  EXPECT_EQ(game::AppEventManager::ScenetoLoad, "MainMenu");
}

}  // namespace
}  // namespace customization_test
