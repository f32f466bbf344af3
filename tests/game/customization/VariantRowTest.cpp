// The variant row: states from the store, preview, selection, unlock by ad and unlock-all.
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/device/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Customization/VariantSelectionHandler.h"
#include "tests/game/customization/CustomizationWorld.h"

namespace customization_test {
namespace {

using engine::Prefs;
using game::VariantButtonState;
using game::VariantSelectionHandler;
using State = game::VariantState_New;

// Two kinds of number meet in these tests. The row's own keys store positions of buttons, while
// the worn key of the model stores the id of a variant, so position 2 appears as 2 in one and as
// 102 in the other.
class VariantRow : public CustomizationWorld {
 protected:
  VariantRow() {
    // Variant i has the id 100 + i and the mesh Shirt_i. Just the first is free; the other three
    // need a video, so a row without stored flags opens with one usable button.
    for (int i = 0; i < 4; ++i)
      shirtList.push_back(Variant(100 + i, "Shirt_" + std::to_string(i), i ? VariantType::WatchVideo : VariantType::Free));
    shirts = Category("Shirts", shirtList);
    model = Model("Male", {shirts});
  }

  // The locked marker carries an image of its own because the row swaps its sprite between Lock
  // and LockGlow to show which locked variant is being previewed.
  VariantButtonState* MakeButton(engine::Transform* parent, int i) {
    auto* go = Create("Variant" + std::to_string(i), parent);
    auto* state = go->AddComponent<VariantButtonState>();
    state->button = go->AddComponent<engine::Button>();
    state->ButtonIcon = Create("Icon", go->transform())->AddComponent<engine::Image>();
    state->lockedState = Create("Locked", go->transform());
    state->lockedState->AddComponent<engine::Image>();
    state->unlockedState = Create("Unlocked", go->transform());
    state->selectedState = Create("Selected", go->transform());
    state->lockedNormalSprite = "Lock";
    state->lockedHighlightedSprite = "LockGlow";
    return state;
  }

  // A row of `count` buttons, switched on at once.
  VariantSelectionHandler* MakeRow(int count = 4) {
    auto* go = Create("ShirtsRow");
    // The row reads the store and sets its buttons when it is switched on, so its buttons, model
    // and category name have to be in place first.
    go->SetActive(false);
    auto* r = go->AddComponent<VariantSelectionHandler>();
    r->categoryName = "Shirts";
    // The count may be smaller than the number of variants in the category, which is how a test
    // gets stored flags that have no button.
    for (int i = 0; i < count; ++i) r->buttons.emplace_back(MakeButton(go->transform(), i));
    r->characterCustomization.emplace_back(model);
    r->unlockPopup = Create("UnlockPrompt", go->transform());
    r->unlockWithVideoButton = Create("WatchAd")->AddComponent<engine::Button>();
    r->unlockAllButton = Create("UnlockAll")->AddComponent<engine::Button>();
    r->closePopupButton = Create("Close")->AddComponent<engine::Button>();
    go->SetActive(true);
    return r;
  }

  // The states are copied into a list so that a test can compare the whole row at once and also
  // notice a change in a button it did not touch.
  std::vector<State> States(VariantSelectionHandler* r) const {
    std::vector<State> s;
    for (auto& b : r->buttons) s.push_back(b->currentState);
    return s;
  }

