// Level rewards: the reward rule, the popup's tiles and the unlock written with the reward.
#include <gtest/gtest.h>

#include "engine/device/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Customization/LevelCompletionCheck.h"
#include "game/Customization/RewardItemUI.h"
#include "game/Customization/RewardUnlockedPopup.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "tests/game/customization/CustomizationWorld.h"

namespace customization_test {
namespace {

using engine::Prefs;
using game::RewardItemUI;

class LevelRewards : public CustomizationWorld {
 protected:
  LevelRewards() {
    femaleReward = Variant(30, "Dress", VariantType::ProgressBased, "Dress");
    femaleReward->Lvl = 4;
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
    Step();
    record->_gameData.unlockSeason = 0;
    record->_gameData.totalUnlockLevel = 4;
  }

  // A check switched on now; it looks one frame later.
  game::LevelCompletionCheck* Check() {
    auto* go = Create("Check");
    go->SetActive(false);
    auto* check = go->AddComponent<game::LevelCompletionCheck>();
    check->Male = male;
    check->Female = female;
    check->rewardPopup = popup;
    go->SetActive(true);
    Step();
    return check;
  }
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
  maleReward->Lvl = 7;
  for (const Case& c : cases) {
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
  EXPECT_EQ(Prefs::GetString("CC_Male_Shirts_Unlocks"), "1,1");
  EXPECT_EQ(Prefs::GetString("CC_Female_Shirts_Unlocks"), "1,0,1");
  EXPECT_TRUE(Logged("[RewardUnlockedPopup] Unlocking Female_Shirts_Dress"));
}

TEST_F(LevelRewards, ARewardShownIsKeptWhenThePopupDiesAtOnce) {
  popup->AddReward("Female", "Shirts", femaleReward);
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
  Check();
  EXPECT_TRUE(Logged("[LevelCompletionCheck] Skipping already unlocked reward: Female_Shirts_Dress"));
  EXPECT_TRUE(Logged("[LevelCompletionCheck] Skipping already unlocked reward: Male_Shirts_Cape"));
  EXPECT_TRUE(Tiles().empty());
}

TEST_F(LevelRewards, WithoutTheSavedRecordTheCheckKeepsItsOwnLevel) {
  engine::Object::DestroyImmediate(record->gameObject());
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

}  // namespace
}  // namespace customization_test
