// The item description panel and the ad-unlock popup.
#include <gtest/gtest.h>

#include "engine/device/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/Customization/CustomizationUIManager.h"
#include "game/Customization/ItemDescriptionManager.h"
#include "game/Customization/ItemUnlockPopup.h"
#include "tests/game/customization/CustomizationWorld.h"

namespace customization_test {
namespace {

using engine::Prefs;
using game::ItemDescriptionManager;

// One female model with a single category that holds one variant of each unlock type, plus a
// manager that knows both the model and the panel. The lock state is looked up through that model,
// so a variant counts as unlocked only if one of its categories holds it.
class Description : public CustomizationWorld {
 protected:
  Description() {
    free = Variant(1, "Shirt_Free");
    video = Variant(2, "Shirt_Video", VariantType::WatchVideo);
    reward = Variant(3, "Shirt_Reward", VariantType::ProgressBased);
    // With this id the name and the messages read "Complete", not "Shirt_Reward".
    reward->Localization_ID_Name = 353;
    shirts = Category("Shirts", {free, video, reward});
    model = Model("Female", {shirts});

    auto* managerObject = Create("Manager");
    manager = managerObject->AddComponent<game::CustomizationUIManager>();
    manager->customization = model;
    auto* go = Create("Description");
    panel = go->AddComponent<ItemDescriptionManager>();
    panel->nameText = Create("Name", go->transform())->AddComponent<engine::Text>();
    // The localized text sits on the same object as the name text, so the word id can be turned
    // into the text shown there.
    panel->nameText->gameObject()->AddComponent<engine::LocalizedText>();
    panel->iconImage = Create("Icon", go->transform())->AddComponent<engine::Image>();
    panel->descriptionText = Create("Text", go->transform())->AddComponent<engine::Text>();
    panel->unlockWithVideoButton = Create("WatchAd", go->transform())->AddComponent<engine::Button>();
    panel->currentRequiredProgressText = Create("Progress", go->transform())->AddComponent<engine::Text>();
    manager->itemDescriptionManager = panel;
  }

  bool Shown(engine::Component* c) const { return c->gameObject()->activeSelf(); }
  std::string Hint() const { return panel->currentRequiredProgressText->text(); }

  VariantSO *free, *video, *reward;
  CategorySO* shirts;
  CharacterCustomizationNew* model;
  game::CustomizationUIManager* manager;
  ItemDescriptionManager* panel;
};

// Season and level are stored from zero and shown from one, and the level starts again after ten.
// Level 12 gives 12 % 10 + 1 = 3, level 9 gives 10 and level 10 gives 1, while season 1 is shown
// as 2.
TEST_F(Description, ALockedProgressRewardNamesItsSeasonAndLevel) {
  struct Case {
    int season, level;
    std::string hint;
  } cases[] = {
      {0, 4, "Complete 1 Level 5 To Unlock"},
      {0, 12, "Complete 1 Level 3 To Unlock"},
      {1, 9, "Complete 2 Level 10 To Unlock"},
      {0, 10, "Complete 1 Level 1 To Unlock"},
  };
  for (const Case& c : cases) {
    reward->CH = c.season;
    reward->Lvl = c.level;
    panel->SetItemData(reward, "Female");
    EXPECT_TRUE(Shown(panel->currentRequiredProgressText.Get()));
    EXPECT_EQ(Hint(), c.hint);
  }
  EXPECT_TRUE(Shown(panel));
  EXPECT_EQ(panel->nameText->text(), "Complete");  // its word id, through the localized text
  EXPECT_EQ(panel->iconImage->sprite(), "Icon_Shirt_Reward");
  EXPECT_TRUE(Logged("VariantID = 3"));
  EXPECT_TRUE(Logged("   isUnlocked (from VariantSaveSystem): false"));
}

TEST_F(Description, UnlockedRewardsAndVideosShowNoHint) {
  // One flag per variant in category order, under a key made of the gender and the category name.
  // Three ones unlock the free, the video and the progress variant, so neither a hint nor a button
  // has a reason to show.
  Prefs::SetString("CC_Female_Shirts_Unlocks", "1,1,1");
  panel->SetItemData(reward, "Female");
  EXPECT_FALSE(Shown(panel->currentRequiredProgressText.Get()));
  EXPECT_EQ(Hint(), "");
  panel->SetItemData(video, "Female");
  EXPECT_FALSE(Shown(panel->unlockWithVideoButton.Get()));
  EXPECT_FALSE(Shown(panel->currentRequiredProgressText.Get()));
}

TEST_F(Description, ALockedVideoVariantShowsTheWatchAdButton) {
  panel->SetItemData(video, "Female");
  EXPECT_TRUE(Shown(panel->unlockWithVideoButton.Get()));
  // The same panel is filled again, so the button left on by the video variant has to be switched
  // off for the free one.
  panel->SetItemData(free, "Female");
  EXPECT_FALSE(Shown(panel->unlockWithVideoButton.Get()));
}

TEST_F(Description, AVariantWithoutANameHidesThePanel) {
  video->Name = "";
  panel->SetItemData(video, "Female");
  EXPECT_FALSE(Shown(panel));
  // The panel is already hidden at this point, so the null item must be accepted without bringing
  // it back.
  panel->SetItemData(nullptr, "Female");
  EXPECT_FALSE(Shown(panel));
}

TEST_F(Description, AVariantOutsideTheShownModelCountsAsLocked) {
  // This variant is in no category, so there is no unlock flag to read. It is treated as locked,
  // and its type then brings up the watch button.
  VariantSO* stray = Variant(9, "Stray", VariantType::WatchVideo);
  panel->SetItemData(stray, "Female");
  EXPECT_TRUE(Shown(panel->unlockWithVideoButton.Get()));
  EXPECT_TRUE(Logged("[CustomizationUIManager] No category found for variant 'Stray'."));
}

TEST_F(Description, TheUnlockPopupBindsCollectOnceAndGivesBackWhatItHid) {
  auto* go = Create("UnlockPopup");
  go->SetActive(false);
  auto* popup = go->AddComponent<game::ItemUnlockPopup>();
  popup->collectButton = Create("Collect", go->transform())->AddComponent<engine::Button>();
  popup->messageText = Create("Message", go->transform())->AddComponent<engine::Text>();
  popup->itemIcon = Create("Icon", go->transform())->AddComponent<engine::Image>();
  manager->TouchControlRig = Create("TouchRig");
  // The rig starts switched off, so finding it on at the end shows that collecting switched it on.
  manager->TouchControlRig->SetActive(false);
  int collected = 0;
  // Four rounds are closed without collecting. If each Show added another click handler, the
  // single click after the fifth Show would count up to five instead of one.
  for (int i = 0; i < 4; ++i) {
    popup->Show(reward, model->gameObject(), [&] { ++collected; });
    go->SetActive(false);
  }
  popup->Show(reward, model->gameObject(), [&] { ++collected; });
  EXPECT_FALSE(model->gameObject()->activeSelf());
  EXPECT_EQ(popup->messageText->text(), "Complete added to your collection");
  EXPECT_EQ(popup->itemIcon->sprite(), "Icon_Shirt_Reward");
  popup->collectButton->onClick.Invoke();
  EXPECT_EQ(collected, 1);
  EXPECT_TRUE(model->gameObject()->activeSelf());
  EXPECT_TRUE(manager->TouchControlRig->activeSelf());
  EXPECT_FALSE(go->activeSelf());
}

}  // namespace
}  // namespace customization_test