  std::vector<VariantSO*> shirtList;
  CategorySO* shirts = nullptr;
  CharacterCustomizationNew* model = nullptr;
};

// With no keys, button 0 is open and selected. In the third case the stored selection 2 has the
// flag 0, so the row falls back to button 0. In the fourth, six flags meet four buttons: the extra
// two are ignored and selection 3 is accepted because its flag is 1.
TEST_F(VariantRow, RestoresItsButtonsFromTheStore) {
  struct Case {
    const char* unlocks;  // nullptr: no key
    int selected;         // -1: no key
    std::vector<State> states;
    int selectedIndex;
  } cases[] = {
      {nullptr, -1, {State::Selected, State::Locked, State::Locked, State::Locked}, 0},
      {"1,1,0", 1, {State::Unlocked, State::Selected, State::Locked, State::Locked}, 1},
      {"1,1,0", 2, {State::Selected, State::Unlocked, State::Locked, State::Locked}, 0},  // 2 is locked
      {"1,0,0,1,1,1", 3, {State::Unlocked, State::Locked, State::Locked, State::Selected}, 3},
  };
  for (const Case& c : cases) {
    Prefs::DeleteAll();
    if (c.unlocks) Prefs::SetString("CC_Male_Shirts_Unlocks", c.unlocks);
    if (c.selected >= 0) Prefs::SetInt("CC_Male_Shirts_Selected", c.selected);
    auto* r = MakeRow();
    EXPECT_EQ(States(r), c.states) << (c.unlocks ? c.unlocks : "(none)") << " / " << c.selected;
    EXPECT_EQ(r->selectedIndex, c.selectedIndex);
    // The same model serves every case, so the mesh must be put on again by each new row and
    // cannot be taken over from the previous one.
    EXPECT_EQ(model->shirtRenderer->sharedMesh(), "Shirt_" + std::to_string(c.selectedIndex));
    EXPECT_EQ(r->buttons[2]->ButtonIcon->sprite(), shirtList[2]->Icon);
    // Every case opens a row for the same character and category, so the old one has to be gone
    // before the next is built.
    engine::Object::DestroyImmediate(r->gameObject());
  }
}

// A preview changes the mesh and nothing in the store. The pending index holds the previewed
// button, with -1 for none, and the visual index follows it while it is set. After closing, both
// the mesh and the visual index go back to the selected button.
TEST_F(VariantRow, TappingALockedVariantPreviewsItAndClosingReverts) {
  auto* r = MakeRow();
  r->buttons[2]->button->onClick.Invoke();
  EXPECT_EQ(model->shirtRenderer->sharedMesh(), "Shirt_2");
  EXPECT_EQ(Prefs::GetInt("CharacterCustomization_Male_Shirts"), 100);  // still the worn one
  EXPECT_EQ(r->pendingUnlockIndex, 2);
  EXPECT_EQ(r->GetCurrentVisualIndex(), 2);
  EXPECT_EQ(r->buttons[2]->lockedState->GetComponent<engine::Image>()->sprite(), "LockGlow");
  r->buttons[1]->button->onClick.Invoke();  // another locked one takes the highlight
  EXPECT_EQ(r->buttons[2]->lockedState->GetComponent<engine::Image>()->sprite(), "Lock");

  r->closePopupButton->onClick.Invoke();
  EXPECT_EQ(model->shirtRenderer->sharedMesh(), "Shirt_0");
  EXPECT_EQ(r->pendingUnlockIndex, -1);
  EXPECT_EQ(r->GetCurrentVisualIndex(), 0);
}

// Button 0 has to drop from Selected to Unlocked when button 2 takes over, so that one button
// stays selected. The tap writes 2 to the row's key and the id 102 to the worn key.
TEST_F(VariantRow, SelectingAnUnlockedVariantSavesRowAndWornKeys) {
  Prefs::SetString("CC_Male_Shirts_Unlocks", "1,0,1,0");
  auto* r = MakeRow();
  r->buttons[2]->button->onClick.Invoke();
  EXPECT_EQ(States(r), (std::vector<State>{State::Unlocked, State::Locked, State::Selected, State::Locked}));
  EXPECT_EQ(Prefs::GetInt("CC_Male_Shirts_Selected"), 2);
  EXPECT_EQ(Prefs::GetInt("CharacterCustomization_Male_Shirts"), 102);
}

// The row knows two buttons but the store holds six flags. Unlocking all turns the first two into
// 1,1 and must carry 0,0,1,1 over unchanged; writing as many flags as there are buttons would lose
// the last two unlocks.
TEST_F(VariantRow, SavingKeepsFlagsPastTheLastButton) {
  Prefs::SetString("CC_Male_Shirts_Unlocks", "1,0,0,0,1,1");
  auto* r = MakeRow(2);
  r->OnUnlockAllClicked();
  EXPECT_EQ(Prefs::GetString("CC_Male_Shirts_Unlocks"), "1,1,0,0,1,1");
}

// No key exists beforehand, so the full list of four has to be written from the state of the
// buttons. Unlocking opens variants without putting one on, so button 0 stays selected.
TEST_F(VariantRow, UnlockAllStoresEveryFlagAndKeepsTheSelection) {
  auto* r = MakeRow();
  r->unlockAllButton->onClick.Invoke();
  EXPECT_EQ(Prefs::GetString("CC_Male_Shirts_Unlocks"), "1,1,1,1");
  EXPECT_EQ(r->selectedIndex, 0);
  EXPECT_TRUE(Logged("[Shirts] Unlocked all variants"));
}

// Button 0 is the fallback when the selected variant gets locked, so it must stay open itself: the
// first call changes nothing. The second call locks the selected button 3, after which the
// selection and the mesh return to 0.
TEST_F(VariantRow, LockingNeverTouchesButtonZeroAndMovesASelectionBackToIt) {
  Prefs::SetString("CC_Male_Shirts_Unlocks", "1,1,1,1");
  Prefs::SetInt("CC_Male_Shirts_Selected", 3);
  auto* r = MakeRow();
  VariantSelectionHandler::LockVariantInCategory("Male", "Shirts", 0, true);
  VariantSelectionHandler::LockVariantInCategory("Male", "Shirts", 3, true);
  EXPECT_EQ(States(r), (std::vector<State>{State::Selected, State::Unlocked, State::Unlocked, State::Locked}));
  EXPECT_EQ(model->shirtRenderer->sharedMesh(), "Shirt_0");
  EXPECT_EQ(Prefs::GetString("CC_Male_Shirts_Unlocks"), "1,1,1,0");

  // The static functions find a row by character and category. A destroyed row must no longer be
  // found, so the next call logs a message and does not reach the old object.
  engine::Object::DestroyImmediate(r->gameObject());
  VariantSelectionHandler::UnlockVariantInCategory("Male", "Shirts", 3, true);
  EXPECT_TRUE(Logged("No handler found for Male_Shirts"));
}

class VariantRowAds : public VariantRow {
 protected:
  VariantRowAds() { StartAds(); }
  // Taps locked button `index` and its watch-ad button; the ad loads and plays to its end.
  void WatchAdFor(VariantSelectionHandler* r, int index) {
    // The order matters: the tap sets the pending index, and that index tells the ad button what
    // to unlock.
    r->buttons[index]->button->onClick.Invoke();
    r->unlockWithVideoButton->onClick.Invoke();
  }
};

TEST_F(VariantRowAds, ARewardSetsTheFlagBeforeTheWornKeyIsWritten) {
  auto* r = MakeRow();
  WatchAdFor(r, 3);
  // Eight seconds leave room for the ad to load and play to its end.
  RunFor(8);
  // The worn key holds variant 3 only because its flag was stored before the models saved.
  EXPECT_EQ(Prefs::GetString("CC_Male_Shirts_Unlocks"), "1,0,0,1");
  EXPECT_EQ(Prefs::GetInt("CharacterCustomization_Male_Shirts"), 103);
  EXPECT_EQ(r->selectedIndex, 3);
  EXPECT_EQ(r->pendingUnlockIndex, -1);
  EXPECT_TRUE(Logged("[Shirts] Unlocked current variant at index 3"));
  EXPECT_TRUE(Logged("Key: CC_Male_Shirts_Unlocks, Value: 1,0,0,1"));
}

// The profile is changed before the ad is asked for. The key must stay absent altogether, since an
// early close is no reason to write even an unchanged list.
TEST_F(VariantRowAds, AnAdClosedEarlyUnlocksNothing) {
  engine::Device::profile().ads.rewarded.grantsReward = false;
  auto* r = MakeRow();
  WatchAdFor(r, 2);
  RunFor(8);
  EXPECT_FALSE(Prefs::HasKey("CC_Male_Shirts_Unlocks"));
  EXPECT_EQ(States(r)[2], State::Locked);
}

// The row is destroyed while the ad is under way, so the reward arrives when no row is left to
// ask. The result still has four flags, which means that the names, the index and the length of
// the list must outlast the row.
TEST_F(VariantRowAds, ARewardForARowThatIsGoneStillStoresTheUnlock) {
  auto* r = MakeRow();
  WatchAdFor(r, 2);
  engine::Object::Destroy(r->gameObject());
  RunFor(8);
  EXPECT_EQ(Prefs::GetString("CC_Male_Shirts_Unlocks"), "1,0,1,0");
  EXPECT_TRUE(Logged("[Shirts] The row is gone; storing the unlock of index 2"));
}

TEST_F(VariantRow, TheAdUnlockIsFlushedAtOnce) {
  auto* r = MakeRow();
  r->buttons[1]->button->onClick.Invoke();
  // The unlock acts on the pending index, so without one the rest of the test would prove nothing.
  ASSERT_EQ(r->pendingUnlockIndex, 1);
  r->characterCustomization.clear();  // no worn-key write to flush it along
  r->OnUnlockCurrentClicked();
  // The simulated kill comes before the store is written at the end of a frame, so just what was
  // flushed explicitly can be read back.
  prefs().SimulateKill();  // before the frame's end
  EXPECT_EQ(Prefs::GetString("CC_Male_Shirts_Unlocks"), "1,1,0,0");
}

// Closing the prompt resets the pending index to -1. A reward that comes later has no variant to
// apply to, and it must neither open button 1 nor create the key.
TEST_F(VariantRow, ARewardAfterThePromptWasClosedOnlyClosesIt) {
  auto* r = MakeRow();
  r->buttons[1]->button->onClick.Invoke();
  r->closePopupButton->onClick.Invoke();
  r->OnUnlockCurrentClicked();
  EXPECT_EQ(States(r)[1], State::Locked);
  EXPECT_FALSE(Prefs::HasKey("CC_Male_Shirts_Unlocks"));
}

}  // namespace
}  // namespace customization_test
